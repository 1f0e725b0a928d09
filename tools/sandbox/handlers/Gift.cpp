#include "script/network/client2server/Gift.h"

#include "script/network/server2client/Gift.h"
#include "script/quillfen/union/model/Economy.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/handlers/League.h"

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

// The alliance's gift boxes.

/// The boxes that an alliance holds for its members: an ordinary one, one that is claimed as a boss's kill
/// and one that expires a minute after the first login. Two of them say how many members have claimed them.
struct AllianceGiftsState {
    static constexpr auto kKey = "allianceGifts";

    std::vector<WireLeagueGift> boxes;
    std::vector<WireLeagueGiftCount> counts;
    WIRE_FIELDS(boxes, counts)

    void seedNew(Player& player) {
        constexpr int kOrdinary = 404002;
        constexpr int kBossKill = 404003;
        constexpr int kShortLived = 404004;
        const Long now = player.now();
        boxes = {{player.newId(), kOrdinary, now + 5 * kHour + 12 * kMinute},
                 {player.newId(), kBossKill, now + 26 * kHour},
                 {player.newId(), kShortLived, now + kMinute}};
        counts = {{boxes[0].id, 3}, {boxes[1].id, 12}};
    }
};

GetRequestLeagueGiftListBackMessage allianceGifts(Player& player) {
    if (!player.state<LeagueState>().isMember()) return {};
    const auto& gifts = player.state<AllianceGiftsState>();
    return {gifts.boxes, gifts.counts};
}

/// A claim takes the box, whether it has expired or not; one that has gone is refused.
LeagueGiftResult claimAllianceGift(Player& player, Long id) {
    auto& gifts = player.state<AllianceGiftsState>();
    const WireLeagueGift* box = findBy(gifts.boxes, &WireLeagueGift::id, id);
    if (!box || !player.state<LeagueState>().isMember()) return LeagueGiftResult::Gone;
    const int item = box->giftId;
    std::erase_if(gifts.boxes, [id](const WireLeagueGift& each) { return each.id == id; });
    std::erase_if(gifts.counts, [id](const WireLeagueGiftCount& each) { return each.id == id; });
    grant(player, {.items = {{item, 1}}});
    return LeagueGiftResult::Claimed;
}

LeagueGiftResult claimGiftBox(Player& player, const GetRequestLeagueGiftMessage& request) {
    return claimAllianceGift(player, request.id);
}

LeagueGiftResult claimBossKillBox(Player& player, const GetKillBossLeagueGiftMessage& request) {
    return claimAllianceGift(player, request.id);
}

}  // namespace

void addGift(Features& features) {
    features.keep<GiftsState>();
    features.on(CG_GET_SEVENDAY_GIFTS_LIST, sevenDayGifts);
    features.on(CG_GET_ONLINE_GIFT, onlineGift);
    features.on(CG_USE_ONLINE_GIFT, claimOnlineGift);
    features.keep<AllianceGiftsState>();
    features.on(CG_REQUEST_LEAGUE_GIFT_LIST, allianceGifts);
    features.on(CG_REQUEST_LEAGUE_GIFT, claimGiftBox);
    features.on(CG_KILLBOSS_LEAGUE_GIFT, claimBossKillBox);
}

}  // namespace qf::sandbox
