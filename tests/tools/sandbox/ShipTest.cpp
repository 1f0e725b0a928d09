/*
 * Checks the shipyard's requests from the client's side: drawing a design, putting one into
 * service, ordering ships and finishing a platform job early. Each test starts from a veteran's
 * sandbox, sends a request and compares the result code, then the messages or state that the
 * request should have changed. The codes belong to their request, so the same digit can be a
 * success for one and a refusal for another. Later steps of a test often rely on what earlier ones
 * left behind, such as a busy yard or an emptied wallet, so their order matters.
 */
#include <gtest/gtest.h>

#include "script/base/enum/Enum_Build.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/Common.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

constexpr int kCorvettes = toInt(ShipType::Type1);
constexpr int kDart = 40'101;
constexpr int kFirstPlatform = 30'001;

/// The veteran, with three corvette designs of its own besides the presets.
class SandboxShips : public test::VeteranSandbox {
protected:
    // The identity wrapper keeps the message out of template deduction. Its type comes from the
    // request alone, which is what lets callers pass a braced list of fields.
    template <class Message, auto... Answers>
    std::string result(Request<Message, Answers...> request, const std::type_identity_t<Message>& message) {
        client.send(request, message);
        return client.last(GC_COMMON_RESULT_MSG).result;
    }

    WireSoldierTemplate& design(std::string_view name) {
        // An unknown name finds nothing to dereference, so ask only for designs the veteran has.
        // The reference points into the player's own list; look the design up again after a
        // request that may add to it.
        return *findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::templateName,
                       std::string{name});
    }
};

TEST_F(SandboxShips, ANewDesignWaitsUnderANameAndOnlyAWaitingOneChanges) {
    const std::string parts = design("Raptor").parts;
    // An id of 0 asks for a new design; any other id names the one to change.
    EXPECT_EQ(result(CG_MODIFY_SOLDIER_TEMPLATE, {.id = 0, .shipType = kCorvettes, .parts = parts}), "0");
    const WireSoldierTemplate drawn = client.last(GC_SOLDIER_TEMPLATE_UPDATE);
    EXPECT_EQ(drawn.isActive, 0);
    EXPECT_EQ(drawn.templateId, drawn.id);
    EXPECT_FALSE(drawn.templateName.empty());

    // Raptor is in service and the dart is a preset; neither may be changed, and both are refused
    // with the same code.
    EXPECT_EQ(result(CG_MODIFY_SOLDIER_TEMPLATE,
                     {.id = design("Raptor").id, .shipType = kCorvettes, .parts = parts}),
              "2");
    EXPECT_EQ(result(CG_MODIFY_SOLDIER_TEMPLATE, {.id = kDart, .shipType = kCorvettes, .parts = parts}), "2");
    // No hull of the class, or weapons beyond its load.
    EXPECT_EQ(result(CG_MODIFY_SOLDIER_TEMPLATE, {.id = 0, .shipType = 3, .parts = parts}), "3");
    EXPECT_EQ(
        result(CG_MODIFY_SOLDIER_TEMPLATE, {.id = 0, .shipType = kCorvettes, .parts = "10101=1|10231=99"}),
        "3");
}

// What a design weighs, carries and costs is read from its parts as the client reads them.
TEST_F(SandboxShips, APartsTextCountsAsTheClientReadsIt) {
    const double one = partsTotal(player.sheets, "10101=1", "Tonnage");
    ASSERT_GT(one, 0);
    // The entry "x=2" has no part number and is passed over, while the 1.5 counts as a fraction:
    // cut to a whole number, the total would be just one part's tonnage.
    EXPECT_DOUBLE_EQ(partsTotal(player.sheets, "x=2|10101=1.5", "Tonnage"), 1.5 * one);
}

TEST_F(SandboxShips, AReplacementRefusesInTheClientsOrderAndRefitsTheIdleShips) {
    const Long waiting = design("Skirmisher").id;
    // Naming one design as both old and new is refused with a code of its own.
    EXPECT_EQ(result(CG_ACTIVE_SOLDIER_TEMPLATE, {.oldId = waiting, .newId = waiting}), "5");
    EXPECT_EQ(result(CG_ACTIVE_SOLDIER_TEMPLATE, {.oldId = design("Raptor").id, .newId = waiting}), "2");

    // One short of the price. With exactly 3000 the exchange succeeds and leaves 0, so the limit
    // is inclusive and the whole price is taken.
    player.state<Wallet>().resourceA = 2999;
    EXPECT_EQ(result(CG_ACTIVE_SOLDIER_TEMPLATE, {.oldId = design("Sparrow").id, .newId = waiting}), "4");
    player.state<Wallet>().resourceA = 3000;
    EXPECT_EQ(result(CG_ACTIVE_SOLDIER_TEMPLATE, {.oldId = design("Sparrow").id, .newId = waiting}), "1");
    EXPECT_EQ(player.state<Wallet>().resourceA, 0);
    EXPECT_EQ(design("Skirmisher").isActive, 1);
    EXPECT_EQ(design("Sparrow").isActive, 0);
    // The 60 idle ships of the old design are now reported under the new one.
    EXPECT_EQ(client.last(GC_SOLDIER_UPDATE).num, 60);
    EXPECT_EQ(client.last(GC_SOLDIER_UPDATE).templateId, waiting);
}

TEST_F(SandboxShips, AnOrderNeedsRoomAFreeYardAndADesignInService) {
    const auto order = [&](Long id, Long num, WorkMode mode) {
        return result(CG_CREATE_SOLDIER,
                      {.id = id, .num = num, .createType = toInt(mode), .shipType = kCorvettes});
    };
    EXPECT_EQ(order(design("Skirmisher").id, 1, WorkMode::OnQueue), "2");
    // Too many and none at all share one refusal. Both are tried while the yard is still free, so
    // the code cannot come from a busy yard.
    EXPECT_EQ(order(kDart, 1'000'000, WorkMode::OnQueue), "7");
    EXPECT_EQ(order(kDart, 0, WorkMode::OnQueue), "7");
    // Accepted, and from here on the yard is busy: the same order repeated gets code 3.
    EXPECT_EQ(order(kDart, 10, WorkMode::OnQueue), "1");
    EXPECT_EQ(order(kDart, 10, WorkMode::OnQueue), "3");
    // At once the yard's job does not matter.
    EXPECT_EQ(order(kDart, 10, WorkMode::ForGold), "5");
    // An order paid in gold delivers its ships within the request itself, so their update is
    // already here.
    EXPECT_EQ(client.last(GC_SOLDIER_UPDATE).templateId, kDart);
}

// The speed-up panel offers a VIP the free finish of a platform job as of its last free minutes; an early
// request then ends the job and brings the platforms, and one that comes sooner changes nothing.
TEST_F(SandboxShips, AnEarlyFinishEndsAPlatformJobOnlyWithinTheVipsFreeMinutes) {
    ASSERT_EQ(result(CG_CREATE_SOLDIER, {.id = kFirstPlatform,
                                         .num = 50,
                                         .createType = toInt(WorkMode::OnQueue),
                                         .shipType = kPlatforms}),
              "1");
    QueueSlot& job = *findBy(player.state<Queues>().slots, &QueueSlot::type, QueueType::Defense_platform);
    ASSERT_TRUE(job.running);
    // The privilege is given in seconds and job times are in milliseconds, hence the factor.
    const Long freeMillis =
        player.sheets.vIP_vip_privilege.getVipEffectValue2<Long>(activeVipLevel(player)) * kSecond;
    ASSERT_GT(freeMillis, 0);
    // The server allows the client's clock a second ahead of its own.
    const auto leave = [&](Long millis) {
        // Shortens the job by all but the given time: with 600 seconds left, leaving 300,000 ms
        // cuts 300 seconds.
        shortenJob(player, job, static_cast<double>(job.endtime - player.now() - millis) / kSecond);
    };
    // Counts the updates received so far. The tests below compare with the earlier count, since
    // other updates may have come before.
    const auto platforms = [&] { return client.received(GC_SOLDIER_UPDATE).size(); };
    const std::size_t before = platforms();

    // The limit is the free time plus the allowed second. With five free minutes, 301,001 ms left
    // is refused and 301,000 ms, tried below, is accepted.
    leave(freeMillis + kSecond + 1);
    ASSERT_TRUE(job.running) << "the order outlasts the free minutes";
    client.send(CG_FINISH_QUEUE, {job.id});
    EXPECT_TRUE(job.running) << "a millisecond before the free minutes";
    EXPECT_EQ(platforms(), before);

    leave(freeMillis + kSecond);
    client.send(CG_FINISH_QUEUE, {job.id});
    EXPECT_FALSE(job.running) << "at the start of the free minutes";
    // Exactly one more update: the early finish delivers the platforms once.
    EXPECT_EQ(platforms(), before + 1);
    EXPECT_EQ(client.last(GC_SOLDIER_UPDATE).templateId, kFirstPlatform);
}

}  // namespace
}  // namespace qf::sandbox
