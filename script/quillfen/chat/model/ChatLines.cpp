/*
 * Works out which chat records to add above the rows shown and how many rows to drop first, and
 * checks galaxy numbers against the map. Its functions keep no state.
 */
#include "script/quillfen/chat/model/ChatLines.h"

#include <algorithm>

#include "script/base/util/AllianceTag.h"

namespace qf {
namespace {

constexpr Color kFriendColor{0, 255, 0};
constexpr Color kEnemyColor{255, 0, 0};
constexpr Color kNeutralColor{255, 255, 255};

std::string tagged(const WireChatLine& line) {
    return taggedName(line.chatLeagueShort, line.chatRoleName);
}

}  // namespace

OlderLines olderLines(std::size_t shown, std::size_t total) {
    if (total <= shown) return {};
    // With 20 of 50 shown, 30 are older, so records 19 to 29 come next. With 20 of 25 shown, the
    // slice stops at record 0 and holds 5.
    const std::size_t end = total - shown;
    const std::size_t first = end > kChatSlice ? end - kChatSlice : 0;
    return {.first = first, .count = end - first};
}

std::size_t rowsToTrim(std::size_t shown) {
    // The sizes are unsigned, so subtracting without the test would wrap around for a short list.
    return shown > kMostChatRows ? shown - kMostChatRows : 0;
}

std::string bubbleSender(const WireChatLine& line) {
    return tagged(line);
}

std::string addressee(const WireChatLine& line) {
    return tagged(line);
}

Color relationColor(RoleRelation::Kind relation) {
    switch (relation) {
        case RoleRelation::Kind::Friend: return kFriendColor;
        case RoleRelation::Kind::Enemy: return kEnemyColor;
        case RoleRelation::Kind::None: break;
    }
    return kNeutralColor;
}

std::optional<int> galaxyOnMap(Long galaxyId) {
    // Tested before the cast, which could otherwise cut a large id down to one on the map.
    if (galaxyId < 1 || galaxyId > MAX_X * MAX_Y) return std::nullopt;
    return static_cast<int>(galaxyId);
}

std::optional<StarPlace> baseOf(int galaxyId, int posZ) {
    if (galaxyId < 1 || galaxyId > MAX_X * MAX_Y || posZ < 1 || posZ > MAX_Z) return std::nullopt;
    return StarPlace{galaxyXYOf(galaxyId), posZ};
}

}  // namespace qf
