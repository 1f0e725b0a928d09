#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>
#include <unordered_map>

#include "platform/core/Owner.h"
#include "script/network/Signal.h"

namespace qf {

/// Names one registration. Later registrations have greater ids.
enum class SlotId : std::uint64_t { None };

/// Stands for a handler that was not given.
struct NoHandler {};

/// Whether a request's answer still matters once its asker has asked the same again: `Latest` drops the
/// answers to the earlier ones, as for look-ups that each keystroke makes anew.
enum class Asking { Each, Latest };

/// Carries every decoded message, store change and tutorial report to whoever listens.
///
/// A slot is a member function or a lambda that takes `const Data&`, or nothing. It is dropped with its
/// target. Slots run oldest first; one removed during an emit is not called, and one added during an emit
/// waits for the next.
class EventBus {
public:
    /// Adding the same member function for the same target again changes nothing.
    template <class Target, class Data, class Slot>
    SlotId addSlot2Signal(Target* target, Signal<Data> signal, Slot slot) {
        return add(signal.id, registration<Data>(target, std::move(slot), Repeat::Always));
    }

    /// Like addSlot2Signal, for a slot that comes off just before its first call.
    template <class Target, class Data, class Slot>
    SlotId addOneTimeSlot(Target* target, Signal<Data> signal, Slot slot) {
        return add(signal.id, registration<Data>(target, std::move(slot), Repeat::Once));
    }

    /// A one-time slot that waits for the first emit whose data `accepts` takes, such as the answer to one
    /// request among the results of many. An emit is taken by one such slot only, the oldest, so that each of
    /// two requests of one kind gets its own answer; registering the same member function again adds a slot.
    template <class Target, class Data, class Accepts, class Slot>
    SlotId addAnswerSlot(Target* target, Signal<Data> signal, Accepts accepts, Slot slot) {
        Registration added = registration<Data>(target, std::move(slot), Repeat::Once);
        added.method = {};
        added.accepts = [accepts = std::move(accepts)](const void* data) {
            return static_cast<bool>(accepts(*static_cast<const Data*>(data)));
        };
        return add(signal.id, std::move(added));
    }

    template <class Data, class Method>
    void removeSlotFromSignal(const Owner* target, Signal<Data> signal, Method slot) {
        static_assert(std::is_member_function_pointer_v<Method>, "remove a lambda by its SlotId");
        remove(signal.id, target, identify(slot));
    }

    template <class Data>
    void removeSlotFromSignal(Signal<Data> signal, SlotId slot) {
        remove(signal.id, slot);
    }

    /// The same, by the signal's number.
    void removeSlot(int signal, SlotId slot) { remove(signal, slot); }

    /// How many slots the signal has at present, for tools that ask what listens to what.
    [[nodiscard]] std::size_t slotCount(int signal) const;

    /// The id that the next registration will get.
    [[nodiscard]] SlotId nextSlotId() const { return SlotId{lastSlotId_ + 1}; }

    /// Removes the target's registrations from `first` up to but not including `last`, on every signal.
    void removeSlotsOf(const Owner* target, SlotId first, SlotId last);

    /// Calls the signal's slots. Returns false only when it has never had one. Allocates nothing.
    template <class Data>
    bool emit(Signal<Data> signal, const std::type_identity_t<Data>& data) {
        return dispatch(signal.id, &data);
    }

    bool emit(Signal<> signal) { return emit(signal, NoData{}); }

    /// The bytes of a pointer to a member function; all zero for a lambda.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Slot>
    static MethodKey methodKey(const Slot& slot) {
        return identify(slot);
    }

private:
    enum class Repeat { Always, Once };

    struct Registration {
        const Owner* target = nullptr;
        MethodKey method{};
        Repeat repeat = Repeat::Always;
        Callback<void(const void*)> call;
        /// Empty for a slot that takes every emit.
        std::function<bool(const void*)> accepts;
        SlotId id = SlotId::None;
        bool removed = false;

        [[nodiscard]] bool active() const { return !removed && call.alive(); }
    };

    struct SlotList {
        std::deque<Registration> slots;
        int runningEmits = 0;

        void dropInactive();
    };

    template <class Slot>
    static MethodKey identify([[maybe_unused]] const Slot& slot) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Slot>) {
            static_assert(sizeof slot <= sizeof key);
            std::memcpy(key.data(), &slot, sizeof slot);
        }
        return key;
    }

    template <class Data, class Target, class Slot>
    static Registration registration(Target* target, Slot slot, Repeat repeat) {
        const MethodKey method = identify(slot);
        auto call = [target, slot = std::move(slot)](const void* data) mutable {
            callAsDeclared(target, slot, *static_cast<const Data*>(data));
        };
        return {target, method, repeat, {target, std::move(call)}, {}};
    }

    SlotId add(int signal, Registration added);
    void remove(int signal, const Owner* target, const MethodKey& method);
    void remove(int signal, SlotId id);
    bool dispatch(int signal, const void* data);

    std::unordered_map<int, SlotList> signalSlotTable_;
    std::uint64_t lastSlotId_ = 0;
};

/// The game's bus, for the floors below the screens; the screens reach the same bus as `l_framework`.
inline EventBus* l_bus = nullptr;

}  // namespace qf
