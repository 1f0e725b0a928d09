/*
 * Checks a carousel of pages by dragging, tapping and jumping, then reading where its page nodes
 * stand. The fixture builds seven pages with page 3 in the middle and sorts the carousel's events
 * into clicks and page changes. Moves take time, so the tests wait about 0.3 s before they read
 * the resting positions, and the recorded changes show which moves were reported.
 */
#include "platform/widget/Button.h"
#include "platform/widget/Panel.h"
#include "script/component/ScrollPageView.h"
#include "tests/support/Finger.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using Event = ScrollPageView::Event;
using testing::ElementsAre;
using testing::IsEmpty;

/// Seven pages in a strip 500 wide, centred on x = 320; a slot is 100.
struct Carousel : testing::Test, test::TestEngine {
    static constexpr Vec2 kMiddle{320, 700};

    Carousel() {
        // The strip is 500 by 200, so this corner puts its middle at (320, 700), which is kMiddle.
        strip.setPosition({70, 600});
        fill(carousel, 7).reload(3);
        // A click is recorded by its item's index and a change by the page's, since an event
        // without an item has just the page to name.
        carousel.onTouch({&carousel, [this](const Event& event) {
                              (event.name == Event::Name::Clicked ? clicked : changes)
                                  .push_back(event.item ? event.itemIdx : event.pageIdx);
                          }});
    }

    static ScrollPageView& fill(ScrollPageView& view, int count) {
        for (int i = 1; i <= count; ++i) {
            auto item = view.newItem();
            auto& card = item->add<Button>("image/ui/card.png", std::to_string(i));
            card.setSize({110, 110});
            // A touchable card would take the touches meant for the carousel behind it.
            card.setTouchable(false);
            view.addItem(std::move(item));
        }
        return view;
    }

    // Pages carry the tag 1500 plus their index, counted from 1. The index must belong to an
    // existing page, as the result is dereferenced.
    Node& page(int idx) const { return *carousel.childByTag(1500 + idx); }
    double offsetOf(int idx) const { return page(idx).pointToScene({}).x - kMiddle.x; }

    // Members are initialised in the order declared, and the carousel is added to the strip, so
    // the strip has to come first.
    Panel& strip = scene().add<Panel>(Size{500, 200}, Color::rgb(0x0f1a2e));
    ScrollPageView& carousel =
        strip.add<ScrollPageView>(ScrollPageView::Params{.viewRect = Rect{0, 0, 500, 200}, .wiget = &strip});
    std::vector<int> changes;
    std::vector<int> clicked;
};

TEST_F(Carousel, PagesShrinkAwayFromTheMiddle) {
    // The scale falls by 0.2 per slot from 1.2 at page 3 and stops at 0.6: page 6 is three slots
    // away and page 7 four, yet both have 0.6.
    const std::array scales{0.8, 1.0, 1.2, 1.0, 0.8, 0.6, 0.6};
    for (int idx = 1; idx <= 7; ++idx) {
        EXPECT_EQ(offsetOf(idx), 100 * (idx - 3));
        EXPECT_DOUBLE_EQ(page(idx).scale().x, scales[static_cast<std::size_t>(idx - 1)]);
        EXPECT_EQ(page(idx).visible(), idx <= 5);
    }
    // The last child is drawn on top, so the middle page covers its neighbours.
    EXPECT_EQ(carousel.children().back().get(), &page(3));

    auto& upright =
        scene().add<ScrollPageView>(ScrollPageView::Params{.viewRect = Rect{220, 200, 200, 300},
                                                           .showCount = 1,
                                                           .direction = ScrollPageView::Direction::Vertical});
    // A start page of 9 is held to the last of the four.
    EXPECT_EQ(fill(upright, 4).reload(9).getCurPageIdx(), 4);
    drag({320, 300}, {320, 400});
    wait(0.3);
    // The view's middle is at y = 350; after the upward drag, page 4 rests 100 above it.
    EXPECT_EQ(upright.childByTag(1504)->pointToScene({}), (Vec2{320, 450}));
    shot(test::galleryFile("carousel.png"));
}

TEST_F(Carousel, ADragStepsOnTheMoveAfterHalfASlotAndSnapsOnRelease) {
    test::Finger finger{kMiddle};
    finger.moveBy({-51, 0});
    EXPECT_THAT(changes, IsEmpty());
    // Now 52 in all, just over half a slot: the five visible pages become 2 to 6 while the finger
    // is still down.
    finger.moveBy({-1, 0});
    EXPECT_TRUE(page(6).visible());
    EXPECT_FALSE(page(1).visible());
    finger.lift();
    wait(0.3);
    EXPECT_EQ(offsetOf(4), 0);
    EXPECT_THAT(changes, ElementsAre(4));
}

TEST_F(Carousel, AReleaseReportsOnlyBeyondHalfASlotEvenAtTheFirstPage) {
    // Page 0 is held to page 1. Dragging by exactly half a slot reports nothing. Dragging 51 the
    // other way reports page 1, though there is no page before it, and both times the page springs
    // back to the middle.
    carousel.reload(0);
    for (const double distance : {-50, 51}) {
        drag(kMiddle, kMiddle + Vec2{distance, 0}, 0);
        wait(0.3);
        EXPECT_EQ(offsetOf(1), 0);
    }
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(Carousel, OneSmoothMoveRunsAtATimeAndCountsOnArrival) {
    // Page 3 is already current and 0 and 8 do not exist, so the move to 5 is the first to start,
    // and the request for 1 is ignored while it runs. The jump to 2 without animation takes effect
    // at once and reports no change.
    carousel.gotoPage(3, true).gotoPage(0, true).gotoPage(8, true).gotoPage(5, true).gotoPage(1, true);
    wait(0.2);
    EXPECT_EQ(carousel.getCurPageIdx(), 3);
    wait(0.1);
    carousel.gotoPage(6, true);
    wait(0.3);
    EXPECT_EQ(carousel.gotoPage(2).getCurPageIdx(), 2);
    EXPECT_THAT(changes, ElementsAre(5, 6));
}

TEST_F(Carousel, TapsCountFromTheCentreAndAnEmptiedCarouselIgnoresTouches) {
    // Both points lie on the card's picture, but only the one above and to the right of its centre
    // counts as a click.
    tap(kMiddle - Vec2{10, 10});
    tap(kMiddle + Vec2{10, 10});
    EXPECT_THAT(clicked, ElementsAre(3));

    // The finger is already down when the pages go, so its move and release reach a carousel with
    // nothing to scroll.
    test::Finger finger{kMiddle};
    carousel.removeAllItems();
    finger.moveBy({-200, 0});
    finger.lift();
    EXPECT_EQ(fill(carousel, 2).reload(3).getCurPageIdx(), 2);
    EXPECT_THAT(changes, IsEmpty());
}

}  // namespace
}  // namespace qf
