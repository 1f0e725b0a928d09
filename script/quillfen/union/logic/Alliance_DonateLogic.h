#pragma once

#include <array>

#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_DonateControl.h"

namespace qf {

/// Gives the alliance resources from the city, within the level's caps and the day's count, or ships that no
/// fleet holds. The server decides; a refusal keeps the amounts chosen.
class Alliance_DonateLogic final : public Logic<Alliance_DonateControl> {
public:
    enum class Tab { Resources = 1, Ships };

    void setView() override;
    void addSlot() override;
    void updateView() override;

    /// A tab, from 1, as the layout's tabs stand.
    void showType(Tab tab);
    void onListViewClick();
    void onButton_24Click();

    [[nodiscard]] Tab tab() const { return tab_; }

private:
    void setUnionMedel();
    void showResource();
    void showShip();
    void updateDonateTimes();
    void chooseAmount(int resource, std::int64_t amount);
    void onDonated(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);
    void onContributeTimes();

    Tab tab_ = Tab::Resources;
    TabStrip tabs_;
    /// What each resource row has chosen, by resource type; a row not added yet gives 0.
    std::array<std::int64_t, 4> amounts_{};
};

}  // namespace qf
