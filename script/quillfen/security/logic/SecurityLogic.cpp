/*
 * Runs the radar's panel, where alerts and attacks on one tab and item rows on the other take
 * turns in the same list. changeType switches the tab, sizes the list and starts the matching
 * fill; later signals and item uses call the same fill methods. Each of those checks the selected
 * tab first, so news that arrives while the other tab is open starts no fill.
 */
#include "script/quillfen/security/logic/SecurityLogic.h"

#include <algorithm>

#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/BuildQueue_ItemControl.h"
#include "script/quillfen/security/logic/SecurityRight_ItemLogic.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Item.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

/// The peace shield, the scout jammer and the decoy beacon.
constexpr std::array kSecurityItems{300002, 300003, 300004};
constexpr int kItemUsed = 1;

}  // namespace

void SecurityLogic::setView() {
    tabs_.bind({view->Button_left, view->Button_right}, {this, &SecurityLogic::changeType});
}

void SecurityLogic::addSlot() {
    redrawOn(&SecurityLogic::updateDetectMsg, CG_GETDETECTMSG, g_siganl_Update_World_BattleInfo);
    // The world store sends this for every attack list that arrives.
    l_framework->addSlot2Signal(this, g_siganl_Update_World_BattleInfo, &SecurityLogic::setBattleInfoList);
    l_framework->addSlot2Signal(this, g_signal_USE_ITEM_BACK, &SecurityLogic::updateItemUseBack);
}

void SecurityLogic::updateView(const BuildingData& /*radar*/) {
    fillPart(view->queue, modules::BuildQueue_Item, {.type = QueueType::Investigation});
    changeType(Alerts);
}

void SecurityLogic::changeType(int tab) {
    // Has to come first, because the fill methods called below return at once unless their own tab
    // is selected.
    tabs_.select(tab);
    // The list gets the height that the alerts leave over. On a page 600 high with alerts of 150
    // it is 450 high, and on the items tab the full 600.
    const double alertsHeight = tab == Alerts ? view->Panel_alerts->size().height : 0;
    view->Panel_alerts->setVisible(tab == Alerts);
    // Hidden on both tabs at first; setBattleInfoList shows it again if there turns out to be no
    // attack to list.
    view->Text_calm->setVisible(false);
    view->list->setHeight(view->Node_page->size().height - alertsHeight);
    if (tab == Alerts) {
        updateDetectMsg();
    } else {
        setUseItemList();
    }
}

/// Shows the latest alerts, oldest first. A row without one keeps the layout's text.
void SecurityLogic::updateDetectMsg() {
    if (tabs_.selected() != Alerts) return;
    l_profile->world->askForDetectMsg();
    const Records<DetectRecord> alerts = l_profile->world->getDetectMsg();
    // The smaller number keeps last() within the list and the index within the layout. With 5
    // alerts and 3 rows, the third to the fifth alert are shown, the third one in row 0.
    const std::size_t rows = std::min(alerts.size(), view->all_Text_alert().size());
    for (std::size_t row = 0; const auto& alert : std::span{alerts}.last(rows)) {
        view->all_Text_alert()[row]->setText(alert->msg);
        view->all_Text_alertTime()[row]->setText(
            StringUtil::formatTiemForEnglish(alert->msgTime, l_packageDefine->g_language));
        ++row;
    }
    setBattleInfoList();
}

void SecurityLogic::setBattleInfoList() {
    if (tabs_.selected() != Alerts) return;
    view->list->removeAllChildren();
    l_profile->world->askForBattleInfoList();
    // Draws what the store holds at this moment; the signal connected in addSlot runs the method
    // again when a list arrives.
    for (const auto& attack : l_profile->world->getBattleInfoList()) {
        // Leaves out attacks that have already struck. At time 1000, one that ends at 1000 is
        // skipped and one that ends at 1001 is listed.
        if (attack->queueEndTime <= l_profile->role->getCurTimestamp()) continue;
        addView<SecurityRight_ItemControl>(*view->list, *attack);
    }
    // Looks at the rows and not at the records, so the text also appears when the store holds only
    // attacks that are over.
    view->Text_calm->setVisible(view->list->items().empty());
}

void SecurityLogic::setUseItemList() {
    if (tabs_.selected() != Items) return;
    view->list->removeAllChildren();
    fillStaggered(*view->list, std::vector(kSecurityItems.begin(), kSecurityItems.end()),
                  {this, &SecurityLogic::addItemRow});
}

void SecurityLogic::addItemRow(int itemId) {
    PropsArgs row{.itemId = itemId};
    // Without a running effect the row keeps the default end time of PropsArgs.
    if (const auto effect =
            l_profile->buff->getBuffById(l_cfg2profile->item_Item_Use.getEffectID1<int>(itemId))) {
        row.effectEndTime = effect->buffEndTime;
    }
    addPart(*view->list, modules::Props, std::move(row));
}

// The row that used the item speaks for it; any use may start an effect that a row shows.
void SecurityLogic::updateItemUseBack(int result) {
    // A row is given its end time when it is made, so the rows are built anew to show a changed
    // effect. Any other result leaves them alone.
    if (result == kItemUsed) setUseItemList();
}

}  // namespace qf
