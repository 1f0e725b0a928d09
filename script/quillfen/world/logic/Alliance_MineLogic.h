#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/world/control/Alliance_MineControl.h"
#include "script/quillfen/world/logic/StarPanel.h"

namespace qf {

/// The panel of a territory's main star or one of its towers: its hit points, buff, holder and war time,
/// and the way to the alliance's fleets. It hears the send's result, also while it lies hidden.
class Alliance_MineLogic final : public StarPanel<Alliance_MineControl> {
public:
    void requestMsg() override;
    void addSlot() override;

    void onButton_zengyuanClick();
    void onButton_jijieClick();
    void onButton_20Click();

private:
    void draw(const StarRecord& star) override;
    void drawHitPoints(const WireBattleMarkStar& mark);
    void showActionLabel();
    void onSent(const CommonResultMsgMessage& result);

    bool isOurAlly_ = false;
    bool isOurs_ = false;
    bool isAttackable_ = false;
};

}  // namespace qf
