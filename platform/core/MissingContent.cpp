#include "platform/core/MissingContent.h"

#include "platform/core/Log.h"

namespace qf {

void MissingContent::report(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = entries_.insert(fmt::format("{} {}", kind, name));
    if (isNew) log::warning("missing {}", *entry);
}

}  // namespace qf
