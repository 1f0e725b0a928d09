/*
 * Scrolls lists and pages with simulated fingers, wheel turns and calls from code, and checks
 * where rows come to rest and what is reported. The Lists fixture provides the list and two logs:
 * events takes the scroll events except the steady SCROLLING ones, tapped the number of the row
 * touched. Gliding, bouncing and easing need wait or frames to run on. Offsets count from the top
 * of the content, whereas boxes are in scene coordinates with y upwards, so with rows 100 high and
 * no spacing row n has its top at 400 + offset - 100 * n.
 */
#include "platform/widget/Button.h"
#include "platform/widget/ListView.h"
#include "platform/widget/PageView.h"
#include "platform/widget/ScrollBar.h"
#include "platform/widget/Slider.h"
#include "tests/support/Allocations.h"
#include "tests/support/Finger.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using enum ScrollviewEventType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A list 400 square at the origin, whose rows are buttons 100 high.
struct Lists : testing::Test, test::TestEngine {
    Lists() {
        list.setSize({400, 400});
        list.setScrollListener({&list, [this](ScrollviewEventType event) {
                                    if (event != SCROLLVIEW_EVENT_SCROLLING) events.push_back(event);
                                }});
    }

    void addRows(ListView& to, int count) {
        for (int i = 0; i < count; ++i) {
            auto& row = to.add<Button>();
            row.setSize({400, 100});
            row.setTouchListener({&row, [this, i](const Touch& touch) {
                                      if (touch.phase == TouchPhase::Ended) tapped.push_back(i);
                                  }});
        }
    }

    /// Drags, and rests before lifting so that nothing is flung.
    void pull(Vec2 from, Vec2 by) {
        test::Finger finger{from};
        finger.moveBy(by);
        wait(0.2);
        finger.lift();
    }

    ListView& list = scene().add<ListView>();
    std::vector<ScrollviewEventType> events;
    std::vector<int> tapped;
};

TEST_F(Lists, RowsLineUpFromTheTopAndFollowEveryChange) {
    list.setSpacing(10);
    list.setAlignment(ListAlignment::Center);
    addRows(list, 2);
    Node& late = list.insertItem(std::make_unique<Node>(), 1);
    late.setSize({100, 40});
    frames();
    // From the top at 400: row 0 takes 100, then comes a gap of 10, then late from 290 down to
    // 250, centred at (400 - 100) / 2 = 150.
    EXPECT_EQ(list.item(0)->sceneBounds(), (Rect{0, 300, 400, 100}));
    EXPECT_EQ(late.sceneBounds(), (Rect{150, 250, 100, 40}));

    late.remove();
    list.item(0)->setHeight(500);
    // 500 + 10 + 100 = 610, so the content starts at 400 - 610 = -210, and row 1 has its top at
    // 400 - 510 = -110.
    EXPECT_EQ(list.innerSize().height, 610);
    EXPECT_EQ(list.innerPosition().y, -210);
    EXPECT_EQ(list.item(1)->sceneBounds().top(), -110);
}

TEST_F(Lists, WhatIsAtTheTopStaysAsRowsComeAndTheListIsResized) {
    addRows(list, 10);
    list.scrollTo({0, 200});
    addRows(list, 5);
    list.setHeight(300);
    frames();
    // Offset 200 put row 2 at the top edge; five more rows below and a top edge lowered to 300
    // leave it there.
    EXPECT_EQ(list.item(2)->sceneBounds().top(), 300);

    list.removeAllChildren();
    addRows(list, 1);
    frames();
    EXPECT_EQ(list.item(0)->sceneBounds().top(), 300);
}

TEST_F(Lists, ARowAddedAtTheEndPlacesThatRowAloneAndARowThatGrowsThoseBelowIt) {
    constexpr std::size_t kRows = 200;
    for (std::size_t i = 0; i < kRows; ++i) {
        addRows(list, 1);
        frames();
    }
    // Each row again in each frame would come to 20,100; growing the content's room places all rows once
    // more each time the list outgrows it.
    EXPECT_LE(list.placements(), 3 * kRows);
    list.scrollToBottom();
    EXPECT_EQ(list.item(kRows - 1)->sceneBounds().y, 0);
    EXPECT_EQ(list.item(kRows - 4)->sceneBounds().top(), 400);
    EXPECT_EQ(list.innerSize().height, 100.0 * kRows);

    // The grown row and the two below it.
    const std::size_t before = list.placements();
    list.item(kRows - 3)->setHeight(150);
    frames();
    EXPECT_EQ(list.placements() - before, 3u);
    // The offset stays at 19,600 although the end has moved 50 down, so the last row now hangs 50
    // below the view.
    EXPECT_EQ(list.scrollOffset().y, 100.0 * kRows - 400);
    EXPECT_EQ(list.item(kRows - 3)->sceneBounds(), (Rect{0, 150, 400, 150}));
    EXPECT_EQ(list.item(kRows - 1)->sceneBounds(), (Rect{0, -50, 400, 100}));

    // A row that goes moves those below it up; emptying the list and filling it again starts afresh.
    list.item(kRows - 3)->remove();
    frames();
    // With the tall row gone the content is 19,900 high and the offset falls back to its largest,
    // 19,500, so the last row sits at y 0.
    EXPECT_EQ(list.item(kRows - 3)->sceneBounds(), (Rect{0, 100, 400, 100}));
    EXPECT_EQ(list.item(kRows - 2)->sceneBounds(), (Rect{0, 0, 400, 100}));
    list.removeAllChildren();
    addRows(list, 3);
    frames();
    EXPECT_EQ(list.item(2)->sceneBounds(), (Rect{0, 100, 400, 100}));
}

TEST_F(Lists, RowsMovedAsideLeaveTheListEmptyAndComeBackAliveWhereTheyAreMovedAgain) {
    addRows(list, 6);
    list.scrollTo({0, 200});
    frames();
    Node& aside = scene().add();
    aside.setVisible(false);
    list.moveAllChildrenTo(aside);
    ASSERT_EQ(aside.children().size(), 6u);
    EXPECT_EQ(list.itemCount(), 0u);
    EXPECT_EQ(list.innerSize().height, 400);
    EXPECT_EQ(list.scrollOffset().y, 0);
    // The taps below show that the move turned the order round: row 5 stands at the front of
    // aside, row 0 at the back.
    Node& last = *aside.children().front();
    Node& first = *aside.children().back();
    EXPECT_TRUE(first.running());
    EXPECT_FALSE(first.retired());

    // The last row first; nothing of them was freed at the end of the frame.
    frames();
    last.moveTo(list);
    first.moveTo(list);
    frames();
    EXPECT_EQ(list.item(1)->sceneBounds(), (Rect{0, 200, 400, 100}));
    tap({200, 350});
    tap({200, 250});
    EXPECT_THAT(tapped, ElementsAre(5, 0));
}

TEST_F(Lists, ATapReachesItsRowAndADragScrollsInstead) {
    addRows(list, 50);
    std::vector<std::size_t> selected;
    list.setItemListener({&list, [&](std::size_t index) { selected.push_back(index); }});
    pull({200, 50}, {0, 300});
    wait(1);
    EXPECT_EQ(list.scrollOffset().y, 300);

    // The offset is 300 and the tap 150 below the top edge: 450 falls in row 4. The second tap
    // hits the place of row 2, which has scrolled out above the view, and is not heard.
    tap({200, 250});
    tap({200, 450});
    EXPECT_THAT(tapped, ElementsAre(4));
    EXPECT_THAT(selected, ElementsAre(4));
}

TEST_F(Lists, AFlingGlidesOnAndATouchOnlyStopsIt) {
    addRows(list, 50);
    drag({200, 50}, {200, 350}, 0.15);
    const test::AllocationCounter allocations;
    wait(0.2);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_GT(list.scrollOffset().y, 500);

    // The touch is spent on stopping the glide: no row hears a tap.
    tap({200, 200});
    const Vec2 caught = list.scrollOffset();
    wait(1);
    EXPECT_EQ(list.scrollOffset(), caught);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Lists, EachPullPastAnEndBouncesOnceEvenWithShortContent) {
    addRows(list, 1);
    drag({200, 350}, {200, 100});
    EXPECT_LT(list.scrollOffset().y, 0);
    wait(1);
    drag({200, 100}, {200, 350});
    wait(1);
    // The two turns come two frames apart and give a single BOUNCE_TOP between them.
    l_director->input().wheel({200, 200}, 1);
    frames(2);
    l_director->input().wheel({200, 200}, 1);
    wait(1);
    EXPECT_EQ(list.scrollOffset().y, 0);
    // Relies on the order of the enum's values: what compares below BOUNCE_TOP is dropped, and the
    // bounces must not.
    std::erase_if(events, [](auto event) { return event < SCROLLVIEW_EVENT_BOUNCE_TOP; });
    EXPECT_THAT(events, ElementsAre(SCROLLVIEW_EVENT_BOUNCE_TOP, SCROLLVIEW_EVENT_BOUNCE_BOTTOM,
                                    SCROLLVIEW_EVENT_BOUNCE_TOP));
}

TEST_F(Lists, AFlingEndsExactlyAtTheBottomWithOrWithoutABounce) {
    addRows(list, 8);
    for (const bool bounces : {true, false}) {
        list.setBounces(bounces);
        list.scrollToTop();
        events.clear();
        drag({200, 50}, {200, 350}, 0.1);
        wait(2);
        EXPECT_EQ(list.innerPosition().y, 0);
        EXPECT_EQ(std::ranges::count(events, SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM), 1);
        EXPECT_EQ(std::ranges::count(events, SCROLLVIEW_EVENT_BOUNCE_BOTTOM), bounces ? 1 : 0);
    }
}

TEST_F(Lists, WheelTurnsAddUpAndCodeScrollsToAPlace) {
    addRows(list, 14);
    l_director->input().wheel({200, 200}, -1);
    frames(2);
    l_director->input().wheel({200, 200}, -1);
    wait(0.5);
    // A turn is worth 110, and the second adds to the first though that may still be under way.
    EXPECT_EQ(list.scrollOffset().y, 220);

    list.scrollToPercent(50, 0.3);
    wait(0.15);
    // Half of the scrollable 1400 - 400 is 500. Halfway in time the list is past 360, the middle
    // between 220 and 500, so it slows towards the end.
    EXPECT_THAT(list.scrollOffset().y, testing::AllOf(testing::Gt(360), testing::Lt(500)));
    wait(0.15);
    EXPECT_EQ(list.scrollOffset().y, 500);

    // Moves no further than needed: a row below the view comes in at the bottom edge, one above it
    // at the top.
    list.scrollIntoView(*list.item(12));
    EXPECT_EQ(list.item(12)->sceneBounds().y, 0);
    list.scrollIntoView(*list.item(1));
    EXPECT_EQ(list.item(1)->sceneBounds().top(), 400);
}

TEST_F(Lists, AChangeOfHeightKeepsTheTopOrTheEndThatTheListWasScrolledTo) {
    addRows(list, 10);
    list.setShowScrollBar(true);
    frames();
    // Scrolled to its last row, as a chat is: it stays there as the view grows or shrinks.
    list.scrollToBottom();
    list.setHeight(600);
    frames();
    EXPECT_EQ(list.item(9)->sceneBounds().y, 0);
    list.setHeight(300);
    frames();
    EXPECT_EQ(list.item(9)->sceneBounds().y, 0);
    EXPECT_EQ(list.scrollOffset().y, 700);
    // The bar takes the view's new share of the content at once, though nothing scrolled.
    const auto* bar = list.findKind<ScrollBar>();
    ASSERT_NE(bar, nullptr);
    // 300 of 1000 is on view, so the bar takes 0.3 * 300 = 90.
    EXPECT_EQ(bar->size().height, 90);

    // Anywhere else, what is at its top stays there.
    list.scrollTo({0, 200});
    list.setHeight(500);
    frames();
    EXPECT_EQ(list.scrollOffset().y, 200);
    EXPECT_EQ(list.item(2)->sceneBounds().top(), 500);
}

TEST_F(Lists, ANestedListKeepsOnlyTheDragsItCanFollow) {
    auto& sideways = list.add<ListView>(ScrollDirection::Horizontal);
    sideways.setSize({400, 100});
    addRows(sideways, 3);
    auto& fitting = list.add<ListView>();
    fitting.setSize({400, 100});
    addRows(fitting, 1);
    addRows(list, 10);

    // The mostly sideways drag goes to the inner list. The next, steeper one goes to the outer
    // list, as does the drag on fitting, whose single row leaves it nothing to scroll: 30 + 30 =
    // 60.
    pull({300, 350}, {-200, 20});
    EXPECT_EQ(sideways.scrollOffset().x, 200);
    EXPECT_EQ(list.scrollOffset().y, 0);
    pull({300, 350}, {-15, 30});
    pull({300, 280}, {0, 30});
    EXPECT_EQ(sideways.scrollOffset().x, 200);
    EXPECT_EQ(fitting.scrollOffset().y, 0);
    EXPECT_EQ(list.scrollOffset().y, 60);
}

TEST_F(Lists, ASliderInARowKeepsItsDrag) {
    auto& slider = list.add<Slider>();
    slider.setSize({400, 100});
    addRows(list, 10);
    pull({100, 350}, {200, 40});
    // The finger ends at x 300 of 400, hence 75; its 40 upwards do not scroll the list.
    EXPECT_EQ(slider.percent(), 75);
    EXPECT_EQ(list.scrollOffset().y, 0);
}

TEST_F(Lists, TheBarShowsForAWhileBesideTheScreensOwnListener) {
    addRows(list, 16);
    list.setShowScrollBar(true);
    const Node& bar = *list.findKind<ScrollBar>();
    wait(0.5);
    EXPECT_EQ(bar.opacity(), 0);

    list.scrollTo({0, 600});
    // 600 of 1,200 is halfway, and a bar of 400 * 400 / 1600 = 100 has 300 to travel, hence 150.
    EXPECT_EQ(bar.position(), (Vec2{397, 150}));
    EXPECT_EQ(bar.size().height, 100);
    // Long enough for the bar to have gone, so scrollToBottom has to bring it back at once.
    wait(1.1);
    list.scrollToBottom();
    EXPECT_EQ(bar.opacity(), 255);
    EXPECT_EQ(bar.position().y, 0);
    wait(0.65);
    EXPECT_EQ(bar.opacity(), 0);
    EXPECT_THAT(events, ElementsAre(SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM));
}

TEST_F(Lists, OnlyRowsNearTheViewAreDrawn) {
    struct Counted : Node {
        explicit Counted(int& count) : draws(count) { setSize({400, 100}); }
        void draw(DrawList&, const DrawState&) override { ++draws; }
        int& draws;
    };
    int draws = 0;
    for (int i = 0; i < 2000; ++i)
        list.add<Counted>(draws);
    list.scrollTo({0, 100'050});
    engine.render();
    // The view spans 100,050 to 100,450, which touches rows 1000 to 1004; the other two drawn are
    // a margin around it.
    EXPECT_EQ(draws, 7);
}

TEST_F(Lists, ACopyHasItsOwnRowsFixedChildrenAndBar) {
    addRows(list, 6);
    list.item(5)->setName("last");
    list.addFixedChild(std::make_unique<Node>());
    list.setShowScrollBar(true);
    auto& copy = dynamic_cast<ListView&>(scene().addChild(list.clone()));
    // The original goes first, so what works afterwards belongs to the copy.
    list.remove();
    frames();

    EXPECT_EQ(copy.children().size(), 3u);
    EXPECT_EQ(copy.childByName("last"), copy.item(5));
    pull({200, 50}, {0, 150});
    EXPECT_EQ(copy.scrollOffset().y, 150);
}

TEST_F(Lists, APageViewRestsOnAPage) {
    auto& pages = scene().add<PageView>();
    pages.setSize({400, 400});
    for (int i = 0; i < 3; ++i)
        pages.add();
    std::vector<std::size_t> turns;
    pages.setPageListener({&pages, [&](std::size_t page) { turns.push_back(page); }});
    const auto restingAt = [&] {
        wait(0.4);
        return pages.scrollOffset().x;
    };

    // With the finger at rest the distance decides: a quarter of a page goes back, half a page
    // turns. The quick 60 turns by its speed, and at the last page a drag has nowhere to go.
    pull({300, 200}, {-100, 0});
    EXPECT_EQ(restingAt(), 0);
    pull({300, 200}, {-200, 0});
    EXPECT_EQ(restingAt(), 400);
    drag({300, 200}, {240, 200}, 0.05);
    EXPECT_EQ(restingAt(), 800);
    drag({300, 200}, {20, 200});
    EXPECT_EQ(restingAt(), 800);
    // Two turns in the same moment move one page, not two. Coming to rest on the page it was on is
    // not reported, so turns has three entries.
    l_director->input().wheel({200, 200}, 1);
    l_director->input().wheel({200, 200}, 1);
    EXPECT_EQ(restingAt(), 400);
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace qf
