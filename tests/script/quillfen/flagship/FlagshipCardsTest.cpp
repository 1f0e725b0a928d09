/*
 * Covers the flagship cards from the server's list down to the single digit picture. The fixture
 * builds wire heroes from real templates, opens the command centre's panel and reads the ids back
 * from the cards, so the order and the filling are checked as the player sees them. The later
 * tests call the drawing helpers directly on bare nodes and images, and feed them extreme numbers.
 * The list fills over time, so tests that read cards have to settle or wait first.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Hero.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/flagship/logic/FlagshipInfoLogic.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct FlagshipCardsTest : testing::Test, test::TestClient {
    // Set in the constructor, so that the height is there before a test opens the panel.
    FlagshipCardsTest() { l_global->MAIN_PANEL_HEIGHT = 800; }

    /// The first one-star template of each ordinary type, by type.
    int templateOfType(int type) const {
        // The ids are walked in rising order, so the same template is found on each run. If there
        // is none, the test is marked as failed and 0 is returned, because a function with a
        // result cannot use the ASSERT macros.
        const auto& sheet = l_cfg2profile->hero_Hero;
        for (const int id : sheet.sortedIds()) {
            if (sheet.getHeroType<int>(id) == type && sheet.getHeroRank<int>(id) == 1) return id;
        }
        ADD_FAILURE() << "no template of type " << type;
        return 0;
    }

    // The template is a one-star one whatever `star` says, so type and stars can be varied apart
    // from each other.
    WireHero hero(Long id, int type, SHHIP_FLAG_TYPE flag, int level, int star = 1) const {
        return {.id = id,
                .heroTemplateId = templateOfType(type),
                .star = star,
                .level = level,
                .flag = toInt(flag)};
    }

    // The building is pushed before the panel is opened with the same index, id and level, so the
    // store knows the building that the panel is about.
    void openPanel() {
        server.push(
            GC_GETBUILDING,
            {{{.indexId = 1, .buildingId = toInt(BuildingType::CommandCenter), .level = 1, .state = 1}}});
        l_command->createModule(modules::BuildingPanel, {.indexId = 1,
                                                         .buildingId = toInt(BuildingType::CommandCenter),
                                                         .level = 1,
                                                         .state = BuildingState::Idle});
        settle();
    }

    // Needs the panel to be open. The cast to a reference throws if the node has another
    // controller, which ends the test instead of letting it go on with a wrong object.
    FlagshipInfoLogic& panel() const {
        return *dynamic_cast<FlagshipInfoControl&>(*shown("FlagshipInfo")->controller()).logic;
    }

    /// The ids on the cards, row by row.
    std::vector<Long> cardIds() const {
        std::vector<Long> ids;
        for (const auto& row : panel().view->listView_flagShip->items()) {
            for (const auto& card : row->children()) {
                // The cast gives null for a child that is not a card, and a card may also be there
                // without a hero. Both are passed over.
                const auto* control = dynamic_cast<Flagship_itemControl*>(card->controller());
                if (control && control->logic->fValue()) ids.push_back(control->logic->fValue()->id);
            }
        }
        return ids;
    }

    // Looks the card up by its hero, not its place. It returns a reference and so has no way to
    // say "none": it throws, which gtest reports as a failure.
    Flagship_itemLogic& cardOf(Long id) const {
        for (const auto& row : panel().view->listView_flagShip->items()) {
            for (const auto& card : row->children()) {
                auto* control = dynamic_cast<Flagship_itemControl*>(card->controller());
                if (control && control->logic->fValue() && control->logic->fValue()->id == id)
                    return *control->logic;
            }
        }
        throw std::runtime_error("no card");
    }
};

TEST_F(FlagshipCardsTest, CardsComeByTypeThenInjuredThenInAFleetThenLevelThenStars) {
    using enum SHHIP_FLAG_TYPE;
    // All of type 1 come before hero 1 of type 2, in spite of its level 50. Among them 3 is
    // injured and 4 is in a fleet; then the levels fall: 2 with 30, 6 and 5 with 12, 7 with 9.
    // Hero 6 precedes 5 by its three stars.
    server.push(GC_RE_HERO_LIST, {{hero(1, 2, FREE, 50), hero(2, 1, FREE, 30), hero(3, 1, INJURED, 1),
                                   hero(4, 1, FORMATION, 5), hero(5, 1, FREE, 12), hero(6, 1, FREE, 12, 3),
                                   hero(7, 1, FREE, 9)}});
    openPanel();
    EXPECT_THAT(cardIds(), ElementsAre(3, 4, 2, 6, 5, 7, 1));
    // Three to a row.
    EXPECT_EQ(panel().view->listView_flagShip->itemCount(), 3);
    // The list was already in the store when the panel opened, so the panel has no reason to ask
    // for it.
    EXPECT_TRUE(server.sent(CG_GET_HERO_LIST).empty());
}

TEST_F(FlagshipCardsTest, WithoutAListThePanelAsksOnceAndFillsWhenItComes) {
    openPanel();
    EXPECT_EQ(server.sent(CG_GET_HERO_LIST).size(), 1);
    EXPECT_TRUE(cardIds().empty());
    server.push(GC_RE_HERO_LIST, {{hero(1, 1, SHHIP_FLAG_TYPE::FREE, 3)}});
    settle();
    EXPECT_THAT(cardIds(), ElementsAre(1));
}

TEST_F(FlagshipCardsTest, TheBaseTabStopsTheFillAndStaysThroughANewList) {
    std::vector<WireHero> many;
    for (Long id = 1; id <= 30; ++id)
        many.push_back(hero(id, 1, SHHIP_FLAG_TYPE::FREE, 1));
    server.push(GC_RE_HERO_LIST, {many});
    openPanel();
    ASSERT_LT(cardIds().size(), many.size());  // Still filling, a card a thirtieth of a second.

    tap("FlagshipInfo/button_left");
    // Long enough for a fill that was not stopped to add more cards, which the next two checks
    // would notice.
    settle();
    ListView& list = *panel().view->listView_flagShip;
    EXPECT_EQ(list.itemCount(), 5);  // The ships, then the four resources.
    EXPECT_TRUE(cardIds().empty());

    // A new list arrives while the other tab is up. It must neither bring the cards back nor add
    // to the five rows.
    server.push(GC_RE_HERO_LIST, {many});
    settle();
    EXPECT_EQ(list.itemCount(), 5);
    tap("FlagshipInfo/button_right");
    // Thirty cards at a thirtieth of a second each take about one second, so two leave room.
    wait(2);
    EXPECT_EQ(cardIds().size(), many.size());
}

TEST_F(FlagshipCardsTest, AnUpdateRedrawsOnlyItsCardAndKeepsTheHostsTap) {
    using enum SHHIP_FLAG_TYPE;
    server.push(GC_RE_HERO_LIST, {{hero(1, 1, FREE, 3), hero(2, 1, FREE, 2)}});
    openPanel();
    int taps = 0;
    Flagship_itemLogic& first = cardOf(1);
    // Plays a host that gives the card its own tap handler in place of the usual one.
    first.updateView(
        {.hero = l_profile->flagShip->getHeroDateWithId(1), .onTap = {&first, [&](auto&) { ++taps; }}});

    // The update changes the flag and the level together, so the tag and the figure must both
    // follow, while hero 2 keeps level 2.
    WireHero raised = hero(1, 1, INJURED, 12);
    server.push(GC_HERO_UPDATE, {raised});
    settle();
    EXPECT_EQ(cardOf(1).fValue()->level, 12);
    EXPECT_TRUE(cardOf(1).view->Image_biaoqian->visible());
    EXPECT_EQ(cardOf(2).fValue()->level, 2);

    // `first` was taken before the update, so this also relies on the card being redrawn in place
    // and not replaced. The host's handler must still be the one called, and the usual Ship_Info
    // panel must stay closed.
    first.onImage_bgClick();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(l_command->getModuleByName(modules::Ship_Info), nullptr);
}

TEST_F(FlagshipCardsTest, DigitsAreDrawnForAnyNumberAndNothingElse) {
    // The expected pictures, one per character: for "42" the stem with "4.png" and then with
    // "2.png".
    const auto digits = [](std::string_view text) {
        std::vector<std::string> pictures;
        for (const char digit : text)
            pictures.push_back(fmt::format("{}{}.png", kLevelDigits, digit));
        return pictures;
    };
    // The sign is not drawn, so -42 gives "42". LLONG_MIN is the hard case: its magnitude is one
    // more than a long long can hold, so it cannot simply be negated.
    const std::vector<std::pair<long long, std::string_view>> cases{
        {12345, "12345"}, {7, "7"}, {0, "0"}, {-42, "42"}, {LLONG_MIN, "9223372036854775808"}};
    for (const auto& [value, text] : cases) {
        Node holder;
        showDigits(holder, kLevelDigits, value, {70, 12});
        std::vector<std::string> drawn;
        for (const auto& child : holder.children())
            drawn.push_back(dynamic_cast<Image&>(*child).image());
        EXPECT_EQ(drawn, digits(text)) << value;
    }
    Node holder;
    showDigits(holder, kLevelDigits, 123, {});
    showDigits(holder, kLevelDigits, 5, {});
    EXPECT_EQ(holder.children().size(), 1);  // The old digits go.
}

TEST_F(FlagshipCardsTest, DigitsTouchTheirNeighboursWhereverTheStripStands) {
    // Every digit strip of the game, with narrow and wide digits side by side.
    for (const std::string_view stem : {kLevelDigits, kPowerDigits, std::string_view{"image/panel/shuzi_2_"},
                                        std::string_view{"image/panel/zhuanpanpaihangbang_"}}) {
        const auto boxes = [](const Node& holder) {
            std::vector<std::pair<double, double>> spans;  // left and right edges, in the holder
            for (const auto& digit : holder.children()) {
                // A position means the anchor's place, so the left edge is that minus the anchor's
                // share of the width. At x 70, with anchor 0.5 and width 10, the digit runs from
                // 65 to 75.
                const double left = digit->position().x - digit->anchor().x * digit->size().width;
                spans.emplace_back(left, left + digit->size().width);
            }
            return spans;
        };
        Node placed;
        showDigits(placed, stem, 1071, {70, 12});
        const auto spans = boxes(placed);
        ASSERT_EQ(spans.size(), 4U) << stem;
        EXPECT_GT(spans[0].second, spans[0].first) << stem;
        // The given place is the centre of the first digit, not the left edge of the number; the
        // others follow to its right.
        EXPECT_DOUBLE_EQ((spans[0].first + spans[0].second) / 2, 70) << stem << ": the first digit's place";
        // Each digit must start exactly where the one before ends, so neither a gap nor an overlap
        // passes. A fixed step would fail here as soon as the widths differ.
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_DOUBLE_EQ(spans[i].first, spans[i - 1].second) << stem << " digit " << i;
        for (const auto& digit : placed.children())
            EXPECT_DOUBLE_EQ(digit->position().y, 12) << stem;

        Node centred;
        centred.setSize({100, 40});
        showDigitsCentred(centred, stem, 1071);
        const auto inHolder = boxes(centred);
        ASSERT_EQ(inHolder.size(), 4U) << stem;
        // The margin on the left must equal the one on the right. Digits 60 wide in all would run
        // from 20 to 80, and 100 - 80 is 20 again.
        EXPECT_DOUBLE_EQ(inHolder.front().first, 100 - inHolder.back().second) << stem;
        EXPECT_DOUBLE_EQ(inHolder[1].first, inHolder[0].second) << stem;
        // Half the holder's height of 40.
        for (const auto& digit : centred.children())
            EXPECT_DOUBLE_EQ(digit->position().y, 20) << stem;
    }
}

TEST_F(FlagshipCardsTest, AbsurdFiguresStillMakeWholeNumbers) {
    // The fraction is cut off towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(wholeFigure(12345.9), 12345);
    EXPECT_EQ(wholeFigure(-3.5), -3);
    // Converting NaN or a value out of range to an integer is undefined in C++, so such figures
    // need handling before the cast. NaN gives 0, and the huge ones must land near the end of the
    // range on their own side.
    EXPECT_EQ(wholeFigure(std::nan("")), 0);
    EXPECT_GT(wholeFigure(1e300), 9'000'000'000'000'000'000LL);
    EXPECT_LT(wholeFigure(-std::numeric_limits<double>::infinity()), -9'000'000'000'000'000'000LL);

    // The lowest flags and levels sort as the lowest, with nothing negated on the way.
    constexpr int kLowest = std::numeric_limits<int>::min();
    auto low = std::make_shared<HeroRecord>();
    low->id = 1;
    // Negating the lowest int overflows, so a sort that turned its keys round with a minus sign
    // would go wrong on this record.
    low->flag = low->level = low->star = kLowest;
    auto high = std::make_shared<HeroRecord>();
    high->id = 2;
    high->flag = high->level = high->star = std::numeric_limits<int>::max();
    // The low record goes in first, so the expected order cannot come from leaving the input as it
    // was.
    const auto sorted = sortedForCards({low, high});
    EXPECT_EQ(sorted.front()->id, 2);
}

TEST_F(FlagshipCardsTest, StarsAndTagsStayWithinWhatThereIs) {
    std::array<Image, 5> images;
    // showStars takes pointers, so the images live in an array of their own beside it.
    const std::array<Image*, 5> stars{&images[0], &images[1], &images[2], &images[3], &images[4]};
    const auto lit = [&] {
        return std::ranges::count_if(images, [](const Image& star) { return star.visible(); });
    };
    // Counts below zero light none, and counts above five light the five there are. The same
    // images serve all cases, so stars from the case before must also go out.
    for (const auto& [star, shown] :
         std::vector<std::pair<int, long>>{{-3, 0}, {0, 0}, {3, 3}, {5, 5}, {99, 5}}) {
        showStars(stars, star);
        EXPECT_EQ(lit(), shown) << star;
    }

    Image tag;
    for (const auto& [flag, path] : std::vector<std::pair<int, std::string>>{
             {2, "image/card/biaoqian2.png"}, {3, "image/card/biaoqian3.png"}, {1, ""}, {0, ""}, {9, ""}}) {
        // Clears the picture of the case before, since flag 1 follows flag 3 and must end with
        // none. Visibility is not reset here, so showStatusTag has to hide the tag itself.
        tag.setImage("");
        showStatusTag(tag, flag);
        EXPECT_EQ(tag.visible(), !path.empty()) << flag;
        EXPECT_EQ(tag.image(), path) << flag;
    }
}

}  // namespace
}  // namespace qf
