#include "script/network/client2server/Gift.h"

#include "script/network/server2client/Gift.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"

namespace qf::sandbox {
namespace {

struct GiftsState {
    static constexpr auto kKey = "gifts";

    /// A character a day: "0" is still to come, "1" can be claimed and "2" has been.
    std::string sevenDays = "1000000";
    ReOnlineGiftMessage onlineGift;
    WIRE_FIELDS(sevenDays, onlineGift)

    void seedNew(Player& player) { onlineGift = {.levelcode = 1, .whattime = player.now()}; }

    /// No day can be claimed, or its screen would open by itself over the city.
    void seedVeteran(Player&) {
        sevenDays = "2222000";
        onlineGift.levelcode = 3;
    }
};

ReSevenDayGiftsListMessage sevenDayGifts(Player& player) {
    return {player.state<GiftsState>().sevenDays};
}

ReOnlineGiftMessage onlineGift(Player& player) {
    return player.state<GiftsState>().onlineGift;
}

enum class ClaimResult { Ok = 1, NotDue };

ClaimResult claimOnlineGift(Player& player) {
    constexpr int kRowBeforeFirst = 1100;
    const auto& sheet = player.sheets.timeGift_TimeGift;
    ReOnlineGiftMessage& gift = player.state<GiftsState>().onlineGift;
    const int row = kRowBeforeFirst + gift.levelcode;
    const int chest = sheet.getChestID<int>(row);
    if (chest == 0 || player.now() < gift.whattime + sheet.getGiftTime<int>(row) * kSecond) {
        return ClaimResult::NotDue;
    }
    grant(player, {.items = {{chest, 1}}});
    gift = {.levelcode = gift.levelcode + 1, .whattime = player.now()};
    return ClaimResult::Ok;
}

GetRequestLeagueGiftListBackMessage allianceGifts(Player&) {
    return {};
}

}  // namespace

void addGift(Features& features) {
    features.keep<GiftsState>();
    features.on(CG_GET_SEVENDAY_GIFTS_LIST, sevenDayGifts);
    features.on(CG_GET_ONLINE_GIFT, onlineGift);
    features.on(CG_USE_ONLINE_GIFT, claimOnlineGift);
    features.on(CG_REQUEST_LEAGUE_GIFT_LIST, allianceGifts);
}

}  // namespace qf::sandbox
