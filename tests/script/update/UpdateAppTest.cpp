/*
 * Runs the app's start from the logo to the game against a scripted network, device and clock.
 * After three seconds of logo the app fetches the area list from one host after another, compares
 * versions, downloads the listed files if it has to, and then calls back once to start the game.
 * Each test sets up the answers first and then moves time on with wait, so the order of these
 * calls decides what the app meets.
 */
#include "platform/core/Log.h"
#include "platform/storage/Md5.h"
#include "platform/widget/Text.h"
#include "script/settings/PackageDefine.h"
#include "script/update/UpdateApp.h"
#include "script/update/UpdateScene.h"
#include "tests/support/TestEngine.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class UpdateAppTest : public testing::Test, public TestEngine, public Owner {
protected:
    UpdateAppTest() { settings->HOSTS = {"https://one", "https://two"}; }

    void serveAreaList(std::string_view resversion, std::string_view appversion = "2.0.0") {
        http.answer("arealist", fmt::format(R"(<?xml version="1.0"?><areas><area id="1"/></areas>
                                               <resources resversion="{}" appversion="{}">https://res</resources>)",
                                            resversion, appversion));
    }

    void passLogo() {
        app.run();
        wait(3);
    }

    std::string label() { return scene().find<Text>("Label_state")->text(); }

    // The settings are published before the app is built and outlive it, as members are built in
    // this order and destroyed in reverse. So app has to stay last, after all that its callback
    // and its run make use of.
    Published<PackageDefine> settings{l_packageDefine};
    log::Capture logged;
    int gameStarts = 0;
    UpdateApp app{{this, [this] { ++gameStarts; }}};
};

TEST_F(UpdateAppTest, GoesFromTheLogoThroughTheProgressScreenToTheGame) {
    serveAreaList("2");
    http.answer("https://res/2/", "x");
    // The file list has one name@hash entry for each file, split by carriage returns. All three
    // hashes are that of the body x, so a file passes as soon as it is served.
    http.answer("md5.txt", fmt::format("a@{0}\rb@{0}\rslow@{0}", md5Hex("x")));
    http.hang("slow");
    app.run();
    wait(2.9);
    EXPECT_EQ(scene().name(), "LogoScene");
    EXPECT_THAT(http.requested, IsEmpty());
    wait(0.1);
    EXPECT_EQ(label(), "Loading...");
    wait(0.5);
    EXPECT_EQ(label(), "Check File");
    wait(2);
    // Two of the three files are done and the third hangs, which gives 66.67%. The game must wait
    // for it.
    EXPECT_EQ(label(), "66.67%");
    EXPECT_EQ(gameStarts, 0);

    http.fail("slow");
    wait(0.1);
    EXPECT_EQ(label(), "Waiting to try again...");
    http.answer("slow", "x");
    wait(1.6);
    EXPECT_EQ(label(), "100.00%");
    EXPECT_EQ(gameStarts, 1);
    EXPECT_THAT(l_missing->entries(), IsEmpty());
}

TEST_F(UpdateAppTest, TheBarMovesDuringASteadyStreamOfFiles) {
    passLogo();
    const auto handler = dynamic_cast<UpdateScene&>(scene()).updateHandler();
    // One event comes in each frame with no pause between them, so a label that waited for the
    // stream to rest would not reach the tenth.
    for (int done = 1; done <= 10; ++done) {
        handler({.kind = UpdateEvent::Kind::Progress, .done = done, .total = 100});
        frames();
    }
    EXPECT_EQ(label(), "10.00%");
}

TEST_F(UpdateAppTest, TriesTheHostsInTurnUntilAnAnswerWillDo) {
    // With downloads off, a usable area list is all that stands between the logo and the game.
    settings->IS_DOWNLOAD_PACKAGE = false;
    passLogo();
    wait(0.5);
    EXPECT_EQ(http.requested.at(0), "https://one/arealist_example.quillfen.client_2.0.0.xml");
    EXPECT_THAT(http.requested.at(1), StartsWith("https://two/"));
    EXPECT_THAT(http.requested.at(2), StartsWith("https://one/"));

    // Three ways for an answer to fail: good content with an error status, broken XML, and sound
    // XML without areas. None of them may start the game or end the search.
    const std::pair<const char*, int> useless[] = {
        {"<areas/>", 500}, {"<areas>", 200}, {"<resources/>", 200}};
    for (const auto& [body, status] : useless) {
        http.answer("arealist", body, status);
        wait(0.5);
    }
    http.hang("arealist");
    wait(1);
    EXPECT_EQ(gameStarts, 0);
    EXPECT_EQ(std::ranges::count(logged.text(), '\n'), 2) << "one line for each host";

    const auto attempts = http.requested.size();
    // The hanging request is given up within these 30 seconds and followed by exactly one more, so
    // a silent host cannot stop the search, nor does the app flood the hosts.
    wait(30);
    EXPECT_EQ(http.requested.size(), attempts + 1);
    serveAreaList("2");
    wait(0.5);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_EQ(settings->AREA_LIST.value().elements().size(), 1);
}

TEST_F(UpdateAppTest, OfflineItSaysSoAndEnds) {
    // The network is checked before the first request. The app ends only when the message is
    // confirmed, not when it appears.
    device.online = false;
    passLogo();
    wait(1);
    EXPECT_EQ(device.alerts.at(0).title, "No connection");
    EXPECT_THAT(http.requested, IsEmpty());
    EXPECT_FALSE(device.exitRequested());
    device.pressAlertButton(0);
    EXPECT_TRUE(device.exitRequested());
}

TEST_F(UpdateAppTest, AHostOnThisMachineNeedsNoNetwork) {
    device.online = false;
    settings->HOSTS = {"http://127.0.0.1:8080"};
    // An empty areas element is enough for a start, and with no resources named there is nothing
    // to download.
    http.answer("arealist", "<areas/>");
    passLogo();
    wait(0.5);
    EXPECT_EQ(gameStarts, 1);
}

TEST_F(UpdateAppTest, AnotherAppVersionLeadsOnlyToTheDownloadPage) {
    // The app is 2.0.0, as its request shows, and the list names 2.1.0. The only button opens the
    // download page and ends the app, so no way leads on to the game.
    serveAreaList("2", "2.1.0");
    passLogo();
    wait(1);
    EXPECT_THAT(device.alerts.at(0).buttons, ElementsAre("Download"));
    device.pressAlertButton(0);
    EXPECT_THAT(device.openedUrls, ElementsAre(settings->appDownloadURL));
    EXPECT_TRUE(device.exitRequested());
    EXPECT_EQ(gameStarts, 0);
}

}  // namespace
}  // namespace qf::test
