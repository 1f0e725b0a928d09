#pragma once

#include "platform/widget/ScrollView.h"

namespace qf {

inline constexpr double kFillInterval = 1.0 / 30;

/// Calls `addRow` with 0 at once, and with each further index below `count` after another `interval`, so that
/// a long list never builds in one frame. Emptying the list, or filling it anew, drops the rest.
void fillStaggered(ScrollView& list, std::size_t count, const Callback<void(std::size_t)>& addRow,
                   double interval = kFillInterval);

/// The same over records, which the fill keeps until it ends:
///
///     fillStaggered(list, mails, {this, &MailLogic::addRow});
template <class Record>
void fillStaggered(ScrollView& list, std::vector<Record> records,
                   std::type_identity_t<Callback<void(const Record&)>> addRow,
                   double interval = kFillInterval) {
    const std::size_t count = records.size();
    auto addAt = [records = std::move(records), addRow = std::move(addRow)](std::size_t index) {
        addRow(records[index]);
    };
    fillStaggered(list, count, {&list, std::move(addAt)}, interval);
}

/// Whether rows are still to come.
[[nodiscard]] bool isFilling(const ScrollView& list);
void stopFilling(ScrollView& list);

}  // namespace qf
