#pragma once

#include <optional>

#include "script/quillfen/mail/control/Mail_Content_3Control.h"
#include "script/quillfen/mail/model/BattleReport.h"

namespace qf {

struct VersusArgs {
    std::optional<MailReportSide> self;
    std::optional<MailReportSide> enemy;
};

/// Both sides of a battle, the reader on the left.
class Mail_Content_3Logic final : public PartLogic<Mail_Content_3Control, VersusArgs> {
public:
    void updateView(const VersusArgs& sides) override;
};

}  // namespace qf
