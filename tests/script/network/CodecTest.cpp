/*
 * Checks the wire format from single values up to whole frames: primitive reads and writes, the
 * text form of identifiers, lists, and the cutting of a byte stream into frames. Expected bytes
 * are written as hex, with spaces only for reading. One test feeds damaged frames of every
 * catalogued message to a fake server's sender and bounds what gets logged.
 */
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/server2client/City.h"
#include "tests/support/FakeGameServer.h"
#include "tools/wire/Forger.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf {
namespace {

// value() throws on text that is not hex, so a mistyped literal fails its test instead of passing
// as empty bytes.
std::string bytes(std::string_view hex) {
    return wire::fromHex(hex).value();
}

TEST(BaseMessage, AReadThatDoesNotFitGivesTheDefaultAndConsumesNothing) {
    // The string's length, 10, is consumed although its text does not fit; only the text is left
    // unread. So the first readBool takes 0002, which is not true, readInt finds three bytes and
    // takes none, and the second readBool takes 0001.
    BaseMessage message{bytes("000a 0002 0001 ff")};
    EXPECT_EQ(message.readLong(), 0);
    EXPECT_EQ(message.readString(), "");
    EXPECT_FALSE(message.readBool());
    EXPECT_EQ(message.readInt(), 0);
    EXPECT_TRUE(message.readBool());
    EXPECT_EQ(message.readShort(), 0);
    EXPECT_EQ(message.readByte(), 255);

    BaseMessage negativeCount{bytes("ffff 0001 61")};
    EXPECT_EQ(negativeCount.readString(), "");
    EXPECT_EQ(negativeCount.readString(), "a");
}

TEST(BaseMessage, WritesBigEndian) {
    BaseMessage message;
    message.writeBool(true);
    message.writeFloat(1.5F);
    message.writeDouble(-2);
    EXPECT_EQ(message.bytes(), bytes("0001 3fc00000 c000000000000000"));
}

TEST(BaseMessage, AnIdentifierGoesBackAsTheBytesItCameAs) {
    for (const char* hex : {"0000000000000000", "001E FFFFFFFFFFFF", "001F 000000000000", "FFFF 000000000001",
                            "FFFF FFFFFFFFFFFB", "FFE1 000000000000", "8000 000000000001"}) {
        BaseMessage read{bytes(hex)};
        const Long value = read.readLong();
        BaseMessage written;
        written.writeLong(value);
        EXPECT_EQ(written.bytes(), bytes(hex)) << hex;
    }
}

// From kFirstOpaqueLong up, and for negative values, the text is sixteen hexadecimal digits.
// Sixteen digits alone do not settle the form: 8725724278030335 reads as decimal, 0020000000000000
// as hexadecimal.
TEST(Long, IsDecimalUntilItTurnsOpaque) {
    const std::pair<Long, const char*> cases[] = {{0, "0"},
                                                  {kFirstOpaqueLong - 1, "8725724278030335"},
                                                  {kFirstOpaqueLong, "001F000000000000"},
                                                  {0x0020000000000000, "0020000000000000"},
                                                  {static_cast<Long>(0x9000000000000000), "9000000000000000"},
                                                  {-1, "FFFFFFFFFFFFFFFF"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(longText(value), text);
        EXPECT_EQ(toLong(text), value);
    }
    for (const char* text : {"", "1A", "1.5", " 1", "99999999999999999999"})
        EXPECT_FALSE(toLong(text)) << text;
}

TEST(Codec, AListEndsWhereItsFrameDoes) {
    // The count is a claim that the payload may not honour: ffff is negative and gives no items,
    // 7fff claims 32767. An item takes eight bytes, and one that is cut short still counts, so
    // twelve bytes after the count give two items.
    const std::pair<const char*, std::size_t> cases[] = {{"", 0},
                                                         {"ffff 00000001 00000002", 0},
                                                         {"7fff", 0},
                                                         {"7fff 00000001 00000002 00000003", 2},
                                                         {"7fff 00000001 00000002 ff", 2}};
    for (const auto& [payload, size] : cases) {
        auto frame = NMBaseMessage::readStart(bytes("0000 0000") + bytes(payload));
        const auto items = decodeMessage<ReItemListMessage>(frame).itemList;
        EXPECT_EQ(items.size(), size) << payload;
        // Room must not be reserved from the claimed count, or a frame of two bytes could demand
        // space for 32767 items.
        EXPECT_LE(items.capacity(), size) << payload;
    }
}

TEST(Codec, AnyBytesUnderAnyNumberAreSurvived) {
    VirtualClock clock;
    Scheduler scheduler{clock};
    EventBus bus;
    test::FakeGameServer server{scheduler, bus};
    // Both generators start from fixed seeds, so a failure repeats on the next run.
    std::mt19937 random;
    wire::Forger forger{1};
    for (const wire::MessageKind& kind : wire::allMessages()) {
        for (int round = 0; round < 10; ++round) {
            std::string damaged = forger.frame(kind);
            for (char& byte : std::span{damaged}.subspan(NMBaseMessage::kHeaderBytes)) {
                if (random() % 8 == 0) byte = static_cast<char>(random());
            }
            // The header stays whole, so the message number remains valid. The new size runs from
            // the bare header to slightly more than the old size, and any added bytes are zero.
            damaged.resize(NMBaseMessage::kHeaderBytes + random() % damaged.size());

            const log::Capture logged;
            auto frame = NMBaseMessage::readStart(damaged);
            server.sender->receiveFrame(frame);
            // A request is held to its log line in the first round only, other messages in every
            // round.
            if (round == 0 || !kind.isRequest) {
                ASSERT_THAT(logged.text(), testing::HasSubstr(kind.isRequest ? "is nil" : "went unhandled"));
            }
            ASSERT_LT(logged.text().size(), 1000 + 100 * damaged.size()) << kind.constant;
        }
    }
}

TEST(FrameCutter, HoldsOnlyTheIncompleteFrame) {
    FrameCutter cutter;
    // A frame's length includes its four header bytes: 0005 means one byte of payload. The last
    // frame announces six bytes but has three, which stay held.
    cutter.append(bytes("0004 0001  0005 0002 ff  0006 00"));
    EXPECT_EQ(cutter.next()->getMessageType(), 1);
    EXPECT_EQ(cutter.next()->readByte(), 255);
    EXPECT_FALSE(cutter.next());
    EXPECT_EQ(cutter.heldBytes(), 3U);
}

}  // namespace
}  // namespace qf
