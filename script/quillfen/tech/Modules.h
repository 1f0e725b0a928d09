#pragma once

#include "script/framework/Module.h"
#include "script/quillfen/tech/model/TechTree.h"
#include "script/stores/TechData.h"

namespace qf {

/// A page of a lab's tree: the kind that its nodes carry, and whose research resources its header shows.
struct TechPageArgs {
    TecType kind = TecType::Production;
    TechStock stock = TechStock::City;
};

/// The alliance's page, which shows the alliance's resources unless told otherwise.
struct AllianceTechPageArgs {
    TechStock stock = TechStock::Alliance;
};

}  // namespace qf

namespace qf::modules {

/// One technology at a level, and the research of its next.
/// Title: {technology} Lv.{level}
inline constexpr Module<TechData> TechInfotPanel{"TechInfotPanel"};

// The pages of the trees, by kind and group. They share one logic and differ in their layouts.
/// A field of the Industry Lab that has nothing to research yet.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_1_1{"TechTreelistPanel_1_1"};
/// The Industry Lab's economy research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_1_2{"TechTreelistPanel_1_2"};
/// The Industry Lab's industry research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_1_3{"TechTreelistPanel_1_3"};
/// The Weapons Lab's warship hull research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_1{"TechTreelistPanel_2_1"};
/// The Weapons Lab's beam weapon research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_2{"TechTreelistPanel_2_2"};
/// The Weapons Lab's kinetic weapon research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_3{"TechTreelistPanel_2_3"};
/// The Weapons Lab's capital ship research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_4{"TechTreelistPanel_2_4"};
/// The Weapons Lab's ordnance research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_5{"TechTreelistPanel_2_5"};
/// The Defense Lab's ship system research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_1{"TechTreelistPanel_3_1"};
/// The Defense Lab's base system research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_2{"TechTreelistPanel_3_2"};
/// The Defense Lab's fleet tactics research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_3{"TechTreelistPanel_3_3"};
/// The Defense Lab's fleet doctrine research, as a tree.
/// Reached: a field's row in a lab's panel (`BuildingTechInfo`)
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_4{"TechTreelistPanel_3_4"};
/// The alliance's research, its ships and warfare trees on two tabs.
inline constexpr Module<AllianceTechPageArgs> TechTreelistPanel_4_1{"TechTreelistPanel_4_1"};

}  // namespace qf::modules
