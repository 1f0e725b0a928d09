#pragma once

#include <array>
#include <map>

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Ship_EquipInfoControl.h"

namespace qf {

class BaseControl;

/// A flagship's equipment board: its picture amid eight slots, a piece in each slot that it fills and a
/// lock in each of the rest. A tap on a piece marks it and tells the host.
class Ship_EquipInfoLogic final : public PartLogic<Ship_EquipInfoControl, EquipBoard> {
public:
    static constexpr std::size_t kSlots = 8;

    void addSlot() override;
    void updateView(const EquipBoard& board) override;

    /// Marks the piece of that key (its id, or a preview's place) as the chosen one, if the board shows it.
    void setBrightEquip(const EquipRecord& piece);

private:
    struct Shown {
        EquipRecord piece;
        BaseControl* icon = nullptr;
    };

    [[nodiscard]] Long keyOf(const EquipRecord& piece) const;
    void showPiece(Shown& shown, bool lit);
    void select(Long key);
    void onPieceUpdate(const Shared<EquipRecord>& piece);

    bool preview_ = false;
    Callback<void(const EquipRecord&)> onSelect_;
    std::map<Long, Shown> pieces_;
    std::array<BaseControl*, kSlots> locks_{};
};

}  // namespace qf
