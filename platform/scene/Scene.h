#pragma once

#include "platform/scene/Node.h"

namespace qf {

/// The root of what is on screen; as large as the screen.
class Scene : public Node {
public:
    Scene();

    [[nodiscard]] std::string_view kind() const override { return "scene"; }

    /// The phone's back key, or Escape on a desktop.
    virtual void onBackKey() {}
};

}  // namespace qf
