// The whole client against the sandbox, where a journey's commands do not reach.

#include <sstream>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/storage/DiskFile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Login.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UnreadWatch.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace qf {
namespace {

using testing::HasSubstr;

// Runs the script to its end and fails with the script's own output when a step fails. ASSERT_TRUE
// returns from this function alone, so the calling test goes on after a failed script.
void play(drive::Player& player, const std::string& script) {
    std::istringstream input{script};
    std::ostringstream output;
    ASSERT_TRUE(drive::runScript(player, input, output)) << output.str();
}

TEST(LoginRoad, LeavesNoPasswordOrTokenInTheLogOrInAnyFile) {
    const test::TempDir data;
    const log::Capture log;
    const std::string password = "Hunter2-of-Halcyon";
    std::string token;
    {
        // The inner scope destroys the player before the directory is read, so anything written
        // while it shuts down is searched too.
        drive::Player player{{.dataDir = data.path()}};
        // {0} puts the password into both fields. The first Confirm is tapped with the link down,
        // so the path of a failed attempt is searched as well.
        play(player, fmt::format(R"(until Notice/Button_2
            tap Notice/Button_2
            tap button_zhuce
            tap TextField_UserName
            type Ada
            tap TextField_Password
            type {0}
            tap TextField_Password_Repeat
            type {0}
            link down
            tap Button_Confirm
            wait 1
            link up
            tap Button_Confirm
            expect label_sever_name "S1 Halcyon"
            tap loginButton
            wait 2
            tap ChuangJianJueSe/Button_Confirm
            gone LoginScene 10
            wait 5)",
                                 password));
        token = l_profile->login->pPassword;
    }
    // An empty token would be found at position 0 of any text, and the search below would fail for
    // the wrong reason.
    ASSERT_FALSE(token.empty());

    std::map<std::string, std::string> places{{"the log", log.text()}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator{data.path()}) {
        if (entry.is_regular_file()) places[entry.path().filename()] = disk::read(entry.path()).value();
    }
    // Shows that the search reads what the client really wrote. Were the file missing, operator[]
    // would give an empty text and fail here.
    EXPECT_THAT(places["preferences.json"], HasSubstr("Ada"));
    for (const auto& [place, content] : places) {
        for (const std::string& secret : {password, token}) {
            EXPECT_EQ(content.find(secret), std::string::npos) << place;
        }
    }
}

TEST(LoginRoad, AVeteransLoginWaitsFarBelowWhatALinkMayLeaveUnread) {
    test::UnreadPeak peak;
    drive::Player player{{}, test::UnreadWatch::factory(peak)};
    play(player, "start veteran");
    // The lower bound keeps the test from passing on a login that left next to nothing unread.
    EXPECT_GT(peak.messages, 10U);
    EXPECT_LT(peak.messages, MessageService::kMostUnreadMessages / 4);
    EXPECT_LT(peak.bytes, MessageService::kMostUnreadBytes / 4);
}

}  // namespace
}  // namespace qf
