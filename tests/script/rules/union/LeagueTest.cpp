/*
 * Checks the two texts that an alliance writes, its tag and its notice, by the bytes they hold.
 * The tag must be three bytes, each an ASCII letter or digit, and the notice has a limit of 100
 * bytes, however few characters they make up.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "script/rules/union/League.h"

namespace qf {
namespace {

TEST(AllianceTag, OnlyThreeAsciiLettersOrDigits) {
    // The tags are strings, not plain literals, so that the one with a zero byte inside keeps its
    // length of 3; built without the length it would end after the Q. The accented letter takes
    // two bytes, so that tag has the right size and fails only by its bytes.
    for (const auto& [tag, fits] : std::vector<std::pair<std::string, bool>>{{"QFN", true},
                                                                             {"a1Z", true},
                                                                             {"Q|F", false},
                                                                             {"Q F", false},
                                                                             {"[Q]", false},
                                                                             {"QF", false},
                                                                             {"QFNX", false},
                                                                             {"\xc3\xa9Q", false},
                                                                             {std::string("Q\0F", 3), false},
                                                                             {"", false}}) {
        EXPECT_EQ(isFitTag(tag), fits) << tag;
    }
}

TEST(HubNotice, TheLimitCountsBytesOfUtf8) {
    const auto times = [](std::string_view piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += piece;
        return text;
    };
    // 33 characters of three bytes make 99 and fit, while 34 make 102. 25 of four bytes make
    // exactly 100, so whatever follows them is too much.
    for (const auto& [text, check] : std::vector<std::pair<std::string, NoticeCheck>>{
             {"", NoticeCheck::Empty},
             {times("a", 100), NoticeCheck::Fits},
             {times("a", 101), NoticeCheck::TooLong},
             {times("\xe5\xa5\xbd", 33), NoticeCheck::Fits},  // a CJK character is three bytes
             {times("\xe5\xa5\xbd", 34), NoticeCheck::TooLong},
             {times("\xf0\x9f\x9a\x80", 25), NoticeCheck::Fits},  // an emoji four
             {times("\xf0\x9f\x9a\x80", 25) + "e\xcc\x81",
              NoticeCheck::TooLong},  // a combining mark counts too
         }) {
        EXPECT_EQ(checkNotice(text), check) << text.size();
    }
}

}  // namespace
}  // namespace qf
