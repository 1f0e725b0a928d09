#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Shared.h"

namespace qf {

/// A snapshot of a store's list, which later messages neither grow nor shrink.
template <class Record>
using Records = std::vector<Shared<Record>>;

/// A store's records by id. Look-ups take constant time, and lists come in ascending order of id.
template <class Id, class Record>
class RecordTable {
public:
    /// Null when there is none.
    [[nodiscard]] Shared<Record> find(Id id) const { return lookUp(id); }

    /// The record for changing in place, so that its holders see the change. Null when there is none.
    [[nodiscard]] std::shared_ptr<Record> edit(Id id) { return lookUp(id); }

    /// Like edit, but adds a blank record when there is none.
    std::shared_ptr<Record> obtain(Id id) {
        if (auto record = lookUp(id)) return record;
        return replace(id, {});
    }

    /// Stores a new record. Holders of an earlier one keep that.
    std::shared_ptr<Record> replace(Id id, Record record) {
        const auto [entry, added] =
            records_.insert_or_assign(id, std::make_shared<Record>(std::move(record)));
        if (added) ids_.insert(std::ranges::lower_bound(ids_, id), id);
        return entry->second;
    }

    void erase(Id id) {
        if (records_.erase(id) > 0) ids_.erase(std::ranges::lower_bound(ids_, id));
    }

    void clear() { *this = {}; }

    [[nodiscard]] bool empty() const { return ids_.empty(); }
    [[nodiscard]] std::size_t size() const { return ids_.size(); }

    [[nodiscard]] Records<Record> all() const {
        return where([](const Record&) { return true; });
    }

    template <class Test>
    [[nodiscard]] Records<Record> where(Test test) const {
        Records<Record> found;
        for (const Id id : ids_) {
            if (const auto& record = records_.at(id); test(std::as_const(*record))) found.push_back(record);
        }
        return found;
    }

    /// The record of the lowest id that passes `test`, or null.
    template <class Test>
    [[nodiscard]] Shared<Record> first(Test test) const {
        const auto id =
            std::ranges::find_if(ids_, [&](Id each) { return test(std::as_const(*records_.at(each))); });
        return id == ids_.end() ? nullptr : lookUp(*id);
    }

private:
    [[nodiscard]] std::shared_ptr<Record> lookUp(Id id) const {
        const auto entry = records_.find(id);
        return entry == records_.end() ? nullptr : entry->second;
    }

    std::unordered_map<Id, std::shared_ptr<Record>> records_;
    std::vector<Id> ids_;
};

/// The map's value for `key`, or an empty one, without adding it.
template <class Map>
[[nodiscard]] const typename Map::mapped_type& valueOrEmpty(const Map& map,
                                                            const typename Map::key_type& key) {
    static const typename Map::mapped_type kEmpty{};
    const auto entry = map.find(key);
    return entry == map.end() ? kEmpty : entry->second;
}

}  // namespace qf
