/*
 * Checks how the language table is read from a temporary file, how keys are turned into texts, and
 * what is noted when something is absent. Each test writes its table before the first lookup,
 * because that lookup is what loads it.
 */
#include <gmock/gmock.h>

#include "platform/core/MissingContent.h"
#include "script/base/enum/Enum_Item.h"
#include "script/base/language/Lang.h"
#include "tests/support/TempFiles.h"

namespace qf {
namespace {

using testing::ElementsAre;

// Members are destroyed in reverse order, so the files and the list of absent content outlive the
// Lang that uses them.
struct LangTest : testing::Test {
    test::TempFiles files;
    Published<MissingContent> missing{l_missing};
    Published<Lang> lang{l_lang};
};

TEST_F(LangTest, ReadsTheTableOnceOnFirstUse) {
    files.add(Lang::kTablePath,
              "Item_1\tone\\ntwo\\t\\\\n\\q\r\nno tab\nTwice\tfirst\nEmpty\t\nTwice\tlast\r\n"
              "Last\tends in \\");
    EXPECT_EQ(lang->getText("Item_1"), "one\ntwo\t\\n\\q");
    EXPECT_EQ(lang->getText("Twice"), "last");

    // Emptying the file now changes nothing, since the table was read at the first lookup. An
    // empty value is returned as it is, while the line without a tab was skipped, so its key comes
    // back.
    files.add(Lang::kTablePath, "");
    EXPECT_EQ(lang->getText("Empty"), "");
    EXPECT_EQ(lang->getText("Last"), "ends in \\");
    EXPECT_EQ(lang->getText("no tab"), "no tab");
    EXPECT_THAT(missing->entries(), testing::IsEmpty());
}

TEST_F(LangTest, FillsClientTextsAndReportsMissingOnes) {
    files.add(Lang::kTablePath, "lang_client_1_HELLO_1\t{0} {1} {2} {3}\n");
    // The integer is 2^53 + 1, which a double cannot hold, so it must not pass through one. Field
    // {3} has no argument, becomes "?" and is noted.
    EXPECT_EQ(lang->getClientText("HELLO", std::string{"Ada"}, std::int64_t{9'007'199'254'740'993}, 0.5),
              "Ada 9007199254740993 0.5 ?");
    EXPECT_EQ(lang->getClientText("GONE", 1), "GONE");
    EXPECT_THAT(missing->entries(), ElementsAre("text GONE", R"(text field {3} in "{0} {1} {2} {3}")"));
}

TEST_F(LangTest, GoesOnWithoutATable) {
    EXPECT_EQ(lang->getText("key"), "key");
    EXPECT_THAT(missing->entries(), ElementsAre("language table language/LangAuto.txt"));
}

TEST_F(LangTest, OnlyNamedRewardKindsAreLookedUp) {
    files.add(Lang::kTablePath, "lang_client_1_AWARDNAME_2_1\tDiamonds\n");
    EXPECT_EQ(AwardName(AwardType::Award2), "Diamonds");
    // These kinds give an empty name without a lookup, which would have returned the key instead.
    for (const int nameless : {0, 13, 15, 17}) {
        EXPECT_EQ(AwardName(AwardType{nameless}), "");
    }
}

TEST(TextMarkers, ArePairsTakenFromTheLeft) {
    EXPECT_EQ(removeTextMarkers("##Build##"), "Build");
    EXPECT_EQ(removeTextMarkers("###"), "#");
}

}  // namespace
}  // namespace qf
