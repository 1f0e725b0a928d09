/*
 * Replaces the sound output with a record of the calls, which a test compares with the sounds it
 * expects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace qf::test {

/// Records what would be heard.
class FakeAudio final : public Audio {
public:
    struct Played {
        std::string path;
        bool loop = false;

        // Lets a test compare whole lists of sounds, path and loop together.
        bool operator==(const Played&) const = default;
    };

    void playMusic(std::string_view path, bool loop) override {
        music.push_back({std::string(path), loop});
        musicPlaying = true;
    }
    // Leaves `music` as it is, so the list remains a history and `musicPlaying` alone tells the
    // present state.
    void stopMusic() override { musicPlaying = false; }
    void playEffect(std::string_view path, bool loop) override {
        effects.push_back({std::string(path), loop});
    }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void setEffectsVolume(double volume) override { effectsVolume = volume; }

    std::vector<Played> music;
    std::vector<Played> effects;
    bool musicPlaying = false;
    double musicVolume = 1;
    double effectsVolume = 1;
};

}  // namespace qf::test
