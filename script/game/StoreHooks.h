#pragma once

namespace qf {

class Owner;

/// Lets the stores offer the player a screen: a recharge when diamonds fall short, a speed-up for a busy
/// queue, the world map, the ship designer and the seven-day gifts; and tells the player of a request too
/// long to send.
void installStoreHooks(Owner& owner);

}  // namespace qf
