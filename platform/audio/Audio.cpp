/*
 * Plays sounds through SDL_mixer, or only checks that they exist when no sound device opens.
 * makeAudio tries the device first; on success MixerAudio takes it over and closes it when
 * destroyed, otherwise SilentAudio takes its place. Both look paths up through l_files and report
 * failures to l_missing, so these must be set before a sound is played. Music is loaded anew on
 * each call, while effects stay loaded until the MixerAudio goes.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/CHandle.h"
#include "platform/core/Log.h"
#include "platform/core/MissingContent.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

void reportMissing(std::string_view path) {
    l_missing->report("sound", path);
}

/// Null, and reported, when the sound is absent or `load` rejects it.
template <class Sound>
Sound* loadSound(std::string_view path, Sound* (*load)(const char*)) {
    const auto file = l_files->find(path);
    auto* sound = file ? load(file->c_str()) : nullptr;
    if (!sound) reportMissing(path);
    return sound;
}

/// Opens the file itself, because Mix_LoadWAV leaves a broken one open.
Mix_Chunk* loadEffect(const char* file) {
    auto* stream = SDL_RWFromFile(file, "rb");
    if (!stream) return nullptr;
    // SDL_FALSE leaves the stream to the caller, so the close below is the only one, whether or
    // not loading worked.
    auto* effect = Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    return effect;
}

int mixerVolume(double volume) {
    // Clamping comes first because SDL_mixer takes a negative volume as a question and changes
    // nothing. With a maximum of 128, 0.5 gives 64.
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

class SilentAudio final : public Audio {
public:
    void playMusic(std::string_view path, bool) override { check(path); }
    void stopMusic() override {}
    void playEffect(std::string_view path, bool) override { check(path); }
    void setMusicVolume(double) override {}
    void setEffectsVolume(double) override {}

private:
    static void check(std::string_view path) {
        if (!l_files->exists(path)) reportMissing(path);
    }
};

/// Takes over a sound device that is already open.
class MixerAudio final : public Audio {
public:
    MixerAudio() { Mix_AllocateChannels(kEffectChannels); }

    ~MixerAudio() override {
        // Sounds must be freed while the mixer is still open. Left to the members' own
        // destructors, this would happen only after Mix_CloseAudio.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(std::string_view path, bool loop) override {
        // The new track is loaded before the old one is freed. If loading fails, the old one still
        // stops and silence follows.
        music_.reset(loadSound(path, Mix_LoadMUS));
        // This counts plays, so 1 means once; Mix_PlayChannel below counts repeats, so there 0
        // means once.
        if (music_) Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    }

    void stopMusic() override { music_.reset(); }

    void playEffect(std::string_view path, bool loop) override {
        // The entry is made before loading, so a sound that fails leaves a null one and is neither
        // looked up nor reported again.
        const auto [entry, isNew] = effects_.try_emplace(std::string(path));
        auto& effect = entry->second;
        if (isNew) effect.reset(loadSound(path, loadEffect));
        if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), loop ? kForever : 0);
    }

    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void setEffectsVolume(double volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }

private:
    /// Freeing a sound also stops it.
    CHandle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>> effects_;
};

/// While it lives, what is written to standard error is lost.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it refers to the real standard error,
    // which the destructor puts back.
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool openSoundDevice() {
    // The sound libraries print several lines for each device that they try in vain.
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
    // Balances the SDL_InitSubSystem above, since no MixerAudio will be made to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Audio> makeAudio() {
    if (openSoundDevice()) return std::make_unique<MixerAudio>();
    log::info("no sound device ({}); playing silently", SDL_GetError());
    return makeSilentAudio();
}

std::unique_ptr<Audio> makeSilentAudio() {
    return std::make_unique<SilentAudio>();
}

}  // namespace qf
