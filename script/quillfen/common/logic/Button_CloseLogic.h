#pragma once

#include "script/quillfen/common/control/Button_CloseControl.h"

namespace qf {

class Armature;

/// The glow on a button while it is held. Despite its name, it closes nothing.
class Button_CloseLogic final : public PartLogic<Button_CloseControl> {
public:
    void addCallBack() override;
    void updateView() override;

    /// The special kind glows while it rests too, to say that there is something to claim.
    void setEffectByType(bool special);

private:
    void onTouch(const Touch& touch);
    void onMovementCompleted(std::string_view movement);
    void rest();

    Armature* armature_ = nullptr;
    bool special_ = false;
};

}  // namespace qf
