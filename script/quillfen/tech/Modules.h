#pragma once

#include "script/framework/Module.h"
#include "script/quillfen/tech/model/Research.h"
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
inline constexpr Module<TechData> TechInfotPanel{"TechInfotPanel"};

// The pages of the trees, by kind and group. They share one logic and differ in their layouts.
inline constexpr Module<TechPageArgs> TechTreelistPanel_1_1{"TechTreelistPanel_1_1"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_1_2{"TechTreelistPanel_1_2"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_1_3{"TechTreelistPanel_1_3"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_1{"TechTreelistPanel_2_1"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_2{"TechTreelistPanel_2_2"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_3{"TechTreelistPanel_2_3"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_4{"TechTreelistPanel_2_4"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_2_5{"TechTreelistPanel_2_5"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_1{"TechTreelistPanel_3_1"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_2{"TechTreelistPanel_3_2"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_3{"TechTreelistPanel_3_3"};
inline constexpr Module<TechPageArgs> TechTreelistPanel_3_4{"TechTreelistPanel_3_4"};
/// The alliance's two trees, on two tabs.
inline constexpr Module<AllianceTechPageArgs> TechTreelistPanel_4_1{"TechTreelistPanel_4_1"};

}  // namespace qf::modules
