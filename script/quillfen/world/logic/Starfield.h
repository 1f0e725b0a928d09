#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace qf {

/// Faint stars that fill its clipping parent, and drift more slowly than the map so that they seem far
/// behind.
class Starfield final : public Node {
public:
    /// `viewCenter` gives the point of the map that is in the middle of the view.
    explicit Starfield(std::function<Vec2()> viewCenter) : viewCenter_(std::move(viewCenter)) {}

private:
    void draw(DrawList& list, const DrawState& state) override;

    std::function<Vec2()> viewCenter_;
};

}  // namespace qf
