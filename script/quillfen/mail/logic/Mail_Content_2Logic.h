#pragma once

#include <optional>
#include <string>

#include "script/quillfen/mail/control/Mail_Content_2Control.h"
#include "script/quillfen/mail/model/MailBody.h"

namespace qf {

/// A resource in a mail's body: its picture, its name and an amount.
class Mail_Content_2Logic final : public PartLogic<Mail_Content_2Control, ResourceRowArgs> {
public:
    void updateView(const ResourceRowArgs& row) override;
};

}  // namespace qf
