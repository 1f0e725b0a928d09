#pragma once

#include <optional>
#include <vector>

#include "script/quillfen/world/StarJump.h"
#include "script/quillfen/world/control/Galaxy_Sand2Control.h"

namespace qf {

/// The beacons of one region, in the server's order. Tapping one goes there.
class Galaxy_Sand2Logic final : public Logic<Galaxy_Sand2Control, int> {
public:
    Galaxy_Sand2Logic();

    /// Places the buttons and the trim for this screen's height.
    void setView() override;
    void updateView(const int& region) override;

    /// The button's tag is the number of its frame, from 1.
    void onFrameClick(const Button& button);
    void backToOverview();
    void backToMap();

private:
    void reFreshUI(const GetMarkStarListBackMessage& message);
    void addPlate(std::size_t frame);
    /// Nothing when the frame tapped last is empty.
    [[nodiscard]] std::optional<StarPlace> chosenPlace() const;
    void arrive(const Shared<StarRecord>& star);

    /// One beacon for each filled frame.
    std::vector<WireMarkStar> sandTab_;
    std::size_t chosen_ = 0;
    StarJump jump_;
};

}  // namespace qf
