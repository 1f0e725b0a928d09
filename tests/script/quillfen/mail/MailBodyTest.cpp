/*
 * Checks the rows that make up a mail's body, without building a screen for them. spoils() and
 * scoutBody() return the rows in order as variants, so a test names a row by its index and its
 * kind, and std::get throws if another kind stands there.
 */
#include <gmock/gmock.h>

#include "script/base/language/Lang.h"
#include "script/quillfen/mail/model/MailBody.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

std::string text(std::string_view key) {
    return l_lang->getClientText(key);
}

class MailBodies : public testing::Test, public test::TestClient {};

TEST_F(MailBodies, SpoilsShowResourcesThenItemsAndALossAsNegative) {
    // Energy lost, an item, a hidden award, an amount that is no number, an empty entry and a broken type.
    const MailBody body = spoils("4,0,120;13,300002,2;16,0,9;5,0,lots;;x,1,2", true);
    ASSERT_EQ(body.size(), 5U);
    EXPECT_EQ(std::get<MailHeading>(body[0]).text, text("GETREOURCES"));
    EXPECT_EQ(std::get<ResourceRowArgs>(body[1]).num, "-120");
    EXPECT_EQ(std::get<ResourceRowArgs>(body[2]).num, "lots");
    EXPECT_EQ(std::get<MailHeading>(body[3]).text, text("MAIL_ALERT_TEXT_1"));
    EXPECT_EQ(std::get<ItemRowArgs>(body[4]).id, 300002);
    EXPECT_EQ(std::get<ItemRowArgs>(body[4]).num, "2") << "an item's count is never negated";

    EXPECT_EQ(std::get<ResourceRowArgs>(spoils("4,0,120", false)[1]).num, "120");
    EXPECT_TRUE(spoils(";16,0,9;", false).empty()) << "nothing shown, no heading";
}

TEST_F(MailBodies, AScoutReportSaysWhatTheScoutCouldNotSee) {
    MailRecord mail;
    // Commas part the sections, and ";" the resources in the first one. "4|500" is 500 of resource
    // 4 with no production given, so that column says unknown.
    mail.context = "4|500;5|70,,,,,,";
    const MailBody body = scoutBody(mail);
    ASSERT_EQ(body.size(), 8U);
    EXPECT_EQ(std::get<MailHeading>(body[0]).text, text("MAIL_ALERT_TEXT_7"));
    EXPECT_TRUE(std::holds_alternative<ResourceColumns>(body[1]));
    const auto& energy = std::get<ResourceRowArgs>(body[2]);
    EXPECT_EQ(energy.rtype, 4);
    EXPECT_EQ(energy.have, "500");
    EXPECT_EQ(energy.pro, text("Mail_DetailsLogic_RECONNOITRE_UNKNOWN"));
    EXPECT_EQ(std::get<LineRowArgs>(body[5]).text1, text("Mail_DetailsLogic_RECONNOITRE_RESULT_60"));
    EXPECT_EQ(std::get<LineRowArgs>(body[7]).text1, text("Mail_DetailsLogic_jianDuiXinXi_unknown"));

    // Only the third section is filled, and its 2 ends the fleets' line.
    mail.context = ",,2";
    const MailBody fleets = scoutBody(mail);
    EXPECT_EQ(std::get<MailHeading>(fleets[0]).text, text("MAIL_TEXT_3"))
        << "no resources, no heading for them";
    EXPECT_THAT(*std::get<LineRowArgs>(fleets[3]).text1, testing::EndsWith(" 2"));
}

}  // namespace
}  // namespace qf
