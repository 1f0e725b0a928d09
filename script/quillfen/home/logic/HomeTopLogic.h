#pragma once

#include <array>
#include <vector>

#include "script/framework/control/BaseLogic.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Notice.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/home/control/HomeTopControl.h"
#include "script/stores/Profile_City.h"

namespace qf {

/// The player's standing, along the top of the game scene. As it is always there, it also sounds every
/// refused request and deals with being thrown off the server.
class HomeTopLogic final : public Logic<HomeTopControl, std::optional<HomeTopArgs>> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const Argument& args) override;
    void show(const Argument& /*args*/) override { slideIn(); }
    void hide() override;

    void onButton_playerClick();
    void onButton_vipClick();
    void onButton_rechargeClick();
    void onResourceClick(const Node& button);

    /// What the queue strip covers of the city, one row high and its toggle, with the bar at its shown place:
    /// none while the strip is hidden or empty.
    [[nodiscard]] std::vector<Rect> queueStripAtRest() const;

private:
    void slideIn();
    void refreshUI();
    void updateResource();
    void writeAmount(ResourceType type);
    void playEffectByType(ResourceType type, Long change, Callback<void()> done);
    void updateRoleInfo();
    void setVipInfo();
    void commonMsgErrorCallBack(const Refusal& refusal);

    [[nodiscard]] Text& amountLabel(ResourceType type) const;

    /// By ResourceType. 0 counts as nothing shown yet, so the next amount appears without floating in.
    std::array<Long, 4> lastShown_{};
};

}  // namespace qf
