#pragma once

namespace qf {

/// What the game does when the window changes shape, once the scenes have moved and grown what their layouts
/// let grow: a main panel's height is measured again, and the open screens are fitted to the new shape. The
/// same screens stay open, as the player left them, and the next tap goes where it would at the new size.
void layOutAgain();

}  // namespace qf
