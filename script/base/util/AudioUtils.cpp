/*
 * Keeps the sound switch and the current track. The switch is read from the preferences on first
 * need, and every change is applied to both volumes and saved at once.
 */
#include "script/base/util/AudioUtils.h"

#include <utility>

#include "platform/audio/Audio.h"
#include "platform/storage/Preferences.h"

namespace qf {
namespace {

constexpr std::string_view kSwitchStoredKey = "isAudioInit";
constexpr std::string_view kSwitchKey = "m_isSoundOpen";

std::string audioPath(std::string_view name) {
    return std::string{"image/audio/"}.append(name);
}

void applyVolume(bool soundOpen) {
    l_audio->setMusicVolume(soundOpen ? 1 : 0);
    l_audio->setEffectsVolume(soundOpen ? 1 : 0);
}

}  // namespace

void AudioUtils::playBgm(std::string_view name, bool loop) {
    // Asked even for a track already current, because the first call also applies the stored
    // volume.
    const bool audible = isSoundOpen();
    if (name == currentMusic_) return;
    // Remembered with sound off too, so that openSound knows what to start.
    currentMusic_ = name;
    if (!audible) return;
    l_audio->stopMusic();
    l_audio->playMusic(audioPath(name), loop);
}

void AudioUtils::playEffect(std::string_view name, bool loop) {
    if (isSoundOpen()) l_audio->playEffect(audioPath(name), loop);
}

void AudioUtils::muteSound() {
    setSoundOpen(false);
}

void AudioUtils::openSound() {
    setSoundOpen(true);
    // The name is emptied first, or playBgm would take the track as already running.
    playBgm(std::exchange(currentMusic_, {}));
}

bool AudioUtils::isSoundOpen() {
    if (soundOpen_) return *soundOpen_;
    // Tells a switch never stored, which starts as on, from one stored as off.
    if (l_preferences->getBool(kSwitchStoredKey)) {
        soundOpen_ = l_preferences->getBool(kSwitchKey);
        applyVolume(*soundOpen_);
    } else {
        setSoundOpen(true);
    }
    return *soundOpen_;
}

void AudioUtils::setSoundOpen(bool open) {
    soundOpen_ = open;
    applyVolume(open);
    l_preferences->setBool(kSwitchStoredKey, true);
    l_preferences->setBool(kSwitchKey, open);
    l_preferences->flush();
}

}  // namespace qf
