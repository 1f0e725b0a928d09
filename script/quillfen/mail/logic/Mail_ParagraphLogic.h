#pragma once

#include <string>

#include "script/quillfen/mail/control/Mail_ParagraphControl.h"
#include "script/quillfen/mail/model/MailBody.h"

namespace qf {

/// Free text in a mail's body, as tall as it needs.
class Mail_ParagraphLogic final : public PartLogic<Mail_ParagraphControl, ParagraphArgs> {
public:
    void updateView(const ParagraphArgs& paragraph) override;
};

}  // namespace qf
