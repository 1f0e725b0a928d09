#pragma once

#include <map>

#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_ShopControl.h"

namespace qf {

class Alliance_Shop_ItemLogic;

/// The alliance shop's two tabs of the same goods: for the member's medals, with what is left of each, and
/// for the alliance's resources. The last stock that the server gave holds for goods added after it too.
class Alliance_ShopLogic final : public Logic<Alliance_ShopControl> {
public:
    enum class Tab { Own = 1, Alliance };

    void setView() override;
    void addSlot() override;
    void updateView() override;

    /// A tab, from 1, as the layout's tabs stand.
    void showType(Tab tab);

    [[nodiscard]] Tab tab() const { return tab_; }

    /// The tab, so that a pop-up reopened over the shop charges as the tab behind it says.

private:
    void updateShop();
    void addLine(const std::vector<int>& goods);
    void onShopResult(const GetLeagueShopBackMessage& answer);
    void setLeagueInfo();
    void openGood(const AllianceGood& good);
    void onBought(const CommonResultMsgMessage& answer);
    [[nodiscard]] int remainOf(int shopBeanId) const;

    Tab tab_ = Tab::Own;
    TabStrip tabs_;
    std::vector<int> goods_;
    /// The cards on screen by good, emptied with the list.
    std::map<int, Alliance_Shop_ItemLogic*> itemView_;
    std::map<int, int> lastStock_;
};

}  // namespace qf
