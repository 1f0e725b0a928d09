#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "script/framework/Module.h"
#include "script/stores/HeroRecord.h"

namespace qf {

class Flagship_itemLogic;

struct EquipUpArgs {
    /// With `update` false, a material: the pop-up offers to merge it into the next grade.
    int itemId = 0;
    bool update = false;
};

/// What a flagship card shows, and what a tap on it does.
struct FlagshipCard {
    /// Nothing draws nothing, and the card takes no taps.
    Shared<HeroRecord> hero;
    /// Called in place of opening the detail; it stays with the card when the flagship is redrawn.
    Callback<void(Flagship_itemLogic&)> onTap;
};

/// The icon of a stat row: the four weapon branches, then the defences and air combat. Branch 4 is shown
/// as bombing, whichever name the caller gives it.
enum class StatIcon {
    Branch1 = 1,
    Branch2,
    Branch3,
    Branch4,
    Bomb,
    Armor,
    Shield,
    AirDefense,
    AntiMissile,
    AirAction,
    /// A type that the row has no picture for: it keeps its layout's.
    Unlisted
};

/// One figure with its caption; without an icon it is the combat power.
struct StatRow {
    std::string text;
    std::optional<double> num;
    std::optional<StatIcon> type;
};

/// The skill picker's flagship and the slot, 1 to 4, that it teaches.
struct SkillSlot {
    Long heroId = 0;
    int index = 0;
};

/// The pieces that an equipment board shows, and whom it tells of the one chosen.
struct EquipBoard {
    Records<EquipRecord> pieces;
    /// A preview's pieces all have the id 0, so the board knows them by their places instead.
    bool preview = false;
    Callback<void(const EquipRecord&)> onSelect;
};

/// Items that raise one of a flagship's bars.
struct EquipUseArgs {
    int itemType = 0;
    int itemBranch = 0;
    bool hasLimit = false;
    Long heroId = 0;
};

/// A flagship to feed or to raise a star, by its page.
struct FlagshipUpArgs {
    Long heroId = 0;
    enum class Page { LevelUp = 1, StarUp } type = Page::LevelUp;
};

/// Which flagships the picker lists, how many may be marked, and whom it hands the marks to.
struct MaterialPick {
    /// Every flagship; otherwise only the free ones.
    bool listAll = false;
    /// 1 is a single choice, in which a new mark takes the place of the last.
    int max = 1;
    /// Left out of the list.
    std::vector<Long> ignore;
    /// Marked from the start, in the order marked.
    std::vector<Long> selectedShip;
    /// Hears the marked ids in the order marked, on confirm only.
    Callback<void(const std::vector<Long>&)> clickHandler;
};

/// A flagship's piece of equipment to upgrade.
struct EquipPieceArgs {
    Long heroId = 0;
    Long pieceId = 0;
};

namespace modules {

/// Merging equipment materials.
inline constexpr Module<EquipUpArgs> EquipUpPanel_Pop{"EquipUpPanel_Pop"};
/// The command center's flagships, on a panel of their own.
inline constexpr Module<> Flagship{"Flagship"};
/// Items for a flagship's experience, energy or hull.
inline constexpr Module<EquipUseArgs> EquipUsePanel{"EquipUsePanel"};
/// Feeding flagships to a flagship, and raising its stars.
inline constexpr Module<FlagshipUpArgs> FlagshipUpPanel{"FlagshipUpPanel", placement::kAboveMenu};
/// The levels and classes of a piece of equipment.
/// Title: {equipment}
inline constexpr Module<EquipPieceArgs> EquipUpPanel{"EquipUpPanel", placement::kAboveMenu};
/// Flagships to feed to another, or another to take its place.
inline constexpr Module<MaterialPick> Flagship_UpMaterial{"Flagship_UpMaterial", placement::kAboveMenu};
/// A flagship's sheet, for one of the player's or a star-up's preview.
inline constexpr Module<Shared<HeroRecord>> Ship_Info{"Ship_Info"};
/// A flagship's card: its artwork on its card back, stars, level, combat power and status tag.
inline constexpr Part<FlagshipCard> Flagship_item{"Flagship_item"};
/// The skills that the player holds, to teach one to a flagship's slot.
inline constexpr Module<SkillSlot> Flagship_UpSkillMaterial{"Flagship_UpSkillMaterial",
                                                            placement::kAboveMenu};
/// A stat row: icon, caption and figure.
inline constexpr Part<StatRow> Ship_ParamInfo2{"Ship_ParamInfo2"};
/// A small flagship slot: picture, stars, level and status tag; nothing shows an empty slot.
inline constexpr Part<Shared<HeroRecord>> Flagship_Small_Item{"Flagship_Small_Item"};

}  // namespace modules
}  // namespace qf
