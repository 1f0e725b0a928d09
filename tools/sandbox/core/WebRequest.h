#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qf::sandbox {

/// An HTTP GET, decoded.
struct WebRequest {
    /// `target` is the path and the query, as they stand in the address.
    explicit WebRequest(std::string_view target);

    /// Empty when the query lacks the key.
    [[nodiscard]] std::string param(const std::string& key) const;

    std::string path;
    std::map<std::string, std::string> query;
};

/// The body of the answer; nothing stands for kHttpNotFound.
using WebAnswer = std::optional<std::string>;
inline constexpr int kHttpNotFound = 404;

}  // namespace qf::sandbox
