/*
 * Keeps the player's fleets in step with the server's messages and announces changes on l_bus. The
 * full list and single updates both pass through reviewArmyDate, which applies the fleet limit,
 * fills the record and then adds the flagship's data from l_profile->flagShip. A disbanding erases
 * by id, and a flagship signal refreshes the one fleet that its hero leads.
 */
#include "script/stores/Profile_Army.h"

#include "script/base/enum/Enum_Build.h"
#include "script/base/util/Number.h"
#include "script/rules/city/BuildingEffects.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/signal/Signal_Army.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

// If the flagship store has no such hero, the army stays as the message filled it.
void followFlagship(ArmyRecord& army) {
    if (const auto hero = l_profile->flagShip->getHeroDateWithId(army.heroId)) army.setFlagship(*hero);
}

}  // namespace

Profile_Army::Profile_Army() {
    listen(GC_RE_ARMY_LIST, &Profile_Army::setArmyList);
    listen(GC_ARMY_UPDATE, &Profile_Army::updateArmyList);
    listen(GC_DISBAND_ARMY_RESULT, &Profile_Army::setDisbandArmy);
    listen(g_signal_UPDATE_ARMY_INFO, &Profile_Army::updateArmyInfo);
}

void Profile_Army::clear() {
    armies_.clear();
    loaded_ = false;
}

Shared<ArmyRecord> Profile_Army::getArmyInfoByHeroId(Long heroId) const {
    return armies_.first([heroId](const ArmyRecord& army) { return army.heroId == heroId; });
}

// Reads the berths at the command center's top level, not at the level the player has reached. The
// max keeps a negative effect from becoming a huge std::size_t.
std::size_t Profile_Army::mostFleets() {
    constexpr int kCenter = toInt(BuildingType::CommandCenter);
    const int top = l_cfg2profile->building_Building.getLevelLimit<int>(kCenter);
    const LevelKey highest{kCenter, top};
    return static_cast<std::size_t>(
        std::max(levelEffect(l_cfg2profile->building_Building_LvUp, highest.key(), kFlagshipBerths), 0.0));
}

std::optional<int> Profile_Army::getShipType(Long templateId) {
    for (const ShipType shipType : kOwnShipTypes) {
        if (l_profile->ship->getTemplate(shipType, templateId)) return toInt(shipType);
    }
    return std::nullopt;
}

// Checks after each request, so the loop ends at the first type that holds the template and the
// remaining types are not asked for.
void Profile_Army::askForShipType(Long templateId) {
    for (const ShipType shipType : kOwnShipTypes) {
        l_profile->ship->askForTemplateList(shipType);
        if (l_profile->ship->getTemplate(shipType, templateId)) return;
    }
}

void Profile_Army::setArmyList(const ReArmyListMessage& message) {
    // Emptied first, so that fleets missing from the new list disappear and old ones don't count
    // toward the limit.
    armies_.clear();
    loaded_ = true;
    for (const WireArmy& entry : message.armyList) {
        reviewArmyDate(entry);
    }
    l_bus->emit(g_signal_ARMY_LIST);
}

void Profile_Army::updateArmyList(const WireArmy& entry) {
    loaded_ = true;
    if (const auto army = reviewArmyDate(entry)) l_bus->emit(g_signal_ARMY_UPDATE, army);
}

void Profile_Army::setDisbandArmy(const DisbandArmyResultMessage& message) {
    // Erased before the signal, so listeners find the fleet gone.
    armies_.erase(message.id);
    l_bus->emit(g_signal_DISBAND_ARMY_RESULT, message.id);
}

void Profile_Army::updateArmyInfo(const std::optional<Long>& heroId) {
    if (const auto army = heroId ? getArmyInfoByHeroId(*heroId) : nullptr) {
        followFlagship(*armies_.edit(army->id));
    }
}

Shared<ArmyRecord> Profile_Army::reviewArmyDate(const WireArmy& entry) {
    const std::size_t most = mostFleets();
    // With a limit of 5 and five fleets held, a new id is refused while an update to one of the
    // five passes. A limit of 0 means no limit.
    if (most > 0 && armies_.size() >= most && !armies_.find(entry.id)) return nullptr;
    const auto army = armies_.obtain(entry.id);
    army->assign(entry, ResearchBonus::Counted);
    // Follows assign, so the flagship store's data is applied on top of the message's.
    followFlagship(*army);
    return army;
}

}  // namespace qf
