#pragma once

#include <optional>
#include <string>

#include "script/framework/Module.h"
#include "script/network/Long.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Profile_Friend.h"

namespace qf {

struct HomeTopArgs {
    /// The `type` with which the world's overviews open the bar: without the queue list.
    static constexpr int kWorldViews = 1;

    int type = 0;
};

/// Another player, as far as the screen that leads to the profile knows them.
struct PlayerArgs {
    Long roleId = 0;
    /// The name to write mail to, and to add to a list by.
    std::string roleName;
    /// The list of the player's that shows them, if one does.
    std::optional<FriendType> friType;
    /// Where their base is: a star's galaxy and slot as the map knows them,
    std::optional<StarPlace> star;
    /// or only a galaxy, and perhaps the slot.
    std::optional<int> galaxyId;
    std::optional<int> posZ;
};

namespace modules {

/// The bottom bar: fleets, bag, alliance, friends, mail and settings, the chat line and the way to the map.
/// Title: no title: the bottom bar of the base and the map
inline constexpr Module<> HomeBottom{"HomeBottom"};
/// The top bar: the resources, fuel, diamonds, power, portrait and VIP level.
/// Title: no title: the top bar of the base and the map
inline constexpr Module<std::optional<HomeTopArgs>> HomeTop{"HomeTop"};
/// The base: its buildings, and the buttons of the events, targets, shop and radar around them.
/// Title: no title: the base itself, under the top bar
inline constexpr Module<> HomeMain{"HomeMain", placement::kScene};
/// The settings menu, and its switches for push notifications.
inline constexpr Module<> More{"More", placement::kTopFullScreen};
/// The switches of the notifications that the game may send.
inline constexpr Module<> Message_Inform{"Message_Inform", placement::kDimmedAboveMenu};
/// That player's profile, or else one's own.
inline constexpr Module<std::optional<PlayerArgs>> Players_Info{"Players_Info", placement::kAboveMenu};
/// What can be done about another player: befriend, make an enemy of or block, or undo it.
/// Title: no title: three buttons under a commander's profile
inline constexpr Module<PlayerArgs> Plyaers_Pop{"Plyaers_Pop"};

}  // namespace modules
}  // namespace qf
