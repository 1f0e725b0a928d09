#pragma once

#include <optional>
#include <string>

#include "script/quillfen/mail/control/Mail_Content_1Control.h"
#include "script/quillfen/mail/model/MailBody.h"

namespace qf {

/// A line of a mail's body, or two texts with their values.
class Mail_Content_1Logic final : public PartLogic<Mail_Content_1Control, LineRowArgs> {
public:
    void updateView(const LineRowArgs& line) override;
};

}  // namespace qf
