#pragma once

#include "script/quillfen/world/StarJump.h"
#include "script/quillfen/world/control/CoordinateControl.h"

namespace qf {

/// The dialog in which the player types where to go. It may start with the place of a star.
class CoordinateLogic final : public Logic<CoordinateControl, Shared<StarRecord>> {
public:
    CoordinateLogic();

    void setView() override;
    void updateView(const Shared<StarRecord>& star) override;

    void onButton_TJClick();

private:
    /// Tells the player when the fields hold no place.
    [[nodiscard]] std::optional<StarPlace> typedPlace() const;
    void arrive(const Shared<StarRecord>& star);

    StarJump jump_;
};

}  // namespace qf
