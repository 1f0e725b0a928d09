#pragma once

namespace qf {

/// How many effect and requirement columns a building's level row has. They count from 1.
inline constexpr int BuildingEffectCount = 5;
inline constexpr int BuildingRequireCount = 4;

enum class BuildingType {
    Type1 = 1,  ///< The command centre, whose level stands for the player's progress.
    Type2,      ///< Types 2 to 5 yield the four basic resources.
    Type3,
    Type4,
    Type5,
    Type6,   ///< Defense platforms.
    Type7,   ///< The light shipyard.
    Type8,   ///< The heavy shipyard.
    Type9,   ///< Repair.
    Type10,  ///< The covert store.
    Type11,  ///< Ship design.
    Type12,  ///< Alliance.
    Type13,  ///< The security radar.
    Type14,  ///< Types 14 to 16 do research.
    Type15,
    Type16,
    Type17,  ///< Fuel production.

    // The same by what they are, which is how the code names them.
    CommandCenter = Type1,
    Mine1 = Type2,  ///< Mines 1 to 4 yield resources 1 to 4.
    Mine2 = Type3,
    Mine3 = Type4,
    Mine4 = Type5,
    DefensePlatforms = Type6,
    LightShipyard = Type7,
    HeavyShipyard = Type8,
    RepairDock = Type9,
    CovertStore = Type10,
    ShipDesign = Type11,
    Embassy = Type12,
    Radar = Type13,
    Lab1 = Type14,  ///< Labs 1 to 3 research the three trees.
    Lab2 = Type15,
    Lab3 = Type16,
    FuelPlant = Type17,
};

/// How a building is raised or demolished: a request's `levelUpType` or `destructType`.
enum class WorkMode { OnQueue = 1, ForGold };

/// The result of a level-up request; only `type1` is success.
enum class LevelUpBuildingBack {
    type1 = 1,
    type2,
    type3,
    type4,
    type5,
    type6,
    type7,
    type8,
    type9,
    type10,
    type11,

    Accepted = type1,
    WrongPlot = type2,  ///< The plot takes no building of that kind, or holds another.
    QueueBusy = type3,
    ResourcesShort = type4,
    RequirementsUnmet = type5,
    AtLevelLimit = type6,
    TooMany = type7,   ///< The city has as many of the kind as it may.
    UnderWay = type8,  ///< The building is being raised or demolished already.
    NoGold = type9,
    Permanent = type10,  ///< The kind cannot be demolished.
    NoBuilding = type11,
};

enum class BuildingState {
    type0,
    type1,  ///< Standing, at rest.
    type2,  ///< Being built or upgraded.
    type3,  ///< Being demolished.
    type4,  ///< Removed: the slot is empty again.

    Idle = type1,
    Rising = type2,
    Falling = type3,
    Removed = type4,
};

/// The effect ids of the sheets. Each name is its number.
enum class Effect {
    // clang-format off
    type1 = 1, type2, type3, type4, type5, type6, type7, type8, type9, type10, type11, type12, type13, type14,
    type15, type16, type17, type18, type19, type20, type21, type22, type23, type24, type25, type26, type27,
    type28, type29, type30, type31, type32, type33, type34, type35, type36, type37, type38, type39, type40,
    type41, type42, type43, type44, type45, type46, type47, type48, type49, type50, type51, type52, type53,
    type54, type55, type56, type57, type58, type59, type60, type61, type62, type63, type64, type65, type66,
    type67, type68, type69, type70, type71, type72, type73, type74, type75, type76, type77, type78, type79,
    type80, type81, type82, type83, type84, type85, type86, type87, type88, type89, type90, type91, type92,
    type93, type94, type95, type96, type97, type98, type99, type100, type101, type102, type103, type104,
    type105, type106, type107, type108, type109, type110, type111, type112, type113, type114, type115,
    type116, type117, type118, type119, type120, type121, type122, type123, type124, type125, type126,
    type127, type128, type129, type130, type131, type132, type133, type134, type135, type136, type137,
    type138, type139, type140, type141, type142, type143, type144, type145, type146, type147, type148,
    type149, type150, type151, type152, type153, type154, type155, type156, type157, type158, type159,
    type160, type161, type162, type163, type164, type165, type166, type167, type168, type169, type170,
    type171, type172, type173, type174, type175, type176, type177, type178, type179, type180, type181,
    type182, type183, type184, type185, type186, type187, type188,
    UnlocksAllianceShip = 207,  // an alliance technology's level grants the ship design of its value
    type1001 = 1001, type1002, type1003, type1004, type1005, type1006, type1007, type1011 = 1011,
    // clang-format on
};

/// The stats that a ship part can raise.
enum class EffectType { Damage = 1, Shield, Armor, Air_Defense, Anti_Missile, Air_Action, Hp, Store };

/// The kinds of finished work that have a celebration effect.
enum class ActionType { Research = 1, Construction, Upgrade, Production };

}  // namespace qf
