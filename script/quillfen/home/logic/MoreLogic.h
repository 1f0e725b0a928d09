#pragma once

#include "script/framework/control/BaseLogic.h"
#include "script/network/server2client/Friend.h"
#include "script/quillfen/home/control/MoreControl.h"

namespace qf {

/// The settings menu: a few shortcuts, the sound switch and the ways out of the game.
class MoreLogic final : public Logic<MoreControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void onButton_friendsClick();
    void onButton_33Click();
    void onButton_sevenClick();
    void onButton_pushClick();
    void onButton_codeClick();
    void onButton_soundOffClick();
    void onButton_soundOnClick();
    void onButton_returnClick();
    void onButton_logoutClick();

private:
    void showSoundSwitch();
    void setApplyNum(const GetApplyNumBackMessage& message);
};

}  // namespace qf
