#pragma once

#include "platform/core/Shared.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/control/Condition_ItemControl.h"

namespace qf {

struct BuildingRecord;

/// A list row for a required building, given by its level-keyed id: the level needed against the player's
/// highest, with a shortcut to upgrading that one. It shows the moment at which it was filled.
class Condition_ItemLogic final : public PartLogic<Condition_ItemControl, int> {
public:
    void updateView(const int& requirement) override;

    void onButton_2Click() const;

private:
    /// Null when the player has no such building.
    Shared<BuildingRecord> held_;
};

}  // namespace qf
