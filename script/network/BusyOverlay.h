#pragma once

namespace qf {

/// What the player sees while the client waits for the server. There is one, and it keeps no count.
class BusyOverlay {
public:
    virtual ~BusyOverlay() = default;

    virtual void addLoading() = 0;
    virtual void removeLoading() = 0;
};

}  // namespace qf
