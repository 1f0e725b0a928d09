#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tools/wire/Forger.h"
#include "tools/wire/Json.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::wire {
namespace {

struct Record {
    Long id{};
    WIRE_FIELDS(id)
};

struct PinnedFrame {
    const char* constant;
    const char* fields;
    const char* hex;
};

/// Written out by hand, since both ends of the link share the declarations and would agree on a mistake.
constexpr PinnedFrame kPinnedFrames[] = {
    {"CG_GETBUILDING", "{}", "0004 2969"},
    {"CG_LEVELUPBUILDING", R"({"indexId":3,"buildingId":258,"levelUpType":-1})",
     "0010 296b 00000003 00000102 ffffffff"},
    {"CG_LOGIN_MESSAGE", R"({"loginType":2,"userName":"é","psw":""})", "000e 27da 00000002 0002 c3a9 0000"},
    {"CG_CREATE_SOLDIER", R"({"id":18446744073709551615,"num":9007199254740993,"createType":2,"shipType":4})",
     "0020 2dbd ffffffffffffffff 0020000000000001 0000000000000002 00000004"},
    {"GC_GETALLHEROSKILLS", R"({"skillList":[{"index":1,"skillId":2}],"heroId":3})",
     "001a 319e 0001 00000001 0000000000000002 0000000000000003"},
    {"GC_REQUEST_LEAGUE_GIFT_LIST", R"({"giftList":[],"LeagueGiftForClentist":[{"id":5,"getCount":6}]})",
     "0014 2f4c 0000 0001 0000000000000005 00000006"},
    {"GC_MISSION_TRIGGER", R"({"misType":2,"missionId":7,"param":"1","status":1})",
     "0013 2fae 00000002 00000007 0001 31 00000001"},
    {"GC_SYS_PROMPT_TEXT", R"({"templateCode":1,"color":2,"texts":["a",""]})",
     "0013 276b 00000001 00000002 0002 0001 61 0000"},
};

TEST(MessageCatalogue, AgreesWithFramesWrittenByHand) {
    for (const auto& [constant, fields, hex] : kPinnedFrames) {
        const MessageKind& kind = *findMessage(constant);
        const std::string frame = fromHex(hex).value();
        EXPECT_EQ(toHex(encodeFromJson(kind, fields).frame), toHex(frame)) << constant;
        EXPECT_EQ(decodeToJson(kind, frame), fields);
    }
}

TEST(MessageCatalogue, EveryMessageHasItsOwnNumberAndSurvivesARoundTrip) {
    Forger forger{1};
    for (const MessageKind& kind : allMessages()) {
        EXPECT_EQ(findMessage(kind.id), &kind) << kind.constant;
        for (int round = 0; round < 5; ++round) {
            const std::string frame = forger.frame(kind);
            EXPECT_EQ(encodeFromJson(kind, decodeToJson(kind, frame)).frame, frame) << kind.constant;
        }
    }
}

TEST(MessageCatalogue, JsonOfTheWrongShapeIsRefusedByNameWithTheFieldsThatThereAre) {
    constexpr auto kItemFields = "; the fields are itemId, num, targetId, needBuy";
    constexpr auto kChatFields =
        "; the fields are chatRoleId, chatVipLv, chatRoleName, chatLeagueShort, isSelf, time, content, "
        "galaxyId";
    const struct {
        std::string_view constant;
        std::string_view fields;
        std::optional<std::string> problem;
    } cases[] = {
        {"CG_USE_ITEM", R"({"num":"3"})", fmt::format("num must be an integer{}", kItemFields)},
        {"CG_USE_ITEM", R"({"num":2147483648})",
         fmt::format("num must be an integer of 4 bytes{}", kItemFields)},
        {"CG_USE_ITEM", R"({"itemId":1,"nums":3})", fmt::format("nums is no field{}", kItemFields)},
        {"CG_USE_ITEM", R"({"itemid":1})", fmt::format("itemid is no field{}", kItemFields)},
        {"CG_USE_ITEM", R"({"itemId":1,"num":3})", std::nullopt},
        {"CG_USE_ITEM", "[]", "the value must be an object"},
        {"GC_GETCHATLIST", R"({"chatType":1,"chatList":[{"content":"hi","sender":"Ann"}]})",
         fmt::format("sender is no field{}", kChatFields)},
        {"GC_GETCHATLIST", R"({"chatType":1,"chatList":[{"content":5}]})",
         fmt::format("content must be a text{}", kChatFields)},
        {"GC_GETCHATLIST", R"({"chatType":1,"chatList":{}})",
         "chatList must be a list; the fields are chatType, chatList"},
        {"GC_GETCHATLIST", R"({"chatType":1,"chatList":[{"content":"hi"}]})", std::nullopt},
        {"CG_GETDETECTMSG", R"({"msg":"x"})", "msg is no field; the fields are none"},
    };
    for (const auto& [constant, fields, problem] : cases) {
        EXPECT_EQ(encodeFromJson(*findMessage(constant), fields).problem, problem)
            << constant << " " << fields;
    }
}

TEST(MessageCatalogue, ANegativeLongIsWrittenAsTheClientWritesIt) {
    const MessageKind& kind = *findMessage("CG_CREATE_SOLDIER");
    const std::string frame =
        fromHex("0020 2dbd fffffffffffffffb 0000000000000000 0000000000000000 00000000").value();
    EXPECT_EQ(toHex(encodeFromJson(kind, R"({"id":-5})").frame), toHex(frame));
    EXPECT_EQ(toHex(encodeFromJson(kind, R"({"id":18446744073709551611})").frame), toHex(frame));
    constexpr auto kFields = "; the fields are id, num, createType, shipType";
    EXPECT_EQ(encodeFromJson(kind, R"({"id":18446744073709551616})").problem,
              fmt::format("id must be an integer{}", kFields));
    EXPECT_EQ(encodeFromJson(kind, R"({"num":-9223372036854775809})").problem,
              fmt::format("num must be an integer{}", kFields));
    EXPECT_EQ(fromJson<Record>(R"({"id":-5})").value().id, -5);
    EXPECT_EQ(fromJson<Record>(R"({"id":9223372036854775808})"), std::nullopt) << "beyond a signed long";
}

}  // namespace
}  // namespace qf::wire
