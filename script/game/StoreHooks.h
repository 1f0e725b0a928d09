#pragma once

namespace qf {

class Framework;
class GuideModel;
class Owner;

/// Lets the stores offer the player a screen: a recharge when diamonds fall short, a speed-up for a busy
/// queue, the world map, the ship designer and the seven-day gifts; and tells the player of a request too
/// long to send.
void installStoreHooks(Owner& owner);

/// Lets the tutorial hear each screen open, show and close, and hold the maps still while a step runs, for as
/// long as the tutorial lives. Once for each tutorial: each call adds its hearing.
void letGuideFollowScreens(Framework& framework, GuideModel& guide);

}  // namespace qf
