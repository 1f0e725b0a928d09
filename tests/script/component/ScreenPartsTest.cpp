/*
 * Exercises three helpers that sit on top of plain widgets: a count tied to a slider with buttons,
 * a strip of tabs, and a list filled row by row. Each test binds real widgets, taps them or lets
 * time pass, and compares the values collected in order by a callback. Those records show both
 * that a callback came and that no extra one did.
 */
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/component/CountSlider.h"
#include "script/component/StaggeredFill.h"
#include "script/component/TabStrip.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct ScreenParts : testing::Test, test::TestEngine {
    Button& button(double x) {
        auto& added = scene().add<Button>();
        added.setSize({56, 56});
        added.setPosition({x, 500});
        return added;
    }
};

TEST_F(ScreenParts, ACountFollowsItsSliderAndStepsByOne) {
    auto& slider = scene().add<Slider>();
    // Centred on x = 50 and 100 wide, the slider spans x 0 to 100, so a tap at x = 34 sets 34
    // percent.
    slider.setSize({100, 40});
    slider.setPosition({50, 20});
    Button& minus = button(100);
    Button& plus = button(200);
    auto& number = scene().add<Text>();
    std::vector<std::int64_t> heard;
    CountSlider count;
    count.bind({&slider, &minus, &plus, &number},
               {&slider, [&](std::int64_t value) { heard.push_back(value); }});

    // The start of 9 is held to the maximum of 3, and plus cannot go beyond it. Minus then gives 2
    // of 3, which the slider shows cut down to 66 percent.
    count.reset(3, 9);
    tap(plus);
    tap(minus);
    EXPECT_EQ(slider.percent(), 66);
    // Counts are rounded down: 34 percent of 3 is 1.02 and gives 1, while 33 percent is 0.99 and
    // gives 0, which switches minus off.
    tap({34, 20});
    EXPECT_EQ(slider.percent(), 34);
    tap({33, 20});
    EXPECT_FALSE(minus.enabled());
    tap(plus);
    EXPECT_EQ(number.text(), "1");

    // With a maximum of 0 there is no share to work out, and the slider must stay at 0 even when
    // tapped.
    count.reset(0, 1);
    tap(slider);
    EXPECT_EQ(slider.percent(), 0);
    EXPECT_THAT(heard, ElementsAre(3, 2, 1, 0, 1, 0));
}

/// Pairs whose product in doubles falls just short of the whole count.
TEST_F(ScreenParts, AWholePercentageOfAWholeMaximumIsAWholeCount) {
    auto& slider = scene().add<Slider>();
    slider.setSize({100, 40});
    slider.setPosition({50, 20});
    auto& number = scene().add<Text>();
    CountSlider count;
    // The buttons and the callback are optional; only the slider and the number are bound here.
    count.bind({.slider = &slider, .number = &number});
    struct Case {
        int percent;
        std::int64_t maximum;
        std::int64_t count;
    };
    // In doubles 0.29 * 100 is 28.999999999999996, which plain truncation would turn into 28.
    for (const auto [percent, maximum, expected] :
         {Case{29, 100, 29}, Case{57, 100, 57}, Case{58, 100, 58}, Case{58, 50, 29}, Case{70, 90, 63}}) {
        count.reset(maximum, 0);
        tap({static_cast<double>(percent), 20});
        EXPECT_EQ(count.count(), expected) << percent << " % of " << maximum;
        EXPECT_EQ(number.text(), std::to_string(expected));
    }
}

TEST_F(ScreenParts, TheSelectedTabIsLitAndDeaf) {
    Button& first = button(100);
    Button& second = button(200);
    std::vector<int> heard;
    TabStrip tabs;
    tabs.bind({&first, &second}, {&first, [&](int index) { heard.push_back(index); }});
    tabs.select(0);
    // The first tap hits the selected tab and is ignored, the second selects tab 1, the third is
    // ignored again and the fourth goes back to tab 0.
    for (Button* tab : {&first, &second, &second, &first})
        tap(*tab);
    EXPECT_THAT(heard, ElementsAre(1, 0));
    EXPECT_TRUE(first.highlighted() && !second.highlighted());

    // An index beyond the two tabs clears the selection, so the tab that was lit goes dark and
    // takes touches again.
    tabs.select(7);
    EXPECT_EQ(tabs.selected(), std::nullopt);
    EXPECT_TRUE(first.touchable() && !first.highlighted());
}

TEST_F(ScreenParts, AFillOutlastsARowButNotTheEmptyingOfItsList) {
    auto& list = scene().add<ListView>();
    std::string added;
    const auto fill = [&](std::vector<char> letters) {
        fillStaggered(list, std::move(letters), {&list, [&](char letter) {
                                                     list.add();
                                                     added += letter;
                                                 }});
    };
    // The first letter is added at once and the others follow one per interval. Removing a single
    // row leaves the fill going, so two intervals bring b and c; emptying the list ends it before
    // d.
    fill({'a', 'b', 'c', 'd'});
    EXPECT_EQ(added, "a");
    list.removeItem(0);
    wait(2 * kFillInterval);
    list.removeAllChildren();
    wait(1);
    EXPECT_EQ(added, "abc");

    // A second fill replaces the first: k had been added at once, but l is dropped.
    fill({'k', 'l'});
    fill({'x', 'y'});
    EXPECT_TRUE(isFilling(list));
    wait(1);
    EXPECT_EQ(added, "abckxy");
    EXPECT_FALSE(isFilling(list));
}

}  // namespace
}  // namespace qf
