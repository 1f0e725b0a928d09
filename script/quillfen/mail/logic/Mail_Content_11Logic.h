#pragma once

#include <optional>

#include "script/quillfen/mail/control/Mail_Content_11Control.h"
#include "script/quillfen/mail/model/BattleReport.h"

namespace qf {

struct LostShipRowArgs {
    int index = 1;
    std::optional<LostShip> date1;
    std::optional<LostShip> date2;
};

/// A line of lost ships: one of each side's, with its count.
class Mail_Content_11Logic final : public PartLogic<Mail_Content_11Control, LostShipRowArgs> {
public:
    void updateView(const LostShipRowArgs& row) override;
};

}  // namespace qf
