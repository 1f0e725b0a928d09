#pragma once

#include <vector>

#include "script/quillfen/target/control/Target_SingleControl.h"

namespace qf {

/// The personal target: the player's points on the bar of its stages, the time until it starts over, its
/// missions and its stage rewards. It only shows.
class Target_SingleLogic final : public Logic<Target_SingleControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

private:
    void updateTarget();

    std::vector<int> stages_;
    int top_ = 0;
    bool shown_ = false;
    Timer countdown_;
};

}  // namespace qf
