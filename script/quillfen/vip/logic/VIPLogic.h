#pragma once

#include <optional>
#include <vector>

#include "script/network/server2client/Role.h"
#include "script/quillfen/vip/control/VIPControl.h"
#include "script/quillfen/vip/logic/Vip_TabButtonLogic.h"

namespace qf {

/// The player's VIP level, points and time, the privileges of each level and the ways to more points.
class VIPLogic final : public Logic<VIPControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    void onButton_LClick();
    void onButton_RClick();
    void onButton_15Click();
    void onButton_16Click();

    [[nodiscard]] std::optional<int> selected() const { return vip_; }

private:
    void buildTabs();
    void showPoints(int vipLv, int vipScore, int nextvipScore);
    void countTimeDown(Long vipEndTime);
    void updateVipTab(int level);
    void onContinueLogin(const RoleContinueLoginMessage& message);

    std::optional<int> vip_;
    std::vector<Vip_TabButtonLogic*> tabs_;
};

}  // namespace qf
