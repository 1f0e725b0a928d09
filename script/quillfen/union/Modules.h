#pragma once

#include "script/framework/Module.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/model/ExchangeList.h"
#include "script/quillfen/world/Modules.h"

namespace qf {

/// Whether an alliance holds a territory.
enum class Galaxy_Type_Enum { WILD = 1, NONWILD };

/// A territory's mark, as a badge of the region overview shows it.
struct TerritoryArgs : WireBattleMarkStar {
    Galaxy_Type_Enum belong = Galaxy_Type_Enum::WILD;
    /// The badge's number, which stands for the region.
    int sandId = 0;
};

/// A good of the alliance shop, as its card and its buy pop-up take it.
struct AllianceGood {
    int type = 1;  ///< The tab: 1 the member's own purchase, 2 the alliance's.
    int shopBeanId = 0;
    int remainNum = 0;    ///< What the member may still buy; 0 until the server says.
    int leagueLevel = 0;  ///< The alliance level that the good needs.
};

}  // namespace qf

namespace qf::modules {

/// The requests to join the alliance, to accept or refuse, and the switch for open joining.
inline constexpr Module<> Alliance_Apply{"Alliance_Apply", placement::kAboveMenu};
/// The alliance's gift boxes, to claim before their time runs out.
/// It makes itself a panel.
inline constexpr Module<> Alliance_Box{"Alliance_Box"};
/// The galaxy buffs that the alliance can switch on.
inline constexpr Module<> Alliance_BuffList{"Alliance_BuffList", placement::kAboveMenu};
/// Founding an alliance: name, tag and emblem.
inline constexpr Module<> Alliance_Create{"Alliance_Create", placement::kDialog};
/// Donating resources to the alliance for contribution and medals.
inline constexpr Module<> Alliance_Donate{"Alliance_Donate", placement::kAboveMenu};
/// A territory of the region overview: its galaxy, buff, plate and state, to enter, unite or dissolve.
/// Title: {galaxy}
inline constexpr Module<TerritoryArgs> Alliance_GalaxyInfo_Pop{"Alliance_GalaxyInfo_Pop"};
/// The alliance's hub: its overview, its management and a tile for each of its screens.
inline constexpr Module<> Alliance_Menu{"Alliance_Menu", placement::kAboveMenu};
/// The alliances to join, and a search for one by name.
inline constexpr Module<> Alliance_Join{"Alliance_Join", placement::kAboveMenu};
/// The alliance's territories.
inline constexpr Module<> Alliance_LingdiList{"Alliance_LingdiList", placement::kAboveMenu};
/// The alliance's members by post.
inline constexpr Module<> Alliance_Members{"Alliance_Members", placement::kAboveMenu};
/// For a player in no alliance: found one or join one.
inline constexpr Module<> Alliance_Nothing{"Alliance_Nothing", placement::kAboveMenu};
/// A ship design's stats, on an alliance technology.
/// Takes the design's template id.
inline constexpr Part<int> Alliance_TechTree_Info{"Alliance_TechTree_Info"};
/// The marker of the region that the player's alliance holds.
inline constexpr Part<> Alliance_Number{"Alliance_Number"};
/// Writing and publishing the alliance's notice.
inline constexpr Module<> Alliance_NoticeInfo{"Alliance_NoticeInfo", placement::kTopDialog};
/// The members' requests for reinforcement, and the player's own.
inline constexpr Module<> Alliance_Reinforce{"Alliance_Reinforce", placement::kAboveMenu};
/// The alliance's ship exchange: its categories of units.
inline constexpr Module<> Alliance_ShipConvertInfo{"Alliance_ShipConvertInfo", placement::kAboveMenu};
/// The alliance's shop: goods for medals, and goods for the alliance's resources.
inline constexpr Module<> Alliance_Shop{"Alliance_Shop", placement::kAboveMenu};
/// The alliance's daily sign-in and the chest for each day.
inline constexpr Module<> Alliance_Sign{"Alliance_Sign", placement::kAboveMenu};
/// The alliance's level: what the next one needs and brings, and the button to raise it.
inline constexpr Module<> Alliance_Upgrade{"Alliance_Upgrade", placement::kAboveMenu};

// The alliance's economy.
/// Buying a count of one good of the alliance's shop.
/// Places itself above the bottom bar, and closes with the shop.
/// Title: {good}
inline constexpr Module<AllianceGood> Alliance_Shop_Pop{"Alliance_Shop_Pop"};

// The alliance's war: its territories, galaxy buffs and fleets.
/// Switching on a galaxy buff, for what it costs the alliance.
/// Only for a buff that is not running.
inline constexpr Module<WireLeagueBuff> Alliance_BuffList_Pop{"Alliance_BuffList_Pop"};
/// The player's own request for reinforcement, over the list of requests.
inline constexpr Module<> Alliance_ReinforceInfo{"Alliance_ReinforceInfo", placement::kTopDialog};

// The alliance's ship exchange.
/// The units of one category of the ship exchange, to exchange.
/// Takes the category's `UnionShipType` number; with none it lists nothing.
/// Title: {category}
inline constexpr Module<int> Alliance_ShipConvert{"Alliance_ShipConvert", placement::kAboveMenu};
/// Exchanging a count of one unit, or the research that it needs.
/// Places itself above the bottom bar, and closes with the category's units.
/// Title: {flagship or design}
inline constexpr Module<ExchangeUnit> Alliance_ShipConvert_Pop{"Alliance_ShipConvert_Pop"};

// The alliance's rallies, which only their names open.
/// Whether to start a rally on a star.
/// It opens over the star panels, which it closes.
inline constexpr Module<> Focus{"Focus", placement::kBetweenBars};
/// The alliance's open rallies.
inline constexpr Module<> Focus_Apply{"Focus_Apply", placement::kAboveMenu};
/// The player's free fleets, to join the rally with, each with what the march through the starter's star
/// takes.
inline constexpr Module<WireLeagueFocus> Focus_Ship_Expedition{"Focus_Ship_Expedition",
                                                               placement::kAboveMenu};
/// The player's free fleets, to start a rally from the galaxy with; a campaign mode shows only their load.
inline constexpr Module<ExpeditionArgs> Focus2_Ship_Expedition{"Focus2_Ship_Expedition",
                                                               placement::kAboveMenu};

}  // namespace qf::modules
