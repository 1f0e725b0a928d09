#pragma once

#include <functional>
#include <string>

namespace qf {

class Owner;

/// Asks in the confirm dialog. The dialog may outlive the asker; a yes then does nothing.
void confirm(Owner* asker, std::string question, std::function<void()> onYes);

}  // namespace qf
