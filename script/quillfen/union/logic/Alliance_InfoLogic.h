#pragma once

#include "script/quillfen/union/control/Alliance_InfoControl.h"

namespace qf {

/// The alliance's header. It shows whatever the alliance store holds, and follows it while its host is in the
/// scene.
class Alliance_InfoLogic final : public PartLogic<Alliance_InfoControl> {
public:
    void addSlot() override;
    void updateView() override { draw(); }

    void onButton_1Click();

private:
    void draw();
};

}  // namespace qf
