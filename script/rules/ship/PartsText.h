#pragma once

#include <string_view>
#include <vector>

// The parts of a design as its text lists them, "part=count|part=count".
namespace qf {

struct PartCount {
    int partId = 0;
    double count = 0;
};

/// Reads "part=count|part=count". Skips an entry without "=" or whose part is no number; a count that is no
/// number is 0.
[[nodiscard]] std::vector<PartCount> readPartsText(std::string_view parts);

}  // namespace qf
