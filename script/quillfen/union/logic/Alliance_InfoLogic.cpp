/*
 * Copies the alliance record from the store into the header's labels, emblem and level picture,
 * and opens the upgrade panel from its button. Nothing is requested from the server here: draw()
 * reads the store afresh each time, and the two signals hooked up in addSlot() lead back to it.
 */
#include "script/quillfen/union/logic/Alliance_InfoLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/AllianceTag.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/model/Emblem.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {

namespace {

/// The highest level that the level sheet knows, or 0 when it knows none.
int topLevel() {
    const auto levels = l_cfg2profile->league_league_member.sortedIds();
    // Relies on the ids coming in ascending order, so that the last is the highest. back() needs
    // at least one element, hence the test for an empty sheet.
    return levels.empty() ? 0 : levels.back();
}

}  // namespace

void Alliance_InfoLogic::addSlot() {
    redrawOn(&Alliance_InfoLogic::draw, g_signal_Union_Info, g_signal_Union_Post);
}

void Alliance_InfoLogic::draw() {
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    view->Text_Number_2->setText(league.leagueName);
    view->Text_Number_4->setText(allianceTag(league.leagueShort));
    view->Text_Number_6->setText(league.chairManName);
    view->Text_Number_8->setText(std::to_string(league.totalFight));
    view->Text_Number_10->setText(fmt::format("{}/{}", league.memberNum, league.maxNum));
    view->Text_Number_12->setText(fmt::format("LV.{}", league.leagueLevel));

    view->Image_Icon->setImage(emblemOrFirst(league.leagueImg));

    const auto& levels = l_cfg2profile->league_league_member;
    // A level without a row in the sheet borrows the picture of row 1, while the label above still
    // shows the real number.
    const int row = levels.hasRow(league.leagueLevel) ? league.leagueLevel : 1;
    view->Image_16->setImage(fmt::format("image/union/{}", levels.getLeagueIcon(row)));
}

void Alliance_InfoLogic::onButton_1Click() {
    if (!l_profile->union_->checkPermission(POWER::RaiseLevel)) return;
    // With a top level of 10, level 9 goes on to the upgrade panel and level 10 gets the tip. An
    // empty sheet makes the top 0, so every level from 0 up then counts as the highest.
    if (l_profile->union_->getUnionInfo().leagueLevel >= topLevel())
        return l_QvTipsLabel->alert(
            l_lang->getClientText("LEAGUE_RESULT_" + std::to_string(toInt(LeagueResult::TopLevel))),
            SHOWTYPE::DOWN);
    l_command->createModule(modules::Alliance_Upgrade);
}

}  // namespace qf
