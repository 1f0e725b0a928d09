/*
 * Creates and finds the roles of the sandbox world and judges their names. An account can hold one
 * role per start, so findPlayer() matches both.
 */
#include "tools/sandbox/core/Realm.h"

#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

constexpr std::size_t kLongestNameBytes = 36;
constexpr Long kVeteranAge = 40 * kDay;

/// These separate the values inside the texts of mails and reports.
constexpr std::string_view kSeparators = "|,;#[]";

}  // namespace

Realm::Realm(const Clock& time, const Cfg2Profile& rules, Features served)
    : clock(time), sheets(rules), features(std::move(served)) {}

Player* Realm::findPlayer(std::string_view account, Start start) {
    const auto isTheRole = [&](const Player& player) {
        return player.identity.account == account && player.identity.start == start;
    };
    return findBy(players, isTheRole, true);
}

Player& Realm::createPlayer(Identity identity) {
    identity.roleId = newId();
    identity.createTime = clock.unixMillis() - (identity.start == Start::Veteran ? kVeteranAge : 0);
    // The list keeps its elements in place, so references to earlier players survive this.
    return players.emplace_back(*this, std::move(identity));
}

NameResult Realm::checkNames(const Identity& role) const {
    for (const std::string& name : {role.roleName, role.cityName}) {
        // An empty name fails here like one made of spaces. The limit counts bytes: twelve
        // characters of three bytes each just fit.
        if (name.find_first_not_of(' ') == name.npos || name.size() > kLongestNameBytes) {
            return NameResult::BadLength;
        }
        if (name.find_first_of(kSeparators) != name.npos) return NameResult::BadCharacter;
    }
    const bool taken = std::ranges::any_of(players, [&](const Player& other) {
        // Skipping the role's own id lets it keep its name while changing its city's. City names
        // may repeat.
        return other.identity.roleName == role.roleName && other.identity.roleId != role.roleId;
    });
    return taken || findBy(kNeighbours, &Neighbour::name, role.roleName) ? NameResult::Taken : NameResult::Ok;
}

}  // namespace qf::sandbox
