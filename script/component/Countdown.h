#pragma once

#include <functional>
#include <string>

#include "platform/core/Owner.h"
#include "script/base/util/StringUtil.h"

namespace qf {

class Text;

/// Shows the time left in the label, at once and then every second, in place of any countdown that it had.
/// When `secondsLeft` falls below 0, the label keeps its last text and `onEnd` is called, once.
void countDown(Text& label, std::function<double()> secondsLeft, Callback<void()> onEnd = {},
               std::function<std::string(double)> wording = StringUtil::formatDuration);

/// The label keeps its text, and `onEnd` is not called.
void stopCountDown(Text& label);

}  // namespace qf
