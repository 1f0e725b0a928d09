#pragma once

#include "platform/core/Owner.h"
#include "script/framework/PanelStack.h"
#include "script/network/EventBus.h"

namespace qf {

class Screens;

/// The two things that every screen talks to, the event bus and the panel stack, and a way to the screen
/// manager.
class Framework : public EventBus, public PanelStack {
public:
    /// Null while no screen manager is there, when nothing is open either.
    [[nodiscard]] Screens* screens() const { return screens_; }
    /// The screen manager lends itself from its construction to its destruction.
    void setScreens(Screens* screens) { screens_ = screens; }

    /// Whether the maps hold still under the player's fingers, as while the tutorial shows the way. The
    /// tutorial says so while it lives.
    [[nodiscard]] bool mapsHeld() const { return mapsHeld_(); }
    void holdMapsWhile(Callback<bool()> held) { mapsHeld_ = std::move(held); }

private:
    Screens* screens_ = nullptr;
    Callback<bool()> mapsHeld_;
};

inline Framework* l_framework = nullptr;

}  // namespace qf
