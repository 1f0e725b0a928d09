/*
 * Keeps the player's flagships and gathers their equipment and skills, which arrive in messages of
 * their own. Each flagship that is stored goes through store and reviewHeroDate, which fill its
 * record and ask for equipment it lacks; a full list asks for skills too. The answers find the
 * record again by its id and complete it, and are not applied if the flagship has gone in the
 * meantime. Changes are then signalled to the screens and fleets.
 */
#include "script/stores/Profile_FlagShip.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {

void announceHeroUpdate(const Shared<HeroRecord>& hero) {
    l_bus->emit(g_signal_HERO_UPDATE, hero);
    l_bus->emit(g_signal_UPDATE_ARMY_INFO, hero->id);
}

void requestMissingEquipment(const HeroRecord& hero) {
    // A list that is held but empty counts as present, so only a flagship whose list was never set
    // is asked for.
    if (hero.id != 0 && !hero.heroEquipList) {
        l_msgSender->sendMessage(CG_GET_HERO_EQUIP_LIST, {.heroId = hero.id});
    }
}

Profile_FlagShip::Profile_FlagShip() {
    listen(GC_RE_HERO_LIST, &Profile_FlagShip::setHeroList);
    listen(GC_HERO_UPDATE, &Profile_FlagShip::updateHeroList);
    listen(GC_RE_HERO_EQUIP_LIST, &Profile_FlagShip::setHeroEquipList);
    listen(GC_RE_HERO_EQUIP, &Profile_FlagShip::updateHeroEquip);
    listen(GC_GETALLHEROSKILLS, &Profile_FlagShip::updateSkillMsg);
}

void Profile_FlagShip::clear() {
    heroes_.clear();
    loaded_ = false;
}

Records<EquipRecord> Profile_FlagShip::getEquipListWithHeroId(Long heroId) const {
    const auto hero = heroes_.find(heroId);
    return hero && hero->heroEquipList ? hero->heroEquipList->all() : Records<EquipRecord>{};
}

void Profile_FlagShip::materialsFed(const std::vector<Long>& heroIds) {
    // Each id sends its own list signal, so three flagships used up give three signals.
    for (const Long id : heroIds)
        deleteHeroById(id);
}

void Profile_FlagShip::deleteHeroById(Long heroId) {
    if (!loaded_) return;
    heroes_.erase(heroId);
    l_bus->emit(g_signal_HERO_LIST);
}

std::shared_ptr<HeroRecord> Profile_FlagShip::reviewHeroDate(const WireHero& entry) {
    auto hero = heroes_.edit(entry.id);
    if (!hero) hero = std::make_shared<HeroRecord>();
    hero->assignOwn(entry);
    requestMissingEquipment(*hero);
    return hero;
}

void Profile_FlagShip::setHeroList(const ReHeroListMessage& message) {
    heroes_.clear();
    loaded_ = true;
    for (const WireHero& entry : message.heroList) {
        // Skills are asked for only where the flagship was kept; one beyond the limit gives null
        // and costs no request.
        if (store(entry)) l_msgSender->sendMessage(CG_GETALLHEROSKILLS, {.heroId = entry.id});
    }
    l_bus->emit(g_signal_HERO_LIST);
}

void Profile_FlagShip::updateHeroList(const HeroUpdateMessage& message) {
    loaded_ = true;
    if (const auto hero = store(message)) announceHeroUpdate(hero);
}

void Profile_FlagShip::setHeroEquipList(const ReHeroEquipListMessage& message) {
    const auto& entries = message.heroEquipList;
    // The message names its flagship only through its entries, so the first one's id stands for
    // all. An empty answer changes no record, and the signals below then go out without an id.
    const auto heroId = entries.empty() ? std::nullopt : std::optional{entries.front().heroId};
    if (const auto hero = heroId ? heroes_.edit(*heroId) : nullptr) {
        // Starts a new table, so pieces missing from the answer are gone. Positions follow the
        // order of the message and not the ids: pieces 9 and 4, sent in that order, get positions
        // 1 and 2.
        hero->heroEquipList.emplace();
        for (int position = 1; const WireHeroEquip& entry : entries) {
            hero->heroEquipList->replace(entry.id, EquipRecord::read(entry, position++));
        }
        hero->addEquip();
    }
    l_bus->emit(g_signal_HERO_EQUIP_LIST, heroId);
    l_bus->emit(g_signal_UPDATE_ARMY_INFO, heroId);
}

void Profile_FlagShip::updateHeroEquip(const WireHeroEquip& entry) {
    const auto hero = heroes_.edit(entry.heroId);
    if (!hero) return;
    if (!hero->heroEquipList) hero->heroEquipList.emplace();

    // A single update carries no place in a list, so the position comes from the earlier record,
    // which must be looked up before replace puts the new one there. A piece not held before has
    // no position.
    const auto earlier = hero->heroEquipList->find(entry.id);
    const Shared<EquipRecord> equip = hero->heroEquipList->replace(
        entry.id, EquipRecord::read(entry, earlier ? earlier->position : std::nullopt));
    hero->addEquip();
    l_bus->emit(g_signal_HERO_EQUIP, equip);
    l_bus->emit(g_signal_UPDATE_ARMY_INFO, entry.heroId);
}

void Profile_FlagShip::updateSkillMsg(const GetAllHeroSkillsBackMessage& message) {
    const auto hero = heroes_.edit(message.heroId);
    if (!hero) return;
    hero->skillList = message.skillList;
    // Runs once the new skills are in place and before the announcement, so that listeners get the
    // finished record.
    hero->addEquip();
    announceHeroUpdate(hero);
}

bool Profile_FlagShip::hasRoomFor(const WireHero& entry) {
    // A flagship already held passes even when the store is full: at 1,000 held, its update still
    // gets through, while a new id is dropped.
    if (heroes_.size() < kMostFlagships || heroes_.find(entry.id)) return true;
    dropped_.drop("flagship {}, beyond the {} that it keeps", entry.id, kMostFlagships);
    return false;
}

Shared<HeroRecord> Profile_FlagShip::store(const WireHero& entry) {
    if (!hasRoomFor(entry)) return nullptr;
    // The record must be in the table first, or reviewHeroDate would find none and fill one that
    // stays outside the list.
    heroes_.obtain(entry.id);
    return reviewHeroDate(entry);
}

}  // namespace qf
