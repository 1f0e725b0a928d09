#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>

#include "tools/wire/Json.h"

namespace qf {

/// Saved state may also hold flags and enumerators, which are kept as numbers.
template <class Value>
requires std::is_enum_v<Value> || std::same_as<Value, bool>
struct Field<Value> {
    static void write(FieldWriter& out, std::string_view name, Value value) {
        out.write(name, static_cast<int>(value));
    }

    static void read(FieldReader& in, std::string_view name, Value& value) {
        int number = static_cast<int>(value);
        in.read(name, number);
        value = static_cast<Value>(number);
    }
};

}  // namespace qf

namespace qf::sandbox {

/// One feature's share of a player's state: a record that is saved under its `kKey`.
///
/// A slice that was never saved is seeded on its first use, by its `seedNew(Player&)` and then, for a
/// veteran, by its `seedVeteran(Player&)`. Both are optional. They may use other slices, and push nothing.
template <class State>
concept Slice = HasFields<State> && std::convertible_to<decltype(State::kKey), std::string_view>;

/// The first record whose `member` equals `value`, or null.
template <class Records, class Member, class Value>
[[nodiscard]] auto* findBy(Records& records, Member member, const Value& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == std::ranges::end(records) ? nullptr : &*found;
}

/// Copies of the records whose `member` equals `value`.
template <class Record, class Member, class Value>
[[nodiscard]] std::vector<Record> selectBy(std::vector<Record> records, Member member, const Value& value) {
    std::erase_if(records, [&](const Record& record) { return record.*member != value; });
    return records;
}

}  // namespace qf::sandbox
