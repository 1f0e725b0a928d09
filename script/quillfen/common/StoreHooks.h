#pragma once

namespace qf {

class Owner;

/// Lets the stores offer the player a screen: a recharge when diamonds fall short, a speed-up for a busy
/// queue, the world map, the ship designer and the seven-day gifts.
void installStoreHooks(Owner& owner);

}  // namespace qf
