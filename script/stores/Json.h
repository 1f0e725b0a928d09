#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/network/Long.h"

namespace qf {

/// Reads the JSON that messages carry, on its way into a struct.
///
/// Nothing fails: broken text, text that nests deeper than kMostJsonDepth, a missing key and a value of the
/// wrong kind all read as absent. Numbers are taken from texts too, because the server quotes some of them.
///
///     const Json json = Json::parse(message.param);
///     param.newLv = json["newLv"].integer();
class Json {
public:
    [[nodiscard]] static Json parse(std::string_view text);

    /// The value of the object's member at `position` (from 0) in the order in which the text writes them: a
    /// string without its quotes, anything else as written. Nothing when the text is no object or has fewer.
    [[nodiscard]] static std::optional<std::string> memberTextAt(std::string_view text, std::size_t position);

    /// False for an absent value and for null.
    [[nodiscard]] bool present() const;

    /// Present and not `false`.
    [[nodiscard]] bool isSet() const;

    [[nodiscard]] Json operator[](std::string_view key) const;

    /// The elements of an array.
    [[nodiscard]] std::vector<Json> elements() const;

    /// The members of an object, in the order of their keys.
    [[nodiscard]] std::vector<std::pair<std::string, Json>> members() const;

    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] std::optional<int> integer() const;

    /// An identifier, amount or time, exact over the whole range and in either of its text forms. A number
    /// beyond a long's range, and one with a fraction or too large for a double to hold exactly, is none.
    [[nodiscard]] std::optional<Long> longValue() const;

    /// A string, or the digits of a number.
    [[nodiscard]] std::optional<std::string> text() const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

    /// Points at one value and keeps its whole document alive. Untyped, to keep the parser out of this
    /// header.
    std::shared_ptr<const void> value_;
};

}  // namespace qf
