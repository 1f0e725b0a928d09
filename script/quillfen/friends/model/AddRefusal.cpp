/*
 * Chooses between two families of texts for a refused add: four named results use one prefix, and
 * every other refusal uses the general one.
 */
#include "script/quillfen/friends/model/AddRefusal.h"

#include "script/base/enum/Enum_Social.h"
#include "script/quillfen/dialogs/Refusals.h"

namespace qf {

void toastAddRefusal(const Refusal& refusal) {
    using enum AddFriendResult;
    const bool ownText = refusal.is(UnknownName) || refusal.is(AlreadyListed) || refusal.is(ListFull) ||
                         refusal.is(BlockedByThem);
    toastRefusal(ownText ? "GC_ADDFRIEND_RESULT_" : "CG_ADDFRIEND_", refusal);
}

}  // namespace qf
