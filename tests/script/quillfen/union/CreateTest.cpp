/*
 * Checks the founding of an alliance: the limits on name and tag, the choice of emblem, and which
 * screens stand open after the server has answered. The form tests its input and sends
 * CG_CREATELEAGUE if it passes; the result then decides whether the form stays with a notice or
 * gives way to Alliance_Menu. The second fixture starts from Alliance_Nothing, which goes away
 * through a founding or through news of a post.
 */
#include <string>

#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_CreateLogic.h"
#include "script/quillfen/union/model/Emblem.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// The key must match one of 1 to 6 as a whole: "12" begins with a valid digit and "-1" ends with
// one, so a look at a single character would let them through.
TEST(AllianceEmblem, AnythingButOneOfTheSixShowsTheFirst) {
    EXPECT_EQ(emblemOrFirst("6"), "image/union/icon_6.png");
    for (const char* img : {"", "7", "0", "../x", "12", "-1"})
        EXPECT_EQ(emblemOrFirst(img), "image/union/icon_1.png") << img;
}

struct CreateTest : testing::Test, test::TestClient {
    void SetUp() override {
        l_command->createModule(modules::Alliance_Create);
        settle();
    }

    // Valid only while Alliance_Create is open, so not after a founding has gone through.
    Alliance_CreateLogic& dialog() {
        return *l_command->getLogic<Alliance_CreateLogic>(modules::Alliance_Create);
    }

    /// Sends what the form sends for this name and tag, and says which error labels show.
    std::vector<CreateLeagueMessage> found(const std::string& name, const std::string& tag) {
        // Clearing first makes the result hold this call's message alone, so an empty vector means
        // that the form sent nothing. The labels are read apart, through nameRefused and
        // tagRefused.
        server.clearSent();
        auto& control = *dialog().view;
        control.TextField_1->setText(name);
        control.TextField_Abbreviation->setText(tag);
        tap("Alliance_Create/Button_Ceate");
        return server.sent(CG_CREATELEAGUE);
    }

    bool nameRefused() const { return shown("Alliance_Create/Text_7"); }
    bool tagRefused() const { return shown("Alliance_Create/Text_cw"); }
};

TEST_F(CreateTest, LimitsCountBytesAndTheFirstFailingTestIsTheOnlyOneShown) {
    // A name of 20 bytes still passes. The next one is six characters of three bytes each, 18
    // bytes, and passes too.
    EXPECT_EQ(found(std::string(20, 'n'), "QFN").size(), 1U);
    EXPECT_EQ(found("\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd", "QFN").size(),
              1U);

    // The name is one byte too long and the tag is too short as well. The name is tested first, so
    // its label alone shows.
    EXPECT_TRUE(found(std::string(21, 'n'), "Q").empty());
    EXPECT_TRUE(nameRefused());
    EXPECT_FALSE(tagRefused());

    // Two and four letters lie on either side of the three that pass. Q|F has the right length but
    // holds a bar, and the last tag is a single character of four bytes, too long when bytes are
    // counted.
    for (const std::string tag : {"QF", "QFNX", "Q|F", "\xf0\x9f\x9a\x80"}) {
        EXPECT_TRUE(found("Quiet Fen", tag).empty()) << tag;
        EXPECT_FALSE(nameRefused());
        EXPECT_TRUE(tagRefused()) << tag;
    }

    // An empty name, or one equal to the tag, does nothing and clears the labels.
    EXPECT_TRUE(found("", "QFN").empty());
    EXPECT_TRUE(found("QFN", "QFN").empty());
    // The loop above left the tag's label showing, so this holds because the two calls cleared it.
    EXPECT_FALSE(nameRefused() || tagRefused());
}

TEST_F(CreateTest, TheChosenEmblemOutlivesTheListWhichIsBuiltOnce) {
    EXPECT_EQ(found("Quiet Fen", "QFN").at(0).leagueImg, "1");
    tap("Alliance_Create/Button_17");
    settle();
    tap("Alliance_Create/AllanceIcon_Item[4]/Image_db");
    settle();
    EXPECT_FALSE(shown("Alliance_Create/iconList"));
    // Opening the list a second time must neither reset the choice nor add the icons again, which
    // would give 12 items instead of 6.
    tap("Alliance_Create/Button_17");
    settle();
    dialog().onPanel_bagClick();
    EXPECT_EQ(dialog().emblem(), "4");
    EXPECT_EQ(dynamic_cast<ListView&>(*dialog().view->iconList).itemCount(), 6U);
    EXPECT_EQ(found("Quiet Fen", "QFN").at(0).leagueImg, "4");
}

TEST_F(CreateTest, ARefusalKeepsTheFormAndSuccessOpensTheHub) {
    found("Quiet Fen", "QFN");
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATELEAGUE.id, "3"});
    settle();
    EXPECT_TRUE(sees("Another alliance has that name."));
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Create));
    // A result that answers no founding of this form's changes nothing.
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATELEAGUE.id, "1"});
    settle();
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Create));
    // Sending again makes the form wait for an answer, which is why the same code 1 works this
    // time.
    found("Quiet Fen", "QFN");
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATELEAGUE.id, "1"});
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Create));
    EXPECT_TRUE(l_command->getModuleByName(modules::Alliance_Menu));
}

struct NoAllianceTest : testing::Test, test::TestClient {
    void SetUp() override {
        l_command->createModule(modules::Alliance_Nothing);
        settle();
    }

    static bool isOpen(std::string_view name) { return l_command->getModuleByName(name) != nullptr; }

    void givePost() {
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 850, .leagueLevel = 1});
        server.push(GC_GETROLELEAGUEINFO, {.leagueJob = toInt(JobType::LEADER), .isSignAble = 1});
        settle();
    }
};

TEST_F(NoAllianceTest, APostClosesItForGoodAndLaterNewsLeavesWhatIsOpenAboveTheHub) {
    // Role info without a job is no post, so the screen stays.
    server.push(GC_GETROLELEAGUEINFO, {});
    settle();
    EXPECT_TRUE(isOpen(modules::Alliance_Nothing));

    givePost();
    EXPECT_FALSE(isOpen(modules::Alliance_Nothing));
    EXPECT_TRUE(isOpen(modules::Alliance_Menu));

    l_command->createModule(modules::Alliance_Sign);
    settle();
    // The same news must not be handled as it was the first time, because Alliance_Sign has been
    // opened since and has to stay.
    givePost();
    EXPECT_TRUE(isOpen(modules::Alliance_Sign));
}

TEST_F(NoAllianceTest, FoundingClosesItEvenBeforeTheNewsOfThePost) {
    l_command->createModule(modules::Alliance_Create);
    settle();
    auto& control = *l_command->getLogic<Alliance_CreateLogic>(modules::Alliance_Create)->view;
    control.TextField_1->setText("Quiet Fen");
    control.TextField_Abbreviation->setText("QFN");
    tap("Alliance_Create/Button_Ceate");
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATELEAGUE.id, "1"});
    settle();
    EXPECT_FALSE(isOpen(modules::Alliance_Nothing));
    EXPECT_TRUE(isOpen(modules::Alliance_Menu));

    l_command->createModule(modules::Alliance_Upgrade);
    settle();
    // The post arrives only now, with Alliance_Nothing long closed by the founding, so this news
    // has nothing to replace and must leave Alliance_Upgrade standing.
    givePost();
    EXPECT_TRUE(isOpen(modules::Alliance_Upgrade));
}

}  // namespace
}  // namespace qf
