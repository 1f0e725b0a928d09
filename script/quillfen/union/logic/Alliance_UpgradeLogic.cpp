/*
 * Fills the alliance upgrade panel from the stored union record and the level sheet, and sends the
 * level-up request. updateView reads the level once and hands it to both halves, the badges above
 * and the list below, so they agree on which level comes next. The tap sends the request without
 * comparing costs and stocks here. Its answer either closes the panel and asks for the alliance's
 * info, or ends in a toast.
 */
#include "script/quillfen/union/logic/Alliance_UpgradeLogic.h"

#include <optional>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/union/logic/Alliance_Upgrade_ItemLogic.h"
#include "script/quillfen/union/model/Emblem.h"
#include "script/rules/union/LevelUp.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

// Effects count from 1 and each number is part of a text key, so a fifth one also needs the text
// Alliance_Upgrade_Item_5.
constexpr int kEffects = 4;

std::string badgeOf(int level) {
    return fmt::format("image/union/{}", l_cfg2profile->league_league_member.getLeagueIcon(level));
}

std::string levelText(int level) {
    return fmt::format("LV.{}", level);
}

}  // namespace

void Alliance_UpgradeLogic::updateView() {
    const int level = l_profile->union_->getUnionInfo().leagueLevel;
    showLevels(level);
    fillList(level);
}

void Alliance_UpgradeLogic::showLevels(int level) {
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    view->Level_1->setText(levelText(level));
    // Without a next level both labels show the present one: level 7 with a next level reads LV.7
    // and LV.8, without one LV.7 twice.
    const std::optional<int> next = nextAllianceLevel(level);
    view->Level_1_Copy->setText(levelText(next.value_or(level)));
    view->sprite_Icon->setImage(emblemOrFirst(league.leagueImg));
    view->sprite_Icon_A->setImage(emblemOrFirst(league.leagueImg));
    const auto& levels = l_cfg2profile->league_league_member;
    // The icon is looked up only for a level that has a row; otherwise the widget keeps the
    // picture it has.
    if (levels.hasRow(level)) view->Image_52->setImage(badgeOf(level));
    if (next && levels.hasRow(*next)) view->Image_A52->setImage(badgeOf(*next));
}

void Alliance_UpgradeLogic::fillList(int level) {
    ListView& list = *view->ListView_4;
    // updateView may run again on the same list, and without this the title and the effects would
    // be appended a second time.
    list.removeAllChildren();
    addPart(list, modules::Title, l_lang->getClientText("Alliance_UpgradeLogic_UP_EFFECT"));
    for (int effect = 1; effect <= kEffects; ++effect)
        addView<Alliance_Upgrade_ItemControl>(list, effect);

    const UnionRecord& league = l_profile->union_->getUnionInfo();
    const auto& levels = l_cfg2profile->league_league_member;
    const std::optional<int> next = nextAllianceLevel(level);
    // With no level to pay for, the list ends after the effects.
    if (!next) return;
    bool headed = false;
    for (const LevelUpCost& cost : kLevelUpCosts) {
        // The cost belongs to the level to be reached, not to the present one: at level 7 the need
        // is read for 8.
        const Long need = levelUpNeed(levels, *next, cost);
        if (need == 0) continue;
        // exchange returns the old value, so the heading comes just before the first cost that
        // isn't zero, and not at all if every cost is zero.
        if (!std::exchange(headed, true))
            addPart(list, modules::Title, l_lang->getClientText("BUILD_INFO_NAME_2"));
        // held is a pointer to a member of the union record, so each cost entry itself names the
        // stock that is shown beside its need.
        addPart(list, modules::Energy_Item,
                {.value = static_cast<double>(need), .total = league.*cost.held, .type = cost.type});
    }
}

void Alliance_UpgradeLogic::onButton_6Click() {
    ask(CG_LEAGUELEVELUP, {.leagueId = l_profile->union_->getUnionInfo().leagueId},
        &Alliance_UpgradeLogic::onLevelledUp, &Alliance_UpgradeLogic::onRefused);
}

void Alliance_UpgradeLogic::onLevelledUp(const CommonResultMsgMessage& answer) {
    // Closed, not gone back: the hub beneath stays hidden until the player leaves the panel above it.
    close();
    l_msgSender->sendMessage(CG_GETROLELEAGUEINFO);
    l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", answer.result), SHOWTYPE::UP);
}

void Alliance_UpgradeLogic::onRefused(const Refusal& refusal) {
    toastRefusal("LEAGUE_RESULT_", refusal);
}

void Alliance_Upgrade_ItemLogic::updateView(const int& effect) {
    view->Text_Name->setText(l_lang->getClientText(fmt::format("Alliance_Upgrade_Item_{}", effect)));
}

}  // namespace qf
