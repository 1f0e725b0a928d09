/*
 * Checks which tracks and effects reach a fake audio device, and that muting is kept in the
 * preferences from one launch to the next.
 */
#include <gmock/gmock.h>

#include "platform/storage/Preferences.h"
#include "script/base/util/AudioUtils.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TempFiles.h"

namespace qf {
namespace {

using Played = test::FakeAudio::Played;
using testing::ElementsAre;

/// One run of the program.
struct Launch {
    // Launches given the same folder share stored preferences and nothing else. The utils member
    // is declared last, so it is built after the audio and preferences globals are in place.
    explicit Launch(const test::TempDir& folder) : preferences{l_preferences, folder.path()} {}

    test::FakeAudio heard;
    Alias<Audio> audio{l_audio, heard};
    Published<Preferences> preferences;
    AudioUtils utils;
};

TEST(AudioUtils, SoundStartsOnAndTheCurrentTrackIsNotRestarted) {
    const test::TempDir folder;
    Launch game{folder};
    game.utils.playMainBgm();
    game.utils.playBgm(music::kCity);
    game.utils.playEffect(sounds::kButton);

    EXPECT_THAT(game.heard.music, ElementsAre(Played{"image/audio/CityBG.mp3", true}));
    EXPECT_THAT(game.heard.effects, ElementsAre(Played{"image/audio/BUTTON.mp3", false}));
}

TEST(AudioUtils, MutingSurvivesARestartAndUnmutingStartsTheRememberedTrack) {
    const test::TempDir folder;
    // The temporary ends with this statement, so the first run is over before the second is built.
    Launch{folder}.utils.muteSound();

    Launch game{folder};
    // While muted, the track is remembered but not started, which is why openSound() can start it
    // without being told a name.
    game.utils.playBgm(music::kMap);
    game.utils.playEffect(sounds::kButton);
    EXPECT_TRUE(game.heard.music.empty() && game.heard.effects.empty());
    EXPECT_EQ(game.heard.musicVolume + game.heard.effectsVolume, 0);

    game.utils.openSound();
    EXPECT_THAT(game.heard.music, ElementsAre(Played{"image/audio/MapBG.mp3", true}));
    EXPECT_EQ(game.heard.musicVolume + game.heard.effectsVolume, 2);
}

}  // namespace
}  // namespace qf
