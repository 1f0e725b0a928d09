#include "script/network/client2server/Gift.h"

#include <algorithm>
#include <array>
#include <utility>

#include "script/base/util/Number.h"
#include "script/network/server2client/Gift.h"
#include "script/rules/packs/TimeGifts.h"
#include "script/rules/union/Economy.h"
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
    const auto& sheet = player.sheets.timeGift_TimeGift;
    ReOnlineGiftMessage& gift = player.state<GiftsState>().onlineGift;
    const auto row = onlineGiftRow(gift.levelcode);
    const int chest = row ? sheet.getChestID<int>(*row) : 0;
    if (chest == 0 || player.now() < gift.whattime + sheet.getGiftTime<int>(*row) * kSecond) {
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

// The galaxy gifts, the welfare package, the seven-day claims and the gift codes.

/// The contents of a chest item.
Goods chestOf(const Player& player, int chestItem) {
    return chestContents(player.sheets, player.sheets.item_Item_Use.getEffectValue1A<int>(chestItem));
}

struct GalaxyGiftsState {
    static constexpr auto kKey = "galaxyGifts";

    std::vector<WireGalaxyGift> gifts;
    bool giftCodeUsed = false;
    WIRE_FIELDS(gifts, giftCodeUsed)

    /// Every galaxy gift of the rules, none of them claimable yet.
    void seedNew(Player& player) {
        constexpr int kLastGalaxyKind = 3;
        const auto& sheet = player.sheets.gift_Gift;
        for (const std::string& key : sheet.getKeyList()) {
            const int kind = sheet.getGiftType<int>(key);
            const auto id = toId<int>(key);
            if (id && kind >= 1 && kind <= kLastGalaxyKind) gifts.push_back({.giftId = *id});
        }
    }

    /// One gift to claim, one claimed and the rest to come.
    void seedVeteran(Player&) {
        constexpr std::array kFlags{1, 2};
        for (std::size_t i = 0; i < gifts.size() && i < kFlags.size(); ++i)
            gifts[i].flag = kFlags[i];
    }
};

enum class GalaxyGiftResult { Ok = 1, NotClaimable = 3 };
enum class DayGiftResult { Ok = 1, NotDue = 2 };
enum class GiftCodeResult { Ok = 0, Unknown = 2, Used = 3 };

constexpr std::string_view kSampleGiftCode = "QUILLFEN-WELCOME";
/// What the sample code gives.
constexpr Long kGiftCodeGold = 50;
constexpr int kWelfarePacksLeft = 25;

GetRequestGalaxyGiftListBackMessage galaxyGifts(Player& player) {
    return {player.state<GalaxyGiftsState>().gifts};
}

GalaxyGiftResult claimGalaxyGift(Player& player, const GetRequestGalaxyGiftMessage& request) {
    auto& gifts = player.state<GalaxyGiftsState>().gifts;
    const auto gift = std::ranges::find(gifts, request.giftId, &WireGalaxyGift::giftId);
    if (gift == gifts.end() || gift->flag != 1) return GalaxyGiftResult::NotClaimable;
    gift->flag = 2;
    grant(player, chestOf(player, player.sheets.gift_Gift.getChestID<int>(request.giftId)));
    return GalaxyGiftResult::Ok;
}

GetCanBuyGalaxyBagBakMessage canBuyWelfarePackage(Player&) {
    return {.canBuy = 1, .count = kWelfarePacksLeft};
}

/// The gift of the day-th of the seven-day gifts, in order of their ids.
int dayGiftChest(const Player& player, int day) {
    const std::vector<int> rows = sevenDayGiftRows(player.sheets.timeGift_TimeGift);
    if (day < 1 || std::cmp_greater(day, rows.size())) return 0;
    return player.sheets.timeGift_TimeGift.getChestID<int>(rows[static_cast<std::size_t>(day - 1)]);
}

DayGiftResult claimDayGift(Player& player, const GetGiftMessage& request) {
    std::string& days = player.state<GiftsState>().sevenDays;
    if (request.day < 1 || std::cmp_greater(request.day, days.size())) return DayGiftResult::NotDue;
    char& status = days[static_cast<std::size_t>(request.day - 1)];
    if (status != kDayToClaim) return DayGiftResult::NotDue;
    status = kDayClaimed;
    grant(player, chestOf(player, dayGiftChest(player, request.day)));
    player.push(GC_RE_SEVENDAY_GIFTS_LIST, {days});
    return DayGiftResult::Ok;
}

GiftCodeResult useGiftCode(Player& player, const UseGiftCodeMessage& request) {
    auto& state = player.state<GalaxyGiftsState>();
    if (request.giftcode != kSampleGiftCode) return GiftCodeResult::Unknown;
    if (state.giftCodeUsed) return GiftCodeResult::Used;
    state.giftCodeUsed = true;
    grant(player, {.gold = kGiftCodeGold});
    return GiftCodeResult::Ok;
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

    features.keep<GalaxyGiftsState>();
    features.on(CG_REQUEST_GALAXY_GIFT_LIST, galaxyGifts);
    features.on(CG_REQUEST_GALAXY_GIFT, claimGalaxyGift);
    features.on(CG_CAN_BUY_GALAXY_BAG, canBuyWelfarePackage);
    features.on(CG_GET_GIFT, claimDayGift);
    features.on(CG_USE_GIFTCODE, useGiftCode);
}

}  // namespace qf::sandbox
