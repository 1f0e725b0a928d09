#pragma once

#include <string>

#include "script/quillfen/mail/control/Mail_Content_6Control.h"

namespace qf {

/// A section's title in a mail's body.
class Mail_Content_6Logic final : public PartLogic<Mail_Content_6Control, std::string> {
public:
    void updateView(const std::string& title) override { view->Text_title->setText(title); }
};

}  // namespace qf
