/*
 * Exercises the signal bus: registration per target, emits to signals that share a number, changes
 * made while an emit runs, and the allocations an emit costs. Each test builds its own bus, so no
 * registration carries over to the next one. Slots either add to a `Listener` total or write to
 * captured locals, and the expected totals and strings show which slots ran and in what order.
 */
#include <gtest/gtest.h>

#include "script/network/EventBus.h"
#include "script/network/MessageType.h"
#include "tests/support/Allocations.h"

namespace qf {
namespace {

constexpr Signal<int> kCount{1_bus};
constexpr Signal<> kPing{2_bus};

struct Listener : Owner {
    void add(int amount) { total += amount; }
    int total = 0;
};

TEST(EventBus, OneMemberSlotIsRegisteredOncePerTarget) {
    EventBus bus;
    Listener first;
    Listener second;
    EXPECT_FALSE(bus.emit(kCount, 1));

    // The same target and member registered twice count as one slot, so emitting 2 leaves
    // `first.total` at 2, not 4.
    bus.addSlot2Signal(&first, kCount, &Listener::add);
    bus.addSlot2Signal(&first, kCount, &Listener::add);
    bus.addSlot2Signal(&second, kCount, &Listener::add);
    bus.emit(kCount, 2);
    bus.removeSlotFromSignal(&first, kCount, &Listener::add);
    bus.emit(kCount, 10);
    bus.removeSlotFromSignal(&second, kCount, &Listener::add);

    // Still true with both slots removed, whereas the same signal gave false before the first
    // registration.
    EXPECT_TRUE(bus.emit(kCount, 100));
    EXPECT_EQ(first.total, 2);
    EXPECT_EQ(second.total, 12);
}

TEST(EventBus, ANamedSignalIsNeverHeardAsTheMessageOfItsNumber) {
    // The alliance's store signals once sat on the numbers of the family's next messages.
    constexpr Reply<int> kReply{11991_bus};
    constexpr Signal<> kNamed{11991_bus};
    EventBus bus;
    Listener listener;
    int pings = 0;
    bus.addSlot2Signal(&listener, kReply, &Listener::add);
    bus.addSlot2Signal(&listener, kNamed, [&pings] { ++pings; });

    bus.emit(kNamed);
    bus.emit(kReply, 5);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(listener.total, 5);
}

TEST(EventBus, ChangesDuringAnEmitApplyToRemovalsAtOnceAndToAdditionsLater) {
    EventBus bus;
    Owner owner;
    std::string calls;
    SlotId victim{};
    // The first emit runs a, which removes x before its turn and adds n too late for this round,
    // then b. The one-time a is then gone, so the second emit runs b and n.
    bus.addOneTimeSlot(&owner, kPing, [&] {
        calls += 'a';
        bus.removeSlotFromSignal(kPing, victim);
        bus.addSlot2Signal(&owner, kPing, [&] { calls += 'n'; });
    });
    victim = bus.addSlot2Signal(&owner, kPing, [&] { calls += 'x'; });
    bus.addSlot2Signal(&owner, kPing, [&] { calls += 'b'; });

    bus.emit(kPing);
    bus.emit(kPing);
    EXPECT_EQ(calls, "abbn");
}

TEST(EventBus, SurvivesNestedEmitsAndTargetsDestroyedOnTheWay) {
    EventBus bus;
    Owner owner;
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    // This slot runs before the one of `doomed`, so the target dies while the outer emit still has
    // it ahead. The survivor gets 10 from the nested emit and 1 from the outer.
    bus.addOneTimeSlot(&owner, kCount, [&] {
        doomed.reset();
        bus.emit(kCount, 10);
    });
    bus.addSlot2Signal(doomed.get(), kCount, &Listener::add);
    bus.addSlot2Signal(&survivor, kCount, &Listener::add);

    bus.emit(kCount, 1);
    EXPECT_EQ(survivor.total, 11);
}

TEST(EventBus, AnEmitAllocatesNothing) {
    EventBus bus;
    Listener listener;
    const test::AllocationCounter registering;
    bus.addSlot2Signal(&listener, kCount, &Listener::add);
    ASSERT_GT(registering.count(), 0);

    // Starts after the registration, whose own counter has just shown that allocations are
    // noticed.
    const test::AllocationCounter emitting;
    bus.emit(kCount, 1);
    EXPECT_EQ(emitting.count(), 0);
}

}  // namespace
}  // namespace qf
