#pragma once

namespace qf {

/// Builds the login or the game scene anew at the screen's new size, as if the game had started in that
/// shape. The screens that were open close, and the city or the login comes back with its data. The other
/// scenes last only moments, and keep the size that they have.
void layOutAgain();

}  // namespace qf
