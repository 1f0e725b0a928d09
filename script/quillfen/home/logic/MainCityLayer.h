#pragma once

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
    bool barsHidden_ = false;
};

}  // namespace qf
