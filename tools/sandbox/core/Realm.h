#pragma once

#include <list>
#include <memory>

#include "platform/core/Clock.h"
#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {

/// Why a role cannot have its names. The client's texts are "CHANGE_NAMES_RESULT_" and the number.
enum class NameResult { Ok = 1, Taken, BadLength, BadCharacter, NoRenameItem };

/// The game world: its rules, its time and its players.
class Realm {
public:
    Realm(const Clock& time, const Cfg2Profile& rules, Features served);

    const Clock& clock;
    const Cfg2Profile& sheets;
    const Features features;
    /// Always the same seed, so that a journey repeats.
    const std::unique_ptr<Random> random = makeSeededRandom(1);
    bool skipTutorial = false;
    /// Minutes of peace before each raid that lands on a base; 0 keeps the raiders from landing.
    int raidMinutes = 0;

    std::list<Player> players;
    /// Above every sheet's row keys and every neighbour's id.
    Long lastId = 10'000'000;

    Long newId() { return ++lastId; }

    [[nodiscard]] Player* findPlayer(std::string_view account, Start start);

    /// Gives the role its id and its date of birth.
    Player& createPlayer(Identity identity);

    /// Whether `role` may have the names it holds.
    [[nodiscard]] NameResult checkNames(const Identity& role) const;
};

}  // namespace qf::sandbox
