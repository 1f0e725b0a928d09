#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Owner.h"

namespace qf {

class Armature;
class Node;

/// How one button of a star's panel unfolds: a frame of the effect turns towards it from the star, and once
/// that is done the button and its backing show, with a burst of the button's own movement.
struct RevealStep {
    Node* button = nullptr;
    Node* backing = nullptr;
    double rotation = 0;
    std::string_view movement;
};

/// The star's picture with its base, and the reveals of the buttons around it. Everything it starts lives on
/// the star's node and stops with the panel.
class StarReveal {
public:
    /// `effect` names the armature, such as "tansuoxingqiu-texiao".
    StarReveal(Owner& owner, Node& star, std::string effect);

    /// The base rises once and then turns for as long as the panel is open.
    void startBase();

    /// `stillWanted` is asked when the frame is done; without it the button always shows. `dress` may change
    /// the button's armature before it plays.
    void reveal(const RevealStep& step, std::function<bool()> stillWanted = {},
                std::function<void(Armature&)> dress = {});

private:
    Owner* owner_;
    Node* star_;
    std::string effect_;
};

}  // namespace qf
