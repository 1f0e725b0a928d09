/*
 * Fetches the report of a campaign battle and lists the losses of both sides, the player's first.
 * updateView only starts the download; the rows come from onReport once an answer arrives, by way
 * of readMailReport, computeLoseShip and addLoseShips. Under a side's title stands a row for each
 * stack lost, which Pve_AccateInfo_Item4Logic fills in.
 */
#include "script/quillfen/pveBattle/logic/Pve_AccateInfoLogic.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/battle/model/BattleReport.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/pveBattle/logic/Pve_AccateInfo_Item1Logic.h"
#include "script/quillfen/pveBattle/logic/Pve_AccateInfo_Item4Logic.h"

namespace qf {

namespace {

constexpr double kRowHeight = 40;

}  // namespace

void Pve_AccateInfoLogic::updateView(const AttackPointBackMessage& result) {
    download_ = l_battle->downloadReport(result.generateReport, {this, &Pve_AccateInfoLogic::onReport});
}

void Pve_AccateInfoLogic::onReport(const HttpEvent& event) {
    // A download that did not complete, or that came back with an error status, adds no rows.
    if (!event.completed() || event.status >= kHttpFirstError) return;
    // An answer that holds no report, such as an error page, lists nothing rather than "no losses".
    if (!stringToArmyTable(event.body)) return;
    addLoseShips(computeLoseShip(readMailReport(event.body)->rounds, 1));
}

void Pve_AccateInfoLogic::addLoseShips(const LostShips& losses) {
    ListView& list = *view->ListView_2;
    for (const auto& [side, lost] : {std::pair{"self", &losses.self}, std::pair{"enemy", &losses.enemy}}) {
        addView<Pve_AccateInfo_Item1Control>(list, std::string(side));
        const auto addRow = [&](const std::optional<LostShip>& each) {
            auto& row = addView<Pve_AccateInfo_Item4Control>(list, each);
            row.node().setHeight(kRowHeight);
        };
        // A side without losses still gets one row: nullopt makes Item4 show its "no loss" text
        // under the title.
        if (lost->empty()) addRow(std::nullopt);
        for (const LostShip& each : *lost)
            addRow(each);
    }
}

void Pve_AccateInfo_Item4Logic::updateView(const std::optional<LostShip>& lost) {
    view->Text_2->setVisible(false);
    view->Text_3->setVisible(lost.has_value());
    if (!lost) {
        view->Text_1->setText(l_lang->getClientText("Pve_AccateInfo_Item4Logic_NO_LOSE"));
        return;
    }
    view->Text_1->setText(lost->name);
    // A stack that lost 12 reads "- 12".
    view->Text_3->setText(fmt::format("- {}", lost->num));
}

}  // namespace qf
