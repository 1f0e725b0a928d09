#pragma once

#include <optional>
#include <string>

#include "script/quillfen/mail/control/Mail_Content_9Control.h"
#include "script/quillfen/mail/model/MailBody.h"

namespace qf {

/// An item that a mail brings: its picture, name and count.
class Mail_Content_9Logic final : public PartLogic<Mail_Content_9Control, ItemRowArgs> {
public:
    void updateView(const ItemRowArgs& row) override;
};

}  // namespace qf
