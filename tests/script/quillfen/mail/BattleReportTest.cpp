/*
 * Checks how a battle mail and its downloaded report are read. readBattleMail gives the reader's
 * side and the report's key, reportAddress turns the key into an address, and readMailReport cuts
 * the text into sides, resources and rounds. The rounds then go to computeLoseShip and roundFields
 * together with the side, and the attacks in them to reviewMoment. The pieces are views into the
 * report's text, so the report has to outlive them. Broken input gives empty or default values
 * instead of an error.
 */
#include <gmock/gmock.h>

#include "script/quillfen/mail/model/BattleReport.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(MailReport, TheAddressStaysBelowTheReportServer) {
    constexpr std::string_view kBase = "http://127.0.0.1:9001/report/";
    struct Case {
        std::string_view base, key;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {kBase, "battle/7001", "http://127.0.0.1:9001/report/battle/7001"},
        {"", "battle/7001", std::nullopt},
        {kBase, "../admin", std::nullopt},
        {kBase, "a/../../b", std::nullopt},
        {kBase, "a b", std::nullopt},
        {kBase, "a\nb", std::nullopt},
        {"http://127.0.0.1:9001", "@evil.example/x", std::nullopt},
        {"http://127.0.0.1:9001", ":9002/x", std::nullopt},
        {"http://127.0.0.1:9001", "/report/x", "http://127.0.0.1:9001/report/x"},
        {kBase, "", "http://127.0.0.1:9001/report/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportAddress(c.base, c.key), c.address) << c.base << " " << c.key;
}

TEST(MailReport, SidesResourcesAndRoundsAreCutFromTheText) {
    // "|" parts the armies, the resources and then the rounds; ";" parts the two sides. A side's
    // own fields follow its "@": "LNT,Ann,5,6,7" gives the union, the name and three numbers, the
    // last of them z.
    const auto report =
        readMailReport("9,1#[{\"a\":1}]@LNT,Ann,5,6,7;0,0#[]@,Bob,1,2,3|4,0,10;13,300002,1|r1|r2");
    ASSERT_TRUE(report->first && report->second);
    EXPECT_EQ(report->first->union_, "LNT");
    EXPECT_EQ(report->first->name, "Ann");
    EXPECT_EQ(report->first->z, "7");
    EXPECT_EQ(report->second->union_, "");
    EXPECT_EQ(report->second->name, "Bob");
    EXPECT_EQ(report->resources, "4,0,10;13,300002,1");
    EXPECT_THAT(report->rounds, ElementsAre("r1", "r2"));

    // Without a ";" in its second piece the first side is missing; garbage reads as nothing at all.
    const auto cut = readMailReport("army@Ann,5,6,7");
    EXPECT_FALSE(cut->first || cut->second);
    EXPECT_THAT(readMailReport("")->rounds, IsEmpty());
    EXPECT_FALSE(readMailReport("\x01\xff@@;;|||")->first);
}

TEST(MailReport, WhatIsReadPointsIntoTheOneTextThatTheReportHolds) {
    // Short pieces too, which a string would keep in itself.
    const auto report = readMailReport("a@,Ann,1,2,3;b@,Bob,4,5,6|1,0,5|x;A=2|y;;;z;B=1");
    const std::string& text = report->text;
    // Compares addresses, not contents, so a copy with the same text fails.
    const auto inside = [&](std::string_view piece) {
        return piece.data() >= text.data() && piece.data() + piece.size() <= text.data() + text.size();
    };
    EXPECT_TRUE(inside(report->resources));
    ASSERT_THAT(report->rounds, ElementsAre("x;A=2", "y;;;z;B=1"));
    for (const std::string_view round : report->rounds) {
        EXPECT_TRUE(inside(round));
        // A field that the round lacks is an empty view, which need not point into the text.
        for (const std::string_view field : roundFields(round, 2))
            EXPECT_TRUE(field.empty() || inside(field));
    }
}

TEST(MailReport, TheMailsContextGivesTheSideAndTheResult) {
    // The side stands before the "|" and is 1 when missing. The JSON after it counts as a victory
    // when battleResult is 1; anything but an object leaves the defaults.
    EXPECT_THAT(readBattleMail(R"(2|{"battleResult":1,"reachLimit":1,"reportUrl":"k"})"),
                FieldsAre(2, true, true, "k"));
    EXPECT_THAT(readBattleMail(R"(|{"battleResult":2})"), FieldsAre(1, false, false, ""));
    EXPECT_THAT(readBattleMail("garbage"), FieldsAre(1, false, false, ""));
    EXPECT_THAT(readBattleMail(R"(1|[1,2])"), FieldsAre(1, false, false, ""));
}

TEST(MailReport, LossesAddUpByNameOnTheReadersSide) {
    // The second field holds the first side's losses and the fifth the other's: Frigate 2 + 1 = 3,
    // Skiff 4 + 6 = 10. "junk" has no count and is passed over, and the empty round adds nothing.
    const std::vector<std::string_view> rounds{"a;Frigate=2,junk;c;d;Skiff=4;f",
                                               "a;Frigate=1;c;d;Skiff=6,Gunboat=1;f", ""};
    const auto first = computeLoseShip(rounds, 1);
    EXPECT_THAT(first.self, ElementsAre(FieldsAre("Frigate", "3")));
    EXPECT_THAT(first.enemy, ElementsAre(FieldsAre("Skiff", "10"), FieldsAre("Gunboat", "1")));
    const auto second = computeLoseShip(rounds, 2);
    // From the second side the lists change places, so Skiff and Gunboat are now the reader's own.
    EXPECT_EQ(second.self.size(), 2U);
    EXPECT_THAT(computeLoseShip({}, 1).self, IsEmpty());
    // "B=x" is listed with 0 because its count is no number, while the empty entry and "C", which
    // has no "=", are left out.
    const std::vector<std::string_view> ragged{"a;A=3,,B=x,C;c;d;e;f"};
    EXPECT_THAT(computeLoseShip(ragged, 1).self, ElementsAre(FieldsAre("A", "3"), FieldsAre("B", "0")));
}

TEST(MailReport, RoundsTurnToTheReaderAndAttacksReadTheirDamageAndExtra) {
    // Six fields, three for each side, with the reader's side turned to the front. Missing fields
    // are filled up with empty ones, surplus ones are cut off, and one of blanks alone reads as
    // empty.
    EXPECT_THAT(roundFields("a;b;c;d;e;f", 2), ElementsAre("d", "e", "f", "a", "b", "c"));
    EXPECT_THAT(roundFields("a;b", 1), ElementsAre("a", "b", "", "", "", ""));
    EXPECT_THAT(roundFields("a;b;c;d;e;f;g;h", 1), ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_THAT(roundFields("a;b;  ", 1), ElementsAre("a", "b", "", "", "", ""));
    EXPECT_THAT(reviewMoment("2=[1#2:5#6]300(45)"), ElementsAre(FieldsAre("2", "300", "45")));
    EXPECT_THAT(reviewMoment("2=[1#2:5#6]300"), ElementsAre(FieldsAre("2", "300", "")));
    // A repeated key keeps its last value, so 7 replaces the earlier hp, and "x" is dropped for
    // want of a "=".
    EXPECT_THAT(reviewMoment("hp=9,hp=[1]7,x"), ElementsAre(FieldsAre("hp", "7", "")));
    EXPECT_THAT(reviewMoment("a=]1,b=]2,a=]3,c=]4,b=]5"),
                ElementsAre(FieldsAre("a", "3", ""), FieldsAre("b", "5", ""), FieldsAre("c", "4", "")));
    EXPECT_THAT(reviewMoment("0"), IsEmpty());
    // The damage is the number after the "]". "none" has no such bracket, so its key is kept with
    // 0.
    EXPECT_THAT(reviewMoment("77=[1:2]350,9011=none"),
                ElementsAre(FieldsAre("77", "350", ""), FieldsAre("9011", "0", "")));
    EXPECT_THAT(reviewMoment("1=]5(7"), ElementsAre(FieldsAre("1", "5", "7")));
    EXPECT_THAT(reviewship("A=3,B=1"), ElementsAre(FieldsAre("A", "3"), FieldsAre("B", "1")));
}

}  // namespace
}  // namespace qf
