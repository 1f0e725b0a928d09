/*
 * Describes which gifts a player has or can take, each family in a form of its own: a text of day
 * marks, a single timed gift, or lists of entries. The alliance reply is split over two lists that
 * have to be joined by the receiver.
 */
#pragma once

#include "script/network/MessageType.h"

// Daily, online, galaxy and alliance gifts.
namespace qf {

/// One character a day; "1" marks a gift that can be claimed.
struct ReSevenDayGiftsListMessage {
    // For example, "0010000" means that only the gift of the third day can be claimed.
    std::string param;
    WIRE_FIELDS(param)
};
inline constexpr Reply<ReSevenDayGiftsListMessage> GC_RE_SEVENDAY_GIFTS_LIST{12101_bus};

struct ReOnlineGiftMessage {
    int levelcode{};
    Long whattime{};
    WIRE_FIELDS(levelcode, whattime)
};
inline constexpr Reply<ReOnlineGiftMessage> GC_RE_ONLINE_GIFT{12105_bus};

struct WireLeagueGift {
    Long id{};
    int giftId{};
    Long validTime{};
    WIRE_FIELDS(id, giftId, validTime)
};

// Shares only `id` with `WireLeagueGift`, so that is the field to join on, not `giftId` and not
// the position in the list.
struct WireLeagueGiftCount {
    Long id{};
    int getCount{};
    WIRE_FIELDS(id, getCount)
};

struct GetRequestLeagueGiftListBackMessage {
    std::vector<WireLeagueGift> giftList;
    std::vector<WireLeagueGiftCount> LeagueGiftForClentist;
    WIRE_FIELDS(giftList, LeagueGiftForClentist)
};
inline constexpr Reply<GetRequestLeagueGiftListBackMessage> GC_REQUEST_LEAGUE_GIFT_LIST{12108_bus};

struct WireGalaxyGift {
    int giftId{};
    int flag{};
    WIRE_FIELDS(giftId, flag)
};

struct GetRequestGalaxyGiftListBackMessage {
    std::vector<WireGalaxyGift> giftList;
    WIRE_FIELDS(giftList)
};
inline constexpr Reply<GetRequestGalaxyGiftListBackMessage> GC_REQUEST_GALAXY_GIFT_LIST{12111_bus};

struct GetCanBuyGalaxyBagBakMessage {
    int canBuy{};
    int count{};
    WIRE_FIELDS(canBuy, count)
};
inline constexpr Reply<GetCanBuyGalaxyBagBakMessage> GC_CAN_BUY_GALAXY_BAG{12114_bus};

}  // namespace qf
