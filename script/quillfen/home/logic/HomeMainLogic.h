#pragma once

#include <array>
#include <vector>

#include "script/base/enum/Enum_Task.h"
#include "script/framework/control/BaseLogic.h"
#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Gift.h"
#include "script/quillfen/home/control/HomeMainControl.h"

namespace qf {

class MainCityLayer;

/// The city, with the shortcuts, the recommended mission and the attack warning that lie over it. Its node
/// sits on the bottom bar, so heights here count from there.
class HomeMainLogic final : public Logic<HomeMainControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;
    void show() override;
    void hide() override;
    /// A city that the player has not moved is placed again by its rule for the room between the bars.
    void onScreenResized() override { placeCity(); }

    void onButton_TaskClick();
    void onButton_helpClick();
    void onButton_13Click();
    void onButton_plunderClick();
    void onButton_fitClick();
    void onActivityClick();
    void onTargetClick();
    void onShopClick();
    void onTimepacksClick();
    void onCodebtnClick();

private:
    // The column of shortcuts at the right edge. Only its visible buttons take a slot.
    [[nodiscard]] std::array<Node*, 6> column() const;
    void slideColumn(double x, double seconds);
    void showRight();
    void hideRight();
    void resetButton();
    void resetButtonSoon();
    /// Where the buttons over the city come to rest, on screen.
    [[nodiscard]] std::vector<Rect> restingButtons() const;
    void placeCity();

    void setRecommendTask();
    void playTaskEffectByType(bool completed);
    void setHelpQueueList();
    void updateDefineState();
    void playeAttackAni();
    void setActSwitch();

    // The two reward buttons, in HomeMainRewards.cpp.
    void setOnLineGift();
    void updateTimepacks(Long dueTime);
    void showGiftReady();
    void onGiftClaimed();
    void onMonthCards(const GetMonthCardsBackMessage& message);
    void onCardResult(bool granted);

    MainCityLayer* city_ = nullptr;
    bool columnShown_ = true;
    TaskType taskType_ = TaskType::Main;
    Long giftDueTime_ = 0;
    int monthCardType_ = 0;
};

}  // namespace qf
