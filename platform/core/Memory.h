#pragma once

namespace qf {

/// Hands back to the system the pages that the allocator keeps free. A burst of reading and decoding, or
/// textures let go, leaves many of them, which the allocator would otherwise hold for good.
void giveBackFreeMemory();

/// The same on a thread of its own, so that no frame waits for it: the call returns at once. Calls made while
/// one is being served are served together by one more, once it ends.
void giveBackFreeMemorySoon();

}  // namespace qf
