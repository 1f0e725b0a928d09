#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// The music tracks, for AudioUtils::playBgm.
namespace music {
inline constexpr std::string_view kLogin = "LogoinBG.mp3";
inline constexpr std::string_view kCity = "CityBG.mp3";
inline constexpr std::string_view kMap = "MapBG.mp3";
inline constexpr std::string_view kBattle = "BattleBG.mp3";
}  // namespace music

/// The sound effects, for AudioUtils::playEffect.
namespace sounds {
inline constexpr std::string_view kButton = "BUTTON.mp3";
inline constexpr std::string_view kDoorOpen = "Door1Opn.mp3";
inline constexpr std::string_view kDoorClose = "Door1Cls.mp3";
inline constexpr std::string_view kError = "PError.mp3";
inline constexpr std::string_view kNewMail = "Transmission.mp3";
inline constexpr std::string_view kAlarm = "onfirlrg.mp3";
inline constexpr std::string_view kStarPanel = "pbeWht00.mp3";
inline constexpr std::string_view kGalaxyOverview = "ppyWht00.mp3";
inline constexpr std::string_view kProduction = "tpgWht00.mp3";
inline constexpr std::string_view kResearch = "TRlWht00.mp3";
inline constexpr std::string_view kVictory = "YouWin.mp3";
inline constexpr std::string_view kDefeat = "YouLose.mp3";
}  // namespace sounds

/// Plays one music track at a time and any effects, and keeps the player's sound switch across runs.
class AudioUtils {
public:
    /// Leaves the current track running when it is asked for again. With sound off, only remembers the track.
    void playBgm(std::string_view name, bool loop = true);
    void playMainBgm() { playBgm(music::kCity); }
    void playEffect(std::string_view name, bool loop = false);

    /// The music goes on silently.
    void muteSound();

    /// Starts the current track again from its beginning.
    void openSound();

    [[nodiscard]] bool isSoundOpen();

private:
    void setSoundOpen(bool open);

    std::optional<bool> soundOpen_;  ///< Unknown until it is first needed.
    std::string currentMusic_;
};

inline AudioUtils* l_audioUtils = nullptr;

}  // namespace qf
