#pragma once

#include "platform/core/Owner.h"

namespace qf {

class Node;

/// Loads the merge effect's file ahead, so that the first merge starts without a pause. A screen that may
/// merge calls it when it is built.
void preloadSynthesis();

/// Plays the merge of lower materials into one over `host`, centred on it: a light runs down, then one runs
/// up and bursts. When the second has ended the effect is removed and `onDone` is called, once. The effect is
/// a child of `host` and ends with it, and `onDone` is dropped with its owner, so a host that closes early
/// hears nothing. Merges that overlap each play their own.
void playSynthesis(Node& host, Callback<void()> onDone);

}  // namespace qf
