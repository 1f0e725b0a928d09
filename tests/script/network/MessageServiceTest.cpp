/*
 * Drives the message service against a fake game server, with time that moves only when a test
 * calls `run`. Tests act through the globals `l_msgSender` and `l_messageService`, or on the
 * server's side by pushing bytes, closing the link or refusing connections. What comes back is
 * seen in the fixture's counters, which bus slots fill, in the writes recorded on the link, in the
 * waiting overlay and in the captured log. Most expectations depend on exact times, so the order
 * of pushes and runs matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "script/network/MessageService.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Role.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Role.h"
#include "script/stores/signal/Signal_Login.h"
#include "tests/support/FakeGameServer.h"

namespace qf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Gives the raw bytes of one whole reply, so that tests can join several, cut one short or
// overwrite its header.
std::string resultFrame(int result) {
    return encodeMessage(GC_LEVELUPBUILDING.id, RecordView{LevelUpBuildingBackMessage{result}})->bytes();
}

class MessageServiceTest : public testing::Test, public Owner {
protected:
    // The body runs once `server` is built, so the link that the fixture starts with is not in
    // `connects`: a test that reconnects once expects 1.
    MessageServiceTest() {
        bus.addSlot2Signal(this, g_signal_Socket_Connected, [this] { ++connects; });
        bus.addSlot2Signal(this, g_signal_Socket_Closed, [this] { ++losses; });
        bus.addSlot2Signal(this, GC_LEVELUPBUILDING, [this](const LevelUpBuildingBackMessage& reply) {
            results.push_back(reply.result);
        });
    }

    void run(double seconds) {
        constexpr double kFrame = 0.01;
        // Rounds instead of truncating, since a quotient just under a whole number would lose a
        // frame and miss a deadline by 0.01 s. 26.99 seconds give 2699 frames.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            // The clock moves first, so that the update already sees the time at the end of the
            // frame.
            clock.advance(kFrame);
            scheduler.update();
        }
    }

    test::FakeSockets::Link& link() { return server.sockets.link(); }

    log::Capture logged;
    // The order of these members matters: the scheduler takes the clock, and the server takes the
    // scheduler and the bus, so each must be built before, and destroyed after, what uses it.
    VirtualClock clock;
    Scheduler scheduler{clock};
    EventBus bus;
    test::FakeGameServer server{scheduler, bus};
    int connects = 0;
    int losses = 0;
    std::vector<int> results;
};

TEST_F(MessageServiceTest, RequestsOfOneFifthOfASecondLeaveInOneWrite) {
    l_msgSender->sendMessage(CG_GETBUILDING);
    run(0.1);
    l_msgSender->sendMessage(CG_GETCITYINFO);
    run(0.09);
    // At 0.19 s nothing has left; the frame that completes 0.2 s writes both requests together.
    EXPECT_THAT(link().sent, IsEmpty());
    run(0.01);
    EXPECT_THAT(link().sent, SizeIs(1));

    run(0.1);
    l_msgSender->sendMessage(CG_OPENTECH);
    run(0.2);
    // An empty request takes 4 bytes, so the first write of 8 holds two and the second holds the
    // late one.
    EXPECT_THAT(link().sent, ElementsAre(SizeIs(8), SizeIs(4)));
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETBUILDING.id, CG_GETCITYINFO.id, CG_OPENTECH.id));
}

TEST_F(MessageServiceTest, OverlayStaysUntilAnyByteOrFiveSecondsAfterTheFirstWrite) {
    l_msgSender->sendMessage(CG_GETBUILDING);
    run(3);
    l_msgSender->sendMessage(CG_GETBUILDING);
    // The first write leaves at 0.2 s, so the five seconds end at 5.2 s. This stops at 5.19 s, and
    // the request made at 3 s has not moved the end.
    run(2.19);
    EXPECT_TRUE(server.overlay.shown);
    run(0.01);
    EXPECT_FALSE(server.overlay.shown);

    l_msgSender->sendMessage(CG_GETBUILDING);
    run(0.2);
    EXPECT_TRUE(server.overlay.shown);
    // One byte is no complete message, yet it is enough to take the overlay away.
    server.pushBytes(resultFrame(1).substr(0, 1));
    run(0.1);
    EXPECT_FALSE(server.overlay.shown);
}

TEST_F(MessageServiceTest, OneMessageIsDispatchedPerTick) {
    server.pushBytes(resultFrame(1) + resultFrame(2) + resultFrame(3));
    run(0.14);
    // Looks at 0.14, 0.19, 0.24 and 0.29 s and finds 0, 1, 2 and 3 results, which is one message
    // per 0.05 s although all three arrived together.
    for (std::size_t count = 0; count <= 3; ++count) {
        EXPECT_THAT(results, SizeIs(count));
        run(0.05);
    }
    EXPECT_THAT(results, ElementsAre(1, 2, 3));
}

TEST_F(MessageServiceTest, LastWordsAreHeardUntilTheNextLinkWhichStartsAfresh) {
    // Two whole replies and five bytes of a third. The first is heard after the loss, while the
    // second and the fragment must not reach the new link, where the leftover bytes would spoil
    // the framing of reply 3.
    server.pushBytes(resultFrame(1) + resultFrame(2) + resultFrame(4).substr(0, 5));
    link().closed = true;
    l_msgSender->sendMessage(CG_GETBUILDING);
    run(0.1);
    EXPECT_EQ(losses, 1);
    run(0.05);
    EXPECT_TRUE(l_messageService->hasUnreadMessages());

    l_messageService->reconnect();
    EXPECT_FALSE(l_messageService->hasUnreadMessages());
    server.pushBytes(resultFrame(3));
    run(10);
    EXPECT_THAT(results, ElementsAre(1, 3));
    // The request made before the loss is not carried over to the new link.
    EXPECT_THAT(link().sent, IsEmpty());
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(losses, 1);
}

TEST_F(MessageServiceTest, AnImpossibleLengthLosesTheLinkOnce) {
    int expected = 0;
    // A length counts its own header, so 3 is less than the smallest frame of 4 bytes, and 0x8000
    // is one more than the 0x7fff used for the largest frame below. The explicit size 2 keeps the
    // zero bytes, at which a plain literal would end.
    for (const std::string& length : {std::string{"\0\3", 2}, std::string{"\x80\0", 2}}) {
        server.pushBytes(resultFrame(1) + length + resultFrame(2));
        server.pushBytes(resultFrame(2));
        run(30);
        EXPECT_EQ(losses, ++expected);
        EXPECT_TRUE(link().closed);
        l_messageService->reconnect();
    }
    // In each round the reply ahead of the bad length is still dispatched, and the replies behind
    // it are dropped.
    EXPECT_THAT(results, ElementsAre(1, 1));
}

TEST_F(MessageServiceTest, ALinkThatSendsMoreThanCanWaitIsLostOnceAndQuietly) {
    const std::string tiny{"\0\4\0\7", 4};
    std::string largest = resultFrame(1) + std::string(NMBaseMessage::kMaxBytes - 8, '\0');
    // Overwrites the length with 0x7fff, so that the 8 bytes of the reply and its padding read as
    // one frame of the greatest size.
    largest[0] = '\x7f';
    largest[1] = '\xff';
    // Too many messages, and too many bytes in a few large ones.
    const std::pair<std::string, std::size_t> floods[] = {
        {tiny, MessageService::kMostUnreadMessages},
        {largest, MessageService::kMostUnreadBytes / NMBaseMessage::kMaxBytes}};
    int expected = 0;
    for (const auto& [frame, most] : floods) {
        std::string frames;
        for (std::size_t count = 0; count < most; ++count)
            frames += frame;
        server.pushBytes(frames);
        run(0.1);
        EXPECT_EQ(losses, expected) << "a link may leave this much unread";
        EXPECT_LE(l_messageService->unreadBytes(), MessageService::kMostUnreadBytes);

        // Four frames and not one, because waiting messages may be dispatched during this 0.1 s
        // and make room again.
        server.pushBytes(frame + frame + frame + frame);
        run(0.1);
        EXPECT_EQ(losses, ++expected);
        EXPECT_TRUE(link().closed);
        EXPECT_FALSE(l_messageService->hasUnreadMessages());
        EXPECT_EQ(l_messageService->unreadBytes(), 0U);
        l_messageService->reconnect();
    }
    const auto times = [&](std::string_view words) {
        int count = 0;
        for (auto at = logged.text().find(words); at != std::string::npos;
             at = logged.text().find(words, at + 1))
            ++count;
        return count;
    };
    // The unknown message is reported once although a whole flood consists of it, and each of the
    // two losses adds one line.
    EXPECT_EQ(times("read function is nil"), 1);
    EXPECT_EQ(times("that wait to be read"), 2);
}

TEST_F(MessageServiceTest, FourFailedAttemptsAreAnnouncedAfter27Seconds) {
    server.sockets.accepting = false;
    l_messageService->init("down.test", 2);
    run(26.99);
    EXPECT_EQ(losses, 0);
    run(0.01);
    EXPECT_EQ(losses, 1);
    run(60);
    EXPECT_EQ(losses, 1);
    // The fixture's own link and four attempts; the further 60 s add neither an attempt nor a
    // second loss.
    EXPECT_THAT(server.sockets.links, SizeIs(1 + 4));
    EXPECT_TRUE(server.overlay.shown);
}

TEST_F(MessageServiceTest, ASuccessDoesNotGiveTheRetriesBack) {
    server.sockets.accepting = false;
    l_messageService->init("slow.test", 2);
    run(23);
    server.sockets.accepting = true;
    run(2);
    ASSERT_EQ(connects, 1);

    link().closed = true;
    server.sockets.accepting = false;
    run(1);
    l_messageService->reconnect();
    // Three seconds are enough for the second loss, where a fresh set of attempts would take 27:
    // the ones spent before the success stay spent.
    run(3);
    EXPECT_EQ(losses, 2);
}

TEST_F(MessageServiceTest, ConnectingAgainEndsTheOldLinkAndItsTimersSilently) {
    server.sockets.accepting = false;
    l_messageService->init("down.test", 2);
    run(4);
    server.sockets.accepting = true;
    l_messageService->init("up.test", 3);
    l_messageService->init("up.test", 3);
    run(60);

    // The fixture's link, one refused attempt and the two to the accepting server. Just the last
    // may remain open.
    ASSERT_THAT(server.sockets.links, SizeIs(4));
    for (const auto& each : server.sockets.links)
        EXPECT_EQ(each->closed, each.get() != &link());
    EXPECT_EQ(connects, 2);
    EXPECT_EQ(losses, 0);
}

TEST_F(MessageServiceTest, ASlotMayReconnectWhileTheLossIsAnnounced) {
    // Registered after the fixture's counting slot. Reconnecting from inside the announcement must
    // neither announce the loss again nor have its new link torn down.
    bus.addSlot2Signal(this, g_signal_Socket_Closed, [] { l_messageService->reconnect(); });
    link().closed = true;
    run(10);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(l_messageService->connected());
}

TEST_F(MessageServiceTest, DisconnectIsSilentAndDropsWhatWasNotWritten) {
    l_msgSender->sendMessage(CG_GETBUILDING);
    l_messageService->disconnect();
    // With the link given up, a request neither opens a new one nor counts as a loss.
    l_msgSender->sendMessage(CG_GETBUILDING);
    run(60);
    EXPECT_EQ(losses, 0);
    EXPECT_THAT(server.sockets.links, SizeIs(1));
    EXPECT_THAT(link().sent, IsEmpty());
}

TEST_F(MessageServiceTest, DisconnectEndsAnAttemptAndForgetsWhatIsUnread) {
    server.pushBytes(resultFrame(1));
    // Long enough to read the reply but too short to dispatch it, so it is still unread when the
    // link ends.
    run(0.1);
    l_messageService->disconnect();

    // While the connect is polled, and while a retry waits.
    for (const double seconds : {1, 4}) {
        server.sockets.accepting = false;
        l_messageService->init("down.test", 2);
        run(seconds);
        l_messageService->disconnect();
        // Accepting again makes a surviving attempt or retry visible: it would connect within the
        // 60 s and raise `connects`.
        server.sockets.accepting = true;
        run(60);
    }
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(losses, 0);
}

TEST_F(MessageServiceTest, AServerOnThisMachineNeedsNoNetwork) {
    server.device.online = false;
    l_messageService->init("127.0.0.1", 2);
    l_msgSender->sendMessage(CG_GETBUILDING);
    run(1);
    EXPECT_THAT(link().sent, SizeIs(1));
}

TEST_F(MessageServiceTest, ALinkLostWhileItIsMadeLeavesNoOverlay) {
    // The request goes out from within the connect and, with the device offline, loses the link
    // there. So the loss is already counted when `init` returns, without any `run`, and the
    // overlay must not appear after `removeWaiting` was called.
    bus.addSlot2Signal(this, g_signal_Socket_Connected, [] { l_msgSender->sendMessage(CG_GETBUILDING); });
    bus.addSlot2Signal(this, g_signal_Socket_Closed, [] { l_messageService->removeWaiting(); });
    server.device.online = false;
    l_messageService->init("up.test", 2);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(server.overlay.shown);
}

TEST_F(MessageServiceTest, SendingWhileOfflineLosesTheLinkOnce) {
    server.device.online = false;
    l_msgSender->sendMessage(CG_GETBUILDING);
    l_msgSender->sendMessage(CG_GETBUILDING);
    run(10);
    EXPECT_EQ(losses, 1);
    EXPECT_THAT(link().sent, IsEmpty());
}

TEST_F(MessageServiceTest, ARequestThatFitsNoFrameIsRefused) {
    // The other 18 bytes of the frame belong to its header and remaining fields, so this content
    // fills a frame exactly.
    constexpr std::size_t kLongestLine = NMBaseMessage::kMaxBytes - 18;
    // The last size would wrap in a 16-bit length: 65541 + 18 is 65559, which leaves 23 and would
    // look like a short, valid frame.
    for (const std::size_t size : {kLongestLine, kLongestLine + 1, std::size_t{65536 + 5}}) {
        l_msgSender->sendMessage(CG_SENDCHAT, {.content = std::string(size, 'x')});
    }
    const auto sent = server.sent(CG_SENDCHAT);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_THAT(sent[0].content, SizeIs(kLongestLine));
    EXPECT_THAT(logged.text(), HasSubstr("11501 is not sent"));
}

TEST_F(MessageServiceTest, UnknownAndUnhandledMessagesAreLoggedWithoutSecrets) {
    // The same word serves as the password sent and the token received, so the one
    // `Not(HasSubstr)` below covers both directions.
    l_msgSender->sendMessage(CG_LOGIN_MESSAGE, {.userName = "ada", .psw = "hunter2"});
    // The reply behind the unknown id 7 must still be dispatched, so an unknown message is skipped
    // by its length.
    server.pushBytes(std::string{"\0\4\0\7", 4} + resultFrame(1));
    server.push(GC_LOGIN_MESSAGE, {.act = 2, .token = "hunter2"});
    run(1);
    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_THAT(logged.text(), AllOf(HasSubstr("read function is nil: read7"),
                                     HasSubstr("unhandled: {act: 2}"), Not(HasSubstr("hunter2"))));
}

}  // namespace
}  // namespace qf
