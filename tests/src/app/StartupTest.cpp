/*
 * Runs the real startup on the test engine, with HTTP answers from a script. The tests cover the
 * order of the search folders, the update that comes before the game, and what becomes of an error
 * that nothing catches.
 */
#include "platform/core/Log.h"
#include "platform/storage/Md5.h"
#include "platform/widget/Panel.h"
#include "script/base/language/Lang.h"
#include "src/app/Startup.h"
#include "tests/support/TestEngine.h"

namespace qf::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Must match the tag that the error overlay carries. The check for a present overlay guards the
// checks for an absent one, which a wrong number would also satisfy.
constexpr int kOverlayTag = 158743;

class StartupTest : public testing::Test, public TestEngine, public Owner {
protected:
    Startup startup{engine, PackageDefine{}};
    log::Capture logged;
};

TEST_F(StartupTest, ADownloadedFileComesBeforeThePackagedOnes) {
    const Published<Files> files{l_files, folder.path() / "package", folder.path() / "data"};
    startup.run();
    // Goes from the weakest folder to the strongest. Earlier copies stay in place, so each read
    // shows that the new folder outranks those before it.
    for (const std::string place : {"package/res", "package/cached_res/image", "package/cached_res",
                                    "data/cached_res/image", "data/cached_res"}) {
        folder.write(place + "/a.txt", place);
        EXPECT_EQ(files->read("a.txt"), place);
    }
}

TEST_F(StartupTest, TheGameStartsAfterTheUpdateAndReadsWhatItBrought) {
    const Published<Files> files{l_files, programFolder(), folder.path() / "data"};
    const auto table = "motto\tUpdated";
    http.answer("arealist", R"(<areas/><resources resversion="2" appversion="2.0.0">http://r</resources>)");
    // The digest must be that of the scripted table, or the updater would reject the download.
    http.answer("md5.txt", fmt::format("{}@{}", Lang::kTablePath, md5Hex(table)));
    http.answer(std::string(Lang::kTablePath), table);
    startup.run();
    wait(4);
    // No language table yet means that the game has not started, so it cannot have read the
    // packaged text too early.
    EXPECT_EQ(l_lang, nullptr);
    wait(1);
    ASSERT_NE(l_lang, nullptr);
    EXPECT_EQ(l_lang->getText("motto"), "Updated");
    EXPECT_TRUE(audio.musicPlaying);
}

TEST_F(StartupTest, AnUncaughtErrorIsLoggedWithItsTraceAndTheGameGoesOn) {
    bool laterEventRan = false;
    // Throws std::out_of_range, whose message names the vector. The second event is due at the
    // same time and must survive it.
    l_scheduler->after(0, {this, [] { (void)std::vector<int>().at(3); }});
    l_scheduler->after(0, {this, [&] { laterEventRan = true; }});
    frames(2);
    EXPECT_THAT(logged.text(), HasSubstr("Uncaught error: vector"));
    EXPECT_THAT(logged.text(), ContainsRegex("quillfen-tests 0x[0-9a-f]+"));
    EXPECT_TRUE(laterEventRan);
    EXPECT_EQ(scene().childByTag(kOverlayTag), nullptr);
}

TEST_F(StartupTest, WithDebugOnTheErrorCoversTheScreenUntilATouchThatGoesNoFurther) {
    l_packageDefine->config.DEBUG = 1;
    int touches = 0;
    // Fills the scene below the overlay, so a touch that got through would be counted.
    auto& below = scene().add<Panel>(scene().size());
    below.setTouchable(true);
    below.setTouchListener({this, [&] { ++touches; }});
    // Two errors, yet one tap must clear the screen: overlays do not pile up.
    for (int error = 0; error < 2; ++error)
        engine.guard([] { throw std::runtime_error("boom"); });
    ASSERT_NE(scene().childByTag(kOverlayTag), nullptr);

    tap(below);
    EXPECT_EQ(scene().childByTag(kOverlayTag), nullptr);
    EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace qf::test
