#pragma once

#include <memory>
#include <string_view>

namespace qf {

/// One music track at a time, and short effects. Sounds are found through `l_files`; one that is absent or
/// broken is reported to `l_missing`. Volumes run from 0 to 1 and start at 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Replaces the track that plays.
    virtual void playMusic(std::string_view path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void playEffect(std::string_view path, bool loop) = 0;

    virtual void setMusicVolume(double volume) = 0;
    virtual void setEffectsVolume(double volume) = 0;
};

inline Audio* l_audio = nullptr;

/// Plays on the default sound device; without one it is the silent audio.
[[nodiscard]] std::unique_ptr<Audio> makeAudio();

/// Plays nothing, but still reports the sounds that are absent.
[[nodiscard]] std::unique_ptr<Audio> makeSilentAudio();

}  // namespace qf
