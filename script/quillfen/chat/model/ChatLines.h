#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Profile_Chat.h"

namespace qf {

/// The rows that a list keeps before older lines are added above them.
inline constexpr std::size_t kMostChatRows = 100;
/// The older lines that one pull past the top brings at most.
inline constexpr std::size_t kChatSlice = 11;

/// The records, oldest first, that go above the rows shown, given that those are the newest `shown` of
/// `total`: at most one slice, the newest of them last.
struct OlderLines {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const OlderLines&) const = default;
};
[[nodiscard]] OlderLines olderLines(std::size_t shown, std::size_t total);

/// The rows to take off the top before older ones are added.
[[nodiscard]] std::size_t rowsToTrim(std::size_t shown);

/// A bubble's sender: "(TAG)Name", or the name alone.
[[nodiscard]] std::string bubbleSender(const WireChatLine& line);
/// A sender as the pop-up, the private chat's label and the home bar's last line name them: "[TAG]Name", or
/// the name alone.
[[nodiscard]] std::string addressee(const WireChatLine& line);

/// Friends green, enemies red, and anyone else white.
[[nodiscard]] Color relationColor(RoleRelation::Kind relation);

/// A chat line's galaxy, or nothing for one off the map.
[[nodiscard]] std::optional<int> galaxyOnMap(Long galaxyId);

/// The star of a listed player's base, or nothing for one off the map.
[[nodiscard]] std::optional<StarPlace> baseOf(int galaxyId, int posZ);

}  // namespace qf
