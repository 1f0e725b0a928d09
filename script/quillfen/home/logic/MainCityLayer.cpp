/*
 * Shows the city as a map that can be dragged and scaled, with a far layer that shifts against it
 * and ships that cross it. The constructor builds the city, frameStart() sets the scale limits and
 * the starting place rule_, and placeAtStart() may refine that place until the player touches the
 * map. Pan events then take over: they hide and show the home bars by signal and keep the far
 * layer in step. Whatever moves the city has to be followed by placeFarLayer(), which derives its
 * offset from where the ground is now.
 */
#include "script/quillfen/home/logic/MainCityLayer.h"

#include "platform/armature/Armature.h"
#include "platform/device/Random.h"
#include "platform/render/Assets.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/home/logic/MainCityLogic.h"
#include "script/quillfen/home/model/CityStart.h"
#include "script/stores/signal/Signal_Common.h"

namespace qf {
namespace {

constexpr double kLargestScale = 1.1;
constexpr double kTallCityStartScale = 0.75;
/// What the city overhangs the view by, divided by these, is where it starts.
constexpr Vec2 kStartDivisor{-2.2, -1.5};
/// The far layer follows the view by one part in this many.
constexpr double kParallaxDivisor = 3;
constexpr Vec2 kPlaza{1750, 967};

struct Flight {
    std::string_view movement;
    Vec2 start;
    Vec2 end;
    int successor;
};

// The successors form two separate loops, 1-2-3-4-1 and 5-6-5. kFirstFlights starts one flight in
// each, so both keep running. Numbers count from 1, and a new entry is reached only if some
// successor or kFirstFlights names it.
constexpr std::array kFlights{
    Flight{"beimian-zuo", {1604, 0}, {0, 1293}, 2},    Flight{"zhengmian-you", {2000, 2200}, {3500, 500}, 3},
    Flight{"beimian-zuo", {3060, 0}, {1553, 2200}, 4}, Flight{"zhengmian-you", {698, 2200}, {2198, 0}, 1},
    Flight{"beimian-you", {590, 0}, {3500, 1460}, 6},  Flight{"zhengmian-zuo", {2828, 2200}, {0, 489}, 5},
};
constexpr std::array kFirstFlights{1, 6};
constexpr double kFirstFlightDelay = 1;
constexpr double kFlightSeconds = 5;
constexpr int kShortestFlightGap = 5;
constexpr int kLongestFlightGap = 60;
constexpr int kFewestShips = 2;
constexpr int kMostShips = 4;
constexpr int kFormationSpread = 200;

MainCityControl& addCity(Node& parent) {
    // The grounds are drawn in one go, and then the buildings.
    l_assets->keepTogether("image/city/");
    l_assets->keepTogether("image/building/");
    return addView<MainCityControl>(parent);
}

std::unique_ptr<Node> makeFormation(std::string_view movement) {
    // Each call draws anew, so the ships of a group scatter over a square of 200 by 200 from the
    // group's own position.
    const auto offset = [] { return static_cast<double>(l_random->between(0, kFormationSpread)); };
    auto group = std::make_unique<Node>();
    group->setName("flight");
    Rect reach;
    for (int left = l_random->between(kFewestShips, kMostShips); left > 0; --left) {
        auto& ship = group->add<Armature>(effectStem("feiji-texiao"));
        ship.setPosition({offset(), offset()});
        ship.play(movement);
        reach = reach.united(ship.reachBounds());
    }
    // While all of it is out of view, its moves ask for no frame.
    group->setCullBounds(reach);
    return group;
}

}  // namespace

MainCityLayer::MainCityLayer(const Rect& viewRect)
    : BaseWorldLayer(viewRect), city_(addCity(innerContainer())) {
    onScroll({this, &MainCityLayer::onScrollEvent});
    frameStart();
    after(kFirstFlightDelay, [this] {
        for (const int number : kFirstFlights)
            launchFlight(number);
        placeFarLayer();
    });

    // Dragged, each layer moves as a picture of itself, drawn once but where its animations play: the near
    // one, ground and buildings, and the far one, whose stars cost a triangle each.
    city_.Node_3->setCachedWhileMoving(true);
    city_.Node_2->setCachedWhileMoving(true);

    auto& plaza = city_.node().add<Armature>(effectStem("diban-texiao"));
    plaza.setPosition(kPlaza);
    plaza.play("Animation1");
}

Rect MainCityLayer::getScrollNodeRect() const {
    return city_.Node_3->sceneBounds();
}

void MainCityLayer::frameStart() {
    const Size city = city_.node().size();
    const Size view = size();
    maxscale = kLargestScale;
    if (city.height > view.height) {
        // Zoomed out fully, the city is just as high as the view: 2000 in a view of 1000 gives
        // 0.5. A city no higher than the view keeps the limit and scale it already has.
        minscale = view.height / city.height;
        innerContainer().setScale(kTallCityStartScale);
    }
    // The divisors are negative because a city larger than the view must start left of and below
    // its corner: an overhang of 220 across gives x = -100, and one of 150 in height gives y =
    // -100.
    rule_ = {(city.width * mscale() - view.width) / kStartDivisor.x,
             (city.height * mscale() - view.height) / kStartDivisor.y};
    innerContainer().setPosition(rule_);
    placeFarLayer();
}

void MainCityLayer::placeAtStart(const std::vector<Rect>& buttons, const Rect& view) {
    if (movedByPlayer_ || locked()) return;
    // The plates and the command centre are measured on screen, so the city must first stand at
    // rule_. Otherwise a second call would measure from where the first one had moved it, and the
    // shifts would add up.
    innerContainer().setPosition(rule_);
    CityStartScene scene{.rule = rule_,
                         .labels = city_.logic->plates(),
                         .buttons = buttons,
                         .view = view,
                         .heart = city_.logic->commandCentre()};
    // Until the buildings are known, the rule's place stands.
    if (scene.heart.empty()) return;
    const Rect ground = getScrollNodeRect();
    const Rect screen = toScene().apply(Rect::of(size()));
    // How far the city may move without baring the screen behind the ground. With the ground from
    // -300 to 1500 and the screen from 0 to 1000, it may go 500 to the left (1000 - 1500) and 300
    // to the right (0 + 300).
    scene.reach = Rect::fromEdges(screen.right() - ground.right(), screen.top() - ground.top(),
                                  screen.x - ground.x, screen.y - ground.y);
    innerContainer().setPosition(cityStart(scene));
    placeFarLayer();
}

void MainCityLayer::onScrollEvent(const PanEvent& event) {
    switch (event.name) {
        case PanEvent::Name::Began:
            movedByPlayer_ = true;
            if (barsHidden_) showBars();
            break;
        case PanEvent::Name::Moved:
            // Moved comes repeatedly during a drag; the flag lets the hide signals go out once.
            if (!barsHidden_) hideBars();
            placeFarLayer();
            break;
        case PanEvent::Name::Ended: showBars(); break;
        case PanEvent::Name::Scaled:
            movedByPlayer_ = true;
            placeFarLayer();
            break;
        case PanEvent::Name::Clicked:
        case PanEvent::Name::ScrollEnd: break;
    }
}

void MainCityLayer::hideBars() {
    barsHidden_ = true;
    l_framework->emit(g_signale_HIDE_HOME_TOP);
    l_framework->emit(g_signale_HIDE_HOME_BOTTOM);
}

void MainCityLayer::showBars() {
    barsHidden_ = false;
    l_framework->emit(g_signale_SHOW_HOME_TOP);
    l_framework->emit(g_signale_SHOW_HOME_BOTTOM);
}

void MainCityLayer::placeFarLayer() {
    // Scene bounds are brought into this layer's own coordinates, the ones in which size() is
    // given.
    const Rect ground = toScene().inverted().apply(getScrollNodeRect());
    const Vec2 centred{(size().width - ground.width) / 2, (size().height - ground.height) / 2};
    // The offset is zero with the ground centred. In a view 1000 wide, ground of 1600 is centred
    // at x = -300; dragged to -600, it gives the far layer (-300 + 600) / 3 = 100, against the
    // drag.
    city_.Node_2->setPosition((centred - ground.origin()) / kParallaxDivisor);
}

void MainCityLayer::launchFlight(int number) {
    const Flight& flight = kFlights.at(static_cast<std::size_t>(number - 1));
    Node& group = city_.node().addChild(makeFormation(flight.movement));
    group.setPosition(flight.start);
    group.run(act::sequence(act::moveTo(kFlightSeconds, flight.end), act::remove()));
    // The gap counts from this launch, not from the arrival. As the shortest gap equals the flight
    // time, a loop's next group does not start while its last one is still under way.
    after(l_random->between(kShortestFlightGap, kLongestFlightGap),
          [this, next = flight.successor] { launchFlight(next); });
}

}  // namespace qf
