/*
 * Keeps a bounded set of missing content and logs each entry when it is first added.
 */
#include "platform/core/MissingContent.h"

#include <utility>

#include "platform/core/Log.h"

namespace qf {

void MissingContent::report(std::string_view kind, std::string_view name) {
    if (entries_.size() >= kMostEntries) {
        // The exchange gives the old flag, so this line is logged once.
        if (!std::exchange(full_, true)) log::warning("more content is missing; it is no longer logged");
        return;
    }
    const auto [entry, isNew] = entries_.insert(fmt::format("{} {}", kind, name));
    if (isNew) log::warning("missing {}", *entry);
}

}  // namespace qf
