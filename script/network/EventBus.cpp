/*
 * Keeps the slots of each signal in the order of their registration and calls them on an emit,
 * while letting a slot add, remove or emit in the middle of a call. Removal only marks a slot.
 * dropInactive() later erases the marked slots and those whose target is gone, and it is tried on
 * each add() and at the end of each dispatch().
 */
#include "script/network/EventBus.h"

#include <algorithm>

#include "platform/core/ScopeExit.h"

namespace qf {

void EventBus::SlotList::dropInactive() {
    // A running dispatch() holds an index and a reference into slots, and erasing would upset
    // both. Emits can nest, hence a count and not a flag.
    if (runningEmits == 0) std::erase_if(slots, [](const Registration& slot) { return !slot.active(); });
}

SlotId EventBus::add(int signal, Registration added) {
    SlotList& list = signalSlotTable_[signal];
    list.dropInactive();
    // A lambda has an all-zero key, so two lambdas of one target are never taken for the same
    // slot.
    if (added.method != MethodKey{}) {
        for (const Registration& slot : list.slots) {
            if (slot.active() && slot.target == added.target && slot.method == added.method) return slot.id;
        }
    }
    added.id = SlotId{++lastSlotId_};
    // Adding at the end of a deque leaves references to its elements valid, so a slot may register
    // another on the same signal while it is being called.
    return list.slots.emplace_back(std::move(added)).id;
}

std::size_t EventBus::slotCount(int signal) const {
    const auto found = signalSlotTable_.find(signal);
    if (found == signalSlotTable_.end()) return 0;
    return static_cast<std::size_t>(std::ranges::count_if(found->second.slots, &Registration::active));
}

void EventBus::remove(int signal, const Owner* target, const MethodKey& method) {
    const auto found = signalSlotTable_.find(signal);
    if (found == signalSlotTable_.end()) return;
    for (Registration& slot : found->second.slots) {
        slot.removed |= slot.target == target && slot.method == method;
    }
}

void EventBus::remove(int signal, SlotId id) {
    const auto found = signalSlotTable_.find(signal);
    if (found == signalSlotTable_.end()) return;
    for (Registration& slot : found->second.slots) {
        slot.removed |= slot.id == id;
    }
}

void EventBus::removeSlotsOf(const Owner* target, SlotId first, SlotId last) {
    // The range is half open: with first 5 and last 8, the ids 5, 6 and 7 go.
    if (first >= last) return;
    for (auto& [signal, list] : signalSlotTable_) {
        for (Registration& slot : list.slots) {
            slot.removed |= slot.target == target && slot.id >= first && slot.id < last;
        }
    }
}

bool EventBus::dispatch(int signal, const void* data) {
    const auto found = signalSlotTable_.find(signal);
    if (found == signalSlotTable_.end()) return false;

    SlotList& list = found->second;
    ++list.runningEmits;
    const ScopeExit finish{[&list] {
        --list.runningEmits;
        list.dropInactive();
    }};
    // Indexed, because a slot may add others, which wait for the next emit.
    // NOLINTNEXTLINE(modernize-loop-convert)
    // One emit answers one request: of the answer slots that would take it, the oldest does.
    bool answered = false;
    // The count is taken once, so slots added during this emit lie beyond it. None can vanish
    // below it, because runningEmits holds off the erasing.
    for (std::size_t i = 0, count = list.slots.size(); i < count; ++i) {
        Registration& slot = list.slots[i];
        if (!slot.active()) continue;
        // Once one answer slot has taken the emit, the others are passed over without being asked;
        // slots with no accepts are still called.
        if (slot.accepts && (answered || !slot.accepts(data))) continue;
        answered |= static_cast<bool>(slot.accepts);
        // Marked before the call, so that a one-time slot which emits the same signal again is not
        // called a second time.
        slot.removed = slot.repeat == Repeat::Once;
        slot.call(data);
    }
    return true;
}

}  // namespace qf
