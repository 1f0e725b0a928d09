#pragma once

#include "script/quillfen/union/control/AllianceBox_ItemControl.h"
#include "script/stores/Profile_Union.h"

namespace qf {

struct GiftBoxFill {
    Shared<UnionGiftRecord> gift;
    /// The list's, told the gift's id once its time has run out.
    Callback<void(Long)> onExpired;
};

/// One gift box of the alliance, with the time left before it expires. A claim goes to the server as the
/// sheet of gifts says: a boss's kill or an ordinary box.
class AllianceBox_ItemLogic final : public PartLogic<AllianceBox_ItemControl, GiftBoxFill> {
public:
    void updateView(const GiftBoxFill& fill) override;

    void onButton_1Click();

    /// Counts the time left down again from now, as the row does when it is first shown with time left.
    void scheduleTime();

    /// A box goes once no more than this is left of it, in seconds.
    static constexpr double kLastSecond = 1;

private:
    GiftBoxFill fill_;
};

/// Whether the box's item is claimed as a boss's kill: the first row of the gift sheet, by ascending key,
/// whose chest is the item says so.
[[nodiscard]] bool isBossKillGift(int giftId);

}  // namespace qf
