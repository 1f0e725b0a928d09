#include "script/network/Long.h"

#include <charconv>

#include <fmt/core.h>

namespace qf {
namespace {

constexpr std::size_t kHexDigits = 16;

template <class Integer>
std::optional<Long> parseWhole(std::string_view text, int base) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return static_cast<Long>(value);
}

}  // namespace

std::string longText(Long value) {
    if (value >= 0 && value < kFirstOpaqueLong) return std::to_string(value);
    return fmt::format("{:016X}", static_cast<std::uint64_t>(value));
}

std::optional<Long> toLong(std::string_view text) {
    const auto decimal = parseWhole<Long>(text, 10);
    if (text.size() != kHexDigits) return decimal;
    if (decimal && *decimal < kFirstOpaqueLong && text.front() != '0') return decimal;
    return parseWhole<std::uint64_t>(text, 16);
}

}  // namespace qf
