#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "script/network/Fields.h"

// Any record with WIRE_FIELDS as a JSON object. A `Long` is an exact integer and a vector is a list.
namespace qf::wire {

/// How a `Long` with its top bit set is spelled. Either form reads a negative number as the client writes it,
/// and a number beyond the form's range is refused.
enum class LongForm {
    /// From -2^63 to 2^63 - 1.
    Signed,
    /// As on the wire: from 0 to 2^64 - 1, which is written for a negative number too.
    Unsigned,
};

/// What a JSON object may hold beside the fields that are read.
enum class Members {
    /// Anything, which is ignored: a record saved by another version.
    Any,
    /// Nothing: a member that no field reads is refused, as a misspelt field would be.
    OnlyFields,
};

using FieldSource = std::function<void(FieldWriter&)>;
using FieldTarget = std::function<void(FieldReader&)>;

/// Members keep their order. Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string writeJson(const FieldSource& source, LongForm longs = LongForm::Signed);

/// A missing member keeps its value, and an unknown one is ignored or refused as `members` says. Returns what
/// is wrong, if anything is; a wrong member of a record is named with the record's fields.
[[nodiscard]] std::optional<std::string> readJson(std::string_view text, const FieldTarget& target,
                                                  LongForm longs = LongForm::Signed,
                                                  Members members = Members::Any);

/// The JSON text of a record, or of a vector of records.
template <class Value>
[[nodiscard]] std::string toJson(const Value& value) {
    return writeJson([&](FieldWriter& out) { Field<Value>::write(out, {}, value); });
}

/// Nothing when the text is no JSON, or a member has the wrong type.
template <class Value>
[[nodiscard]] std::optional<Value> fromJson(std::string_view text) {
    Value value{};
    if (readJson(text, [&](FieldReader& in) { Field<Value>::read(in, {}, value); })) return std::nullopt;
    return value;
}

}  // namespace qf::wire
