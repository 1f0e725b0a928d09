#pragma once

#include <string>
#include <string_view>

// How every screen writes an alliance's tag: in square brackets, before the name that it goes with.
namespace qf {

/// "[ASH]"; nothing for no tag.
[[nodiscard]] inline std::string allianceTag(std::string_view tag) {
    return tag.empty() ? std::string{} : "[" + std::string{tag} + "]";
}

/// "[ASH]Sable Kesh"; the name alone for no tag.
[[nodiscard]] inline std::string taggedName(std::string_view tag, std::string_view name) {
    return allianceTag(tag) + std::string{name};
}

}  // namespace qf
