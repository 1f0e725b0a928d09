#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qf {

/// Which files a version has: records of a path, "@" and an MD5 digest, separated by carriage returns.
struct UpdateList {
    std::map<std::string, std::string> digests;
    /// How many records were left out because their path could lead anywhere.
    int refused = 0;

    [[nodiscard]] static UpdateList parse(std::string_view text);
    [[nodiscard]] std::string text() const;
};

}  // namespace qf
