#pragma once

#include <array>
#include <string>

#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Turntable_InfoControl.h"
#include "script/quillfen/activity/model/Wheel.h"

namespace qf {

class Button;

/// The lottery wheel: the prizes of the wheel that runs now, the pool, and a spin whose light runs from box
/// to box and settles on the prize that the server draws.
class Turntable_InfoLogic final : public Logic<Turntable_InfoControl> {
public:
    void setView() override;
    void requestMsg() override;
    void updateView() override;

    void onButton_36Click();
    void onButton_35Click();
    void onButton_34Click();

    [[nodiscard]] const wheel::Spin& spinState() const { return spin_; }

private:
    void showWheel();
    void updateLottery(const GetLotteryInfoBackMessage& info);
    void spin();
    void start();
    void stopOn(int boxNumber);
    void doLottery(const DoLotteryBackMessage& answer);
    void onRefused(const Refusal& refusal);
    void endLight();
    [[nodiscard]] Button& box(int number) const;

    wheel::Spin spin_;
    std::array<Button*, wheel::kBoxes> boxes_{};
    std::string price_;
};

}  // namespace qf
