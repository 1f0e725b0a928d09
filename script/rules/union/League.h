#pragma once

#include <cstddef>
#include <string_view>

// The server's answers to alliance requests, what an alliance's name, tag and notice may be, and the states
// of its buffs.
namespace qf {

/// The server's answers to alliance requests. Each has its text, "LEAGUE_RESULT_" and the number.
enum class LeagueResult {
    Done = 1,
    NameTooLong,  ///< Over 20 bytes.
    NameTaken,
    TagTaken,
    TagNotThree,  ///< A tag is three bytes.
    NotMember,
    LeaderMustDisband,  ///< The leader cannot simply leave.
    NotAllowed,         ///< The post lacks the permission.
    NoticeRejected,
    AtWar,    ///< Members cannot leave or be expelled while a territory is contested.
    Applied,  ///< The alliance takes members by approval: the application waits for its leaders.
    NoApplication,
    AlreadyMember,
    NoSuchAlliance,
    TagRefused,     ///< Only letters and digits.
    NameRefused,    ///< No control characters.
    NoSuchMember,   ///< The member has left, or was never in the alliance.
    DeputyTaken,    ///< An alliance has one deputy.
    PostRefused,    ///< Promotions go one post up, and never to the lead.
    TopLevel = 29,  ///< The alliance cannot grow any further.
};

/// An alliance buff's `buffStatus`: a running one lasts until its `buffEndTime`.
enum class LeagueBuffStatus { Idle = 0, Running = 1 };

/// The longest alliance name, in bytes of its UTF-8.
inline constexpr std::size_t kNameBytes = 20;
/// Whether a tag of three bytes is made of ASCII letters and digits only, which every report and list can
/// carry.
[[nodiscard]] constexpr bool isFitTag(std::string_view tag) {
    if (tag.size() != 3) return false;
    for (const char c : tag) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

/// The longest notice, in bytes of its UTF-8.
inline constexpr std::size_t kNoticeBytes = 100;

/// Whether a notice may be sent: not empty, and short enough.
enum class NoticeCheck { Empty, TooLong, Fits };
[[nodiscard]] NoticeCheck checkNotice(std::string_view text);

}  // namespace qf
