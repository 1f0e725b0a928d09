#pragma once

#include "script/quillfen/world/control/GalaxyAreaControl.h"

namespace qf {

/// The overview of the ten regions, which stands between the two home bars.
class GalaxyAreaLogic final : public Logic<GalaxyAreaControl> {
public:
    /// Opens it anew, and the bars above it, the top one without its queues.
    static void open();

    void setView() override;
    void requestMsg() override;
    void updateView() override;
    void removeSlot() override;
    void onScreenResized() override;

private:
    void placeChart();
};

}  // namespace qf
