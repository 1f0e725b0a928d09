#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/network/server2client/Hero.h"

namespace qf {

/// An equipment piece levels up within its class this many times, and then steps up to the next class.
inline constexpr int kLevelsPerClass = 10;
/// The level cost sheet names a step's materials in this many cells, `Item_ID1` on.
inline constexpr int kMaterialColumns = 4;

struct EquipStats {
    double Damage = 0;
    double Lower = 0;
    double AirAction = 0;
    double CarrierNum = 0;
    double AirDefense = 0;
    double AntiMissile = 0;
    double Armor = 0;
    double Shield = 0;
    double Store = 0;
    double CombatPower = 0;
    int EffectID = 0;
    double EffectValue = 0;
};

struct EquipMaterial {
    int itemId = 0;
    std::string icon;
    int num = 0;
};

/// A piece of equipment after its next upgrade.
struct NextEquip {
    std::string nextIcon;
    EquipStats param;
    EquipStats addParams;
};

/// A piece of a flagship's equipment, with its base stats. Sheet rows that are missing read as 0 and "".
struct EquipRecord : WireHeroEquip, EquipStats {
    [[nodiscard]] static EquipRecord read(const WireHeroEquip& entry, std::optional<int> position = {});

    /// Its place in the flagship's equipment list, from 1; nothing for a piece that came after the list.
    std::optional<int> position;
    int equipClass = 0;
    std::string equipName;
    std::string equipDesc;
    std::string icon;
    int equipType = 0;
    int Branch = 0;  ///< 1 to 4 are the weapon branches.
    int Quality = 0;
    int Target = 0;
    EquipStats addParams;  ///< What its level adds.

    // The next upgrade.
    std::vector<EquipMaterial> needItems;
    int lvupType = 0;  ///< 1 when it leads to the next class.
    int next_equipId = 0;
    NextEquip nextWeapan;
};

}  // namespace qf
