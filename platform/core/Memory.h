#pragma once

namespace qf {

/// Hands back to the system the pages that the allocator keeps free. A burst of reading and decoding, or
/// textures let go, leaves many of them, which the allocator would otherwise hold for good.
void giveBackFreeMemory();

}  // namespace qf
