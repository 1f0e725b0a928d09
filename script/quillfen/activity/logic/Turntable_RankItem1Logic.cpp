/*
 * Fills one row of the lottery ranking from a player's entry and the prize already matched to the
 * place. The place is drawn as a medal or as digits on a plate, and the prize as a strip of icons
 * for the contents of its chest. Both drawings clear their old children where a reused row could
 * show them.
 */
#include "script/quillfen/activity/logic/Turntable_RankItem1Logic.h"

#include <fmt/format.h>

#include "platform/widget/ListView.h"
#include "script/base/util/AllianceTag.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/activity/logic/Turntable_RankItemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/packs/model/ChestRewards.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

// The common start of the picture paths: with it, rank 2 takes
// image/panel/zhuanpanpaihangbang_no2.png, and rank 4 the plate ending in no.png.
constexpr std::string_view kPlaceDigits = "image/panel/zhuanpanpaihangbang_";
constexpr Vec2 kFirstDigit{65, 16};
constexpr int kMedals = 3;

}  // namespace

std::string rankedName(const WireLotteryRank& entry) {
    return taggedName(entry.leagueShort, entry.roleName);
}

void Turntable_RankItem1Logic::updateView(const LotteryRankRow& row) {
    view->number->setText(StringUtil::format(row.entry.score));
    view->name->setText(rankedName(row.entry));
    showPlace(row.entry.rank);
    showPrize(row.Rank_Prize);
}

void Turntable_RankItem1Logic::showPlace(int rank) {
    Image& place = *view->Image_29;
    if (rank >= 1 && rank <= kMedals) {
        // Digits are children of the plate, so those of an earlier place would stay on top of the
        // medal.
        place.removeAllChildren();
        place.setImage(fmt::format("{}no{}.png", kPlaceDigits, rank));
        return;
    }
    // Beyond the medals, and for a place that the server should not send, the plate with the digits.
    place.setImage(fmt::format("{}no.png", kPlaceDigits));
    showDigits(place, kPlaceDigits, rank, kFirstDigit);
}

void Turntable_RankItem1Logic::showPrize(const std::optional<int>& prize) {
    ListView& strip = *view->ListView;
    // Cleared before the test for a prize, so a row without one shows an empty strip and not the
    // last prize.
    strip.removeAllChildren();
    if (!prize) return;
    // The prize is an item, and its effect value names the chest whose contents are listed.
    const int chestId = l_cfg2profile->item_Item_Use.getEffectValue1A<int>(*prize);
    // Only the first icon reads its layout; the others are copies of it.
    const Node* first = nullptr;
    for (const RewardEntry& reward : chestRewards(chestId)) {
        Turntable_RankItemControl* icon = nullptr;
        if (!first) {
            icon = &addView<Turntable_RankItemControl>(strip, *reward.itemId);
            first = &icon->node();
        } else {
            // The copy joins the strip first and is then given its own control and item id;
            // without that it would keep the first icon's picture.
            icon = &adoptView<Turntable_RankItemControl>(strip.addChild(first->clone()), *reward.itemId);
        }
        icon->number->setText("x" + StringUtil::format(reward.num));
    }
}

}  // namespace qf
