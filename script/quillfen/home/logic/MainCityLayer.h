#pragma once

#include <vector>

#include "script/component/BaseWorldLayer.h"

namespace qf {

class MainCityControl;

/// The player's base as one large map behind the home bars, with parallax scenery and passing ships. It
/// needs nothing but to be added: `node().add<MainCityLayer>(Rect::of(screenSize))`.
class MainCityLayer final : public BaseWorldLayer {
public:
    explicit MainCityLayer(const Rect& viewRect);

    /// The ground, without the scenery that moves behind it.
    [[nodiscard]] Rect getScrollNodeRect() const override;

    /// Moves the city from where its rule puts it by the least that brings every name plate out from under
    /// `buttons` (on screen, where they rest), keeping the command centre within `view`. It may be called
    /// again while the buttons settle, until the player first moves the city or a tutorial step holds it.
    void placeAtStart(const std::vector<Rect>& buttons, const Rect& view);

private:
    [[nodiscard]] bool twiningScroll() const override { return false; }

    void frameStart();
    void onScrollEvent(const PanEvent& event);
    void hideBars();
    void showBars();
    void placeFarLayer();
    /// Flights count from 1. Each one launches its successor in time.
    void launchFlight(int number);

    MainCityControl& city_;
    Vec2 rule_;
    bool movedByPlayer_ = false;
    bool barsHidden_ = false;
};

}  // namespace qf
