#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/base/enum/Enum_FlagShip.h"
#include "script/rules/flagship/Growth.h"
#include "script/stores/EquipRecord.h"
#include "script/stores/RecordTable.h"
#include "script/stores/ShipParts.h"

namespace qf {

/// The values of a flagship's `flag`.
enum class SHHIP_FLAG_TYPE { FREE = 1, FORMATION, INJURED };

/// What a flagship's equipment adds up to.
struct EquipSums {
    double Armor = 0;
    double Shield = 0;
    double Store = 0;
    double CarrierNum = 0;
    double AntiMissile = 0;
    double AirDefense = 0;
    double AirAction = 0;
    BranchValues Param{};  ///< The attack.
};

/// A flagship, the player's or the alliance's; the alliance's have neither equipment nor skills. An update
/// changes it in place.
struct HeroRecord : WireHero, EquipSums {
    /// Takes the server's fields, and derives the rest by the rules for the player's flagships.
    void assignOwn(const WireHero& entry);
    /// The same by the simpler rules for the alliance's.
    void assignLeague(const WireHero& entry);

    /// Brings the sums and the combat power of a player's flagship up to its equipment and skills.
    void addEquip();

    /// Only a free flagship can lead a new fleet or be fed to another.
    [[nodiscard]] bool isFree() const { return SHHIP_FLAG_TYPE{flag} == SHHIP_FLAG_TYPE::FREE; }

    /// A star-up's preview of the next star, which the server knows nothing of: nothing is asked or sent
    /// for it. Its pieces are keyed by their places.
    bool preview = false;

    std::string name;
    std::string icon;
    FlagShipType heroType{};
    double canAddExp = 0;  ///< The experience that it gives when fed to another.
    double Speed = 0;
    int maxenergy = 0;
    int maxLevel = 0;  ///< At this star rank.
    double maxhp = 0;
    double maxexp = 0;
    double tonnage = 0;  ///< What its fleet may weigh.

    double SkillPower = 0;  ///< Of the skill that it is built with.
    double BaseCombatPower = 0;
    double CombatPower = 0;  ///< The base, the equipment and the learned skills.

    /// Nothing until some has arrived.
    std::optional<RecordTable<Long, EquipRecord>> heroEquipList;
    /// Nothing until the flagship's first skill list has arrived.
    std::optional<std::vector<WireHeroSkill>> skillList;
};

}  // namespace qf
