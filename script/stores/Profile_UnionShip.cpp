/*
 * Holds the alliance's ship designs by class, its bought ships, its heroes and its fleets. Ship
 * counts are written into design records, so a design has to be in templates_ before setShipDate()
 * can record ships for it. Fleets look up their flagship in heroes_ in the same way. Single
 * updates and full lists share storeBought(), reviewHeroDate() and reviewArmyDate(), so both are
 * stored by the same rules.
 */
#include "script/stores/Profile_UnionShip.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_LeagueArmy.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {

Profile_UnionShip::Profile_UnionShip() {
    listen(GC_G_LEAGHUE_SOLDIERSES, &Profile_UnionShip::setShipDate);
    listen(GC_LEAGUESHIPDISCOUNT, &Profile_UnionShip::updateLeagueSoldier);
    listen(GC_LEAGUESOLDIER_LIST, &Profile_UnionShip::setLeagueSoldierList);
    listen(GC_LEAGUEHERODISCOUNT, &Profile_UnionShip::setLeagueHeroList);
    listen(GC_UPDATELEAGUEHERO, &Profile_UnionShip::updateLeagueHero);
    listen(GC_GET_LEAGUEARMY, &Profile_UnionShip::updateLeagueArmy);
    listen(GC_GET_LEAGUEARMY_LIST, &Profile_UnionShip::setLeagueArmyList);
}

// Multiplies the largest member count of any alliance level by the fleets one player may have:
// counts of 20, 30 and 25 with 5 fleets each give 150. An empty sheet gives 0, which
// reviewArmyDate() takes as no limit.
std::size_t Profile_UnionShip::mostLeagueFleets() {
    const auto& levels = l_cfg2profile->league_league_member;
    int members = 0;
    for (const int level : levels.sortedIds())
        members = std::max(members, levels.getLeagueNum<int>(level));
    return static_cast<std::size_t>(members) * Profile_Army::mostFleets();
}

void Profile_UnionShip::clear() {
    templates_.clear();
    bought_.clear();
    heroes_.clear();
    armies_.clear();
}

void Profile_UnionShip::setShipList(const TemplatesByClass& allShip) {
    for (const ShipType shipType : kLeagueShipTypes) {
        // The table is stored before the request below, whose answer fills in its designs. A class
        // missing from allShip keeps the table it had, and its ships are still requested.
        if (const auto& table = valueOrEmpty(allShip, shipType)) templates_[shipType] = table;
        l_msgSender->sendMessage(CG_G_LEAGHUE_SOLDIERSES, {.shipType = toInt(shipType)});
    }
}

void Profile_UnionShip::askForLeagueShipList(ShipType shipType) {
    if (templates_.contains(shipType)) return;
    // Adding the empty table at once makes the check above turn away further calls, so waiting for
    // the answer does not repeat the request.
    obtainTable(templates_, shipType);
    requestLeagueTemplates(shipType, l_profile->union_->getUnionInfo().leagueId);
}

void Profile_UnionShip::askForLeagueTemplateDateById(Long templateId) {
    for (const ShipType shipType : kLeagueShipTypes) {
        askForLeagueShipList(shipType);
        // Stops at the first class that holds the design, so later classes are not requested
        // needlessly. The call above has made sure of a table, which is why no null check is
        // needed here, unlike in the lookups below.
        if (valueOrEmpty(templates_, shipType)->find(templateId)) return;
    }
}

Records<TemplateRecord> Profile_UnionShip::getLeagueShipByType(ShipType shipType) const {
    const auto& table = valueOrEmpty(templates_, shipType);
    return table ? table->all() : Records<TemplateRecord>{};
}

Shared<TemplateRecord> Profile_UnionShip::getLeagueTemplateDateById(Long templateId) const {
    for (const ShipType shipType : kLeagueShipTypes) {
        const auto& table = valueOrEmpty(templates_, shipType);
        if (auto design = table ? table->find(templateId) : nullptr) return design;
    }
    return nullptr;
}

std::optional<int> Profile_UnionShip::getShipType(Long templateId) const {
    for (const ShipType shipType : kLeagueShipTypes) {
        const auto& table = valueOrEmpty(templates_, shipType);
        // With an offset of 10, for instance, a design held under class 12 would give 2.
        if (table && table->find(templateId)) return toInt(shipType) - kLeagueShipTypeOffset;
    }
    return std::nullopt;
}

Shared<LeagueSoldierRecord> Profile_UnionShip::getLeagueSoldierByTypeID(UnionShipType shipType,
                                                                        Long shipId) const {
    return valueOrEmpty(bought_, shipType).find(shipId);
}

int Profile_UnionShip::getHeroCountByTempletID(int tid) const {
    return static_cast<int>(
        heroes_.where([tid](const HeroRecord& hero) { return hero.heroTemplateId == tid; }).size());
}

void Profile_UnionShip::setShipDate(const GLeagueSoldieresBackMessage& message) {
    for (const WireSoldier& stack : message.soldierTemplateList) {
        const ShipType shipType{stack.shipType};
        // Comes before obtainTable(), which would otherwise add a table for a class that the
        // alliance does not use.
        if (std::ranges::count(kLeagueShipTypes, shipType) == 0) continue;
        // A stack whose design is not held is passed over silently; only one that the design
        // refuses for lack of slots is logged.
        const auto design = obtainTable(templates_, shipType).edit(stack.templateId);
        if (design && !design->ship.record(stack, mostStacksInFleets(shipType)))
            dropped_.drop("ships {} of design {}, beyond the slots of the fleets", stack.id,
                          stack.templateId);
    }
}

// Does not empty bought_ first, because the lists are requested separately for each ship type and
// clearing would lose those already received.
void Profile_UnionShip::setLeagueSoldierList(const GetLeagueSoldierListBackMessage& message) {
    for (const WireLeagueSoldier& entry : message.leagueSoldierList) {
        storeBought(entry);
    }
}

void Profile_UnionShip::updateLeagueSoldier(const LeagueShipDiscountBackMessage& message) {
    // The fields must stand in the record's order: id, number, type. The number replaces the held
    // one and is not added to it.
    storeBought({message.soldierId, message.soldierNum, message.soldierType});
    l_bus->emit(g_signal_Union_Ship_Bought);
}

void Profile_UnionShip::storeBought(const LeagueSoldierRecord& record) {
    bought_[UnionShipType{record.soldierType}].replace(record.soldierId, record);
}

void Profile_UnionShip::setLeagueHeroList(const LeagueHeroDiscountBackMessage& message) {
    heroes_.clear();
    for (const WireHero& entry : message.heroList) {
        reviewHeroDate(entry);
    }
}

void Profile_UnionShip::updateLeagueHero(const WireHero& entry) {
    // Only a hero from the list can be updated; any other id is ignored and not added.
    if (heroes_.find(entry.id)) announceHeroUpdate(reviewHeroDate(entry));
}

Shared<HeroRecord> Profile_UnionShip::reviewHeroDate(const WireHero& entry) {
    const auto hero = heroes_.obtain(entry.id);
    // Fills the record before the next line examines it for missing equipment.
    hero->assignLeague(entry);
    requestMissingEquipment(*hero);
    return hero;
}

void Profile_UnionShip::setLeagueArmyList(const LeagueArmyListMessage& message) {
    armies_.clear();
    for (const WireArmy& entry : message.armyList) {
        reviewArmyDate(entry);
    }
    l_bus->emit(l_signal_LEAGUE_ARMY_LIST, armies_.all());
}

void Profile_UnionShip::updateLeagueArmy(const WireArmy& entry) {
    const auto army = reviewArmyDate(entry);
    // A fleet that was dropped changes nothing, so neither signal is sent.
    if (!army) return;
    l_bus->emit(l_signal_LEAGUE_UPDATE_ARMY_LIST, army);
    l_bus->emit(l_signal_LEAGUE_ARMY_LIST, armies_.all());
}

Shared<ArmyRecord> Profile_UnionShip::reviewArmyDate(const WireArmy& entry) {
    const std::size_t most = mostLeagueFleets();
    // The limit stops new fleets only: with 150 allowed and 150 held, a held fleet is still
    // updated while an unknown id is dropped.
    if (most > 0 && armies_.size() >= most && !armies_.find(entry.id)) {
        dropped_.drop("fleet {}, since an alliance may have {}", entry.id, most);
        return nullptr;
    }
    const auto army = armies_.obtain(entry.id);
    army->assign(entry, ResearchBonus::LeftOut);
    // Follows assign(), which supplies the heroId used here. A fleet whose hero is not held is
    // stored all the same, without this step.
    if (const auto hero = heroes_.find(army->heroId)) army->setFlagship(*hero);
    return army;
}

}  // namespace qf
