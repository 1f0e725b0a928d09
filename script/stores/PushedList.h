#pragma once

#include <optional>
#include <utility>

#include "script/stores/RecordTable.h"

namespace qf {

/// A list that is asked for on first use, but that pushed entries may have started before then.
template <class Record>
struct PushedList {
    /// Whether to ask the server now: always while there is no list, and once for one that only pushes made.
    [[nodiscard]] bool takeTurnToAsk() { return !std::exchange(asked, true) || !records; }

    void append(Shared<Record> record) {
        if (!records) records.emplace();
        records->push_back(std::move(record));
    }

    /// Replaces the list by copies of `entries`.
    void assign(const auto& entries) {
        records.emplace();
        for (const Record& entry : entries) {
            records->push_back(std::make_shared<Record>(entry));
        }
    }

    [[nodiscard]] Records<Record> all() const { return records.value_or(Records<Record>{}); }

    std::optional<Records<Record>> records;
    bool asked = false;
};

}  // namespace qf
