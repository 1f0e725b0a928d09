#pragma once

#include <memory>

#include "script/stores/DropLog.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/Store.h"

namespace qf {

/// The player's flagships, which the server calls heroes, with their equipment and skills.
///
/// It keeps kMostFlagships at most, and drops a new one beyond them. The berths of the command center bound
/// only the flagships that the bag commissions, and those that feed others come from anywhere, so no rule
/// gives a number: a player who holds a hundred has a hangar of material.
class Profile_FlagShip final : public Store {
public:
    static constexpr std::size_t kMostFlagships = 1'000;

    Profile_FlagShip();
    void clear() override;

    [[nodiscard]] bool hasHeroList() const { return loaded_; }
    [[nodiscard]] Records<HeroRecord> getHeroList() const { return heroes_.all(); }

    /// Null when there is none.
    [[nodiscard]] Shared<HeroRecord> getHeroDateWithId(Long heroId) const { return heroes_.find(heroId); }

    /// In the order of the pieces' ids.
    [[nodiscard]] Records<EquipRecord> getEquipListWithHeroId(Long heroId) const;

    /// For a flagship that was used up; the server sends nothing about those.
    void deleteHeroById(Long heroId);
    /// A level-up that the server granted has used up these flagships: each leaves the list.
    void materialsFed(const std::vector<Long>& heroIds);

    /// Fills the stored record of that id, or else a new one that stays out of the list, as a preview needs.
    /// Asks for the equipment unless the record has some or the id is 0.
    std::shared_ptr<HeroRecord> reviewHeroDate(const WireHero& entry);

private:
    void setHeroList(const ReHeroListMessage& message);
    void updateHeroList(const HeroUpdateMessage& message);
    void setHeroEquipList(const ReHeroEquipListMessage& message);
    void updateHeroEquip(const WireHeroEquip& entry);
    void updateSkillMsg(const GetAllHeroSkillsBackMessage& message);
    /// Null when the flagship is not kept.
    Shared<HeroRecord> store(const WireHero& entry);
    [[nodiscard]] bool hasRoomFor(const WireHero& entry);

    RecordTable<Long, HeroRecord> heroes_;
    bool loaded_ = false;
    DropLog dropped_{"the flagships"};
};

/// Tells the screens and the fleets that a flagship has changed.
void announceHeroUpdate(const Shared<HeroRecord>& hero);

/// Asks for the equipment of a flagship that has none yet.
void requestMissingEquipment(const HeroRecord& hero);

}  // namespace qf
