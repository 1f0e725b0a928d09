#pragma once

#include <map>
#include <optional>

#include "script/network/server2client/LeagueWar.h"
#include "script/stores/ArmyRecord.h"
#include "script/stores/DropLog.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/ShipClasses.h"
#include "script/stores/Store.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// How many ships of one row of the design sheet the alliance has bought.
using LeagueSoldierRecord = WireLeagueSoldier;

/// The alliance's ships, flagships and fleets. Getters of one record give null when there is none.
///
/// An alliance has no more members than its highest level admits, and each no more fleets than a player has
/// (Profile_Army::mostFleets), so the store keeps no more alliance fleets than that (mostLeagueFleets): a new
/// id beyond them is dropped. It keeps the stock of the four alliance classes only.
class Profile_UnionShip final : public Store {
public:
    Profile_UnionShip();
    void clear() override;

    /// The members of an alliance at its highest level times the fleets each may have; 0, and no limit,
    /// where the sheets say nothing of either.
    [[nodiscard]] static std::size_t mostLeagueFleets();

    /// For the ship store, which receives all designs: shares those of the alliance's classes, and asks for
    /// their stock.
    void setShipList(const TemplatesByClass& allShip);

    /// Asks the server for the alliance's designs of the class, once: from then on the class holds a list,
    /// empty until they come.
    void askForLeagueShipList(ShipType shipType);
    /// Asks, as askForLeagueShipList does, for each class that a search for the design goes through, in
    /// order, up to the class that holds it.
    void askForLeagueTemplateDateById(Long templateId);

    // These two never ask: a class that is not held gives nothing.
    [[nodiscard]] Records<TemplateRecord> getLeagueShipByType(ShipType shipType) const;
    [[nodiscard]] Shared<TemplateRecord> getLeagueTemplateDateById(Long templateId) const;

    /// Which of the alliance's four classes a design belongs to, from 1 to 4.
    [[nodiscard]] std::optional<int> getShipType(Long templateId) const;

    [[nodiscard]] Shared<LeagueSoldierRecord> getLeagueSoldierByTypeID(UnionShipType shipType,
                                                                       Long shipId) const;

    [[nodiscard]] Records<HeroRecord> getLeagueHeroList() const { return heroes_.all(); }
    [[nodiscard]] Shared<HeroRecord> getHeroDateWithId(Long heroId) const { return heroes_.find(heroId); }
    [[nodiscard]] int getHeroCountByTempletID(int tid) const;

    [[nodiscard]] Records<ArmyRecord> getLeagueArmyList() const { return armies_.all(); }
    [[nodiscard]] Shared<ArmyRecord> getLeagueArmyDateWithId(Long id) const { return armies_.find(id); }

private:
    void setShipDate(const GLeagueSoldieresBackMessage& message);
    void setLeagueSoldierList(const GetLeagueSoldierListBackMessage& message);
    void updateLeagueSoldier(const LeagueShipDiscountBackMessage& message);
    void storeBought(const LeagueSoldierRecord& record);
    void setLeagueHeroList(const LeagueHeroDiscountBackMessage& message);
    void updateLeagueHero(const WireHero& entry);
    Shared<HeroRecord> reviewHeroDate(const WireHero& entry);
    void setLeagueArmyList(const LeagueArmyListMessage& message);
    void updateLeagueArmy(const WireArmy& entry);
    /// Null for a new fleet beyond mostLeagueFleets.
    Shared<ArmyRecord> reviewArmyDate(const WireArmy& entry);

    TemplatesByClass templates_;
    std::map<UnionShipType, RecordTable<Long, LeagueSoldierRecord>> bought_;
    RecordTable<Long, HeroRecord> heroes_;
    RecordTable<Long, ArmyRecord> armies_;
    DropLog dropped_{"the alliance's fleets"};
};

}  // namespace qf
