/*
 * Ties a role's state to the realm's clock, random source and ids, and to its client's outbox. The
 * state() template calls restore() on a slice's first use and seeds the slice if that returns
 * false.
 */
#include "tools/sandbox/core/Player.h"

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "tools/sandbox/core/Realm.h"

namespace qf::sandbox {

Player::Player(Realm& home, Identity who, SavedSlices saved)
    : realm(home), sheets(home.sheets), identity(std::move(who)), saved_(std::move(saved)) {}

Long Player::now() const {
    return realm.clock.unixMillis();
}

Random& Player::random() const {
    return *realm.random;
}

Long Player::newId() {
    return realm.newId();
}

SavedSlices Player::saveSlices() const {
    // Starts from the loaded texts, so slices that were not used in this session are kept as they
    // were.
    SavedSlices saved = saved_;
    for (const auto& [key, slice] : slices_)
        saved[std::string{key}] = slice.toJson();
    return saved;
}

bool Player::restore(std::string_view key, const wire::FieldTarget& target) const {
    const auto saved = saved_.find(key);
    if (saved == saved_.end()) return false;
    const auto problem = wire::readJson(saved->second, target);
    if (problem) log::warning("sandbox: the saved \"{}\" starts afresh: {}", key, *problem);
    return !problem;
}

void Player::send(int type, RecordView fields) {
    const auto outbox = outbox_.lock();
    // Without an outbox the message is dropped; seed() relies on this to keep seeding silent.
    if (!outbox) return;
    if (const auto message = encodeMessage(type, fields)) *outbox += message->bytes();
}

}  // namespace qf::sandbox
