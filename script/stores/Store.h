#pragma once

#include "platform/core/Owner.h"
#include "script/network/EventBus.h"

namespace qf {

/// Holds one area of what the server has told us about the player.
///
/// A store registers its slots when it is built, before any screen exists, so a screen's slot for the same
/// message finds it up to date. It reaches other stores through `l_profile`, but never while it is being
/// built. Messages may come in any order, and every getter answers on an empty store.
class Store : public Owner {
public:
    virtual ~Store() = default;

    /// Forgets the account. Sends and emits nothing.
    virtual void clear() = 0;

protected:
    template <class Data, class Derived, class... Args>
    void listen(Signal<Data> signal, void (Derived::*slot)(Args...)) {
        l_bus->addSlot2Signal(static_cast<Derived*>(this), signal, slot);
    }
};

}  // namespace qf
