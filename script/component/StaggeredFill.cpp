#include "script/component/StaggeredFill.h"

namespace qf {
namespace {

constexpr int kFillTag = 3001;

}  // namespace

void fillStaggered(ScrollView& list, std::size_t count, const Callback<void(std::size_t)>& addRow,
                   double interval) {
    stopFilling(list);
    if (count == 0) return;
    if (count > 1) {
        // Started before the first row is added, so that this row too can end the fill.
        auto addNext = [&list, count, addRow, next = std::size_t{1}](double) mutable {
            const std::size_t index = next++;
            if (next == count) stopFilling(list);
            addRow(index);
        };
        list.content().run(act::every(interval, std::move(addNext)), kFillTag);
    }
    addRow(0);
}

bool isFilling(const ScrollView& list) {
    return list.content().hasAction(kFillTag);
}

void stopFilling(ScrollView& list) {
    list.content().stopActions(kFillTag);
}

}  // namespace qf
