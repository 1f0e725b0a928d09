#pragma once

#include <vector>

#include "script/quillfen/mail/control/Mail_Content_4Control.h"
#include "script/quillfen/mail/model/BattleReport.h"
#include "script/quillfen/mail/model/LineStyle.h"

namespace qf {

struct LossRowArgs {
    LineStyle ADType = LineStyle::Reader;
    /// The first three are shown.
    std::vector<LostShip> entries;
};

/// Up to three units that a round of a report hit, each with its figure, on one side's band.
class Mail_Content_4Logic final : public PartLogic<Mail_Content_4Control, LossRowArgs> {
public:
    void updateView(const LossRowArgs& row) override;
};

}  // namespace qf
