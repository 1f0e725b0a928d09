#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

namespace qf::drive {

/// The rest of a script's line, taken from left to right. Asking for what is not there fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool empty() const { return rest_.empty(); }

    /// Up to the next space that is not between double quotes.
    std::string_view word();
    double number();
    double numberOr(double fallback) { return empty() ? fallback : number(); }
    int integer();
    Vec2 point();
    /// All that is left, as written.
    std::string_view rest();
    /// All that is left, without the double quotes around it, and with "\n" as a line break.
    std::string text();

    /// Fails if anything is left.
    void finish() const;

private:
    std::string_view rest_;
};

/// Where `wanted` first stands outside double quotes, or the text's size.
[[nodiscard]] std::size_t findUnquoted(std::string_view text, char wanted);
/// Nothing unless the text stands between double quotes.
[[nodiscard]] std::optional<std::string_view> unquoted(std::string_view text);
/// From "640x960".
[[nodiscard]] Size parseSize(std::string_view text);

}  // namespace qf::drive
