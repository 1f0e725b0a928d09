#pragma once

#include "platform/core/Owner.h"
#include "script/network/BusyOverlay.h"

namespace qf {

class Node;

/// The busy overlay: an unseen shield over the screens, with a spinner once the wait is noticeable. It keeps
/// no count, so the first removeLoading takes it down for everyone.
class LoadingView final : public BusyOverlay {
public:
    /// Does nothing in a scene without a loading layer.
    void addLoading() override;
    void removeLoading() override;

    [[nodiscard]] bool shown() const { return static_cast<bool>(overlay_); }

private:
    Weak<Node> overlay_;
};

inline LoadingView* l_loadingView = nullptr;

}  // namespace qf
