/*
 * Runs the audio player under two SDL driver names and compares which sounds end up in the log of
 * missing content.
 */
#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/core/MissingContent.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

using testing::ElementsAre;

/// Plays a real, a broken and an absent sound, and tells which were reported.
std::set<std::string> missingWithDriver(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    TempFiles files;
    files->addSearchPath(programFolder() / "res");
    files.add("broken.mp3", "not a sound");
    Published<MissingContent> missing{l_missing};
    // SDL takes the driver's name from the environment when audio starts, so this must follow
    // setenv.
    const auto audio = makeAudio();
    for (const auto* path : {"image/audio/BUTTON.mp3", "broken.mp3", "absent.mp3"}) {
        audio->playMusic(path, true);
        audio->playEffect(path, true);
    }
    return missing->entries();
}

TEST(Audio, ReportsAbsentAndBrokenSoundsAndGoesOn) {
    EXPECT_THAT(missingWithDriver("dummy"), ElementsAre("sound absent.mp3", "sound broken.mp3"));
}

TEST(Audio, StillReportsAbsentSoundsWithoutADevice) {
    // With no device the broken file goes unreported, while an absent one is still noticed.
    EXPECT_THAT(missingWithDriver("none"), ElementsAre("sound absent.mp3"));
}

}  // namespace
}  // namespace qf::test
