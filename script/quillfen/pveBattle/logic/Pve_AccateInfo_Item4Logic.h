#pragma once

#include <optional>

#include "script/quillfen/pveBattle/control/Pve_AccateInfo_Item4Control.h"
#include "script/quillfen/pveBattle/logic/Pve_AccateInfoLogic.h"

namespace qf {

/// One stack's losses in the loss report, or, without one, that the side lost nothing.
class Pve_AccateInfo_Item4Logic final
    : public PartLogic<Pve_AccateInfo_Item4Control, std::optional<LostShip>> {
public:
    void updateView(const std::optional<LostShip>& lost) override;
};

}  // namespace qf
