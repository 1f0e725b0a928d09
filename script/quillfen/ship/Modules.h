#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Owner.h"
#include "script/framework/Module.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/ship/model/ShipDesign.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// What the part picker answers: the part that was shown on confirming, by its place in the list that the
/// picker was given, and the count chosen for it, which may be 0.
struct PickedPart {
    int slot = 0;
    std::size_t part = 0;
    std::int64_t num = 0;
};

/// The designer lends the picker a copy of one kind's parts, with their counts. The picker changes nothing
/// of it; the designer applies the answer.
struct PartPick {
    int index = 1;  ///< The slot, 1 to 6.
    PartsType kind = PartsType::Weapon;
    std::vector<BoardPart> parts;
    /// The slot's own part, by its place in `parts`.
    std::optional<std::size_t> own;
    /// The hull's whole load of this kind.
    double tonnage = 0;
    Callback<void(const PickedPart&)> callBack;
};

/// A design as the yards show and build it: the player's own, or a preset of the sheet that is not.
struct YardDesign : TemplateRecord {
    /// A part's technology is missing. Only presets are ever locked.
    bool islock = false;
};

}  // namespace qf

namespace qf::modules {

/// The ship designer. A new design has the id 0.
/// Title: New design, or {design} for one on file
inline constexpr Module<WireSoldierTemplate> Drawing{"Drawing", placement::kAboveMenu};
/// The part and the count for one slot of the ship designer.
inline constexpr Module<PartPick> Drawing_Pop{"Drawing_Pop"};
/// What the ship stats mean.
inline constexpr Module<> Drawing_Property{"Drawing_Property", placement::kUndimmedDialog};
/// One design's stats, parts and ships, and the way to build more of it. It stacks as a panel of its own.
inline constexpr Module<YardDesign> Ship_Production{"Ship_Production"};
/// How many ships of the design to build, and how.
/// Title: {design}
inline constexpr Module<YardDesign> Ship_Production_Item{"Ship_Production_Item"};
/// Putting a waiting design into service in place of one in service.
/// The one that it replaces is of the same class.
inline constexpr Module<TemplateRecord> ShipTemplate_Pop{"ShipTemplate_Pop"};

}  // namespace qf::modules
