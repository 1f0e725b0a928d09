/*
 * Keeps the secrets in a table in memory, which get() reads alone, while set() changes it and then
 * hands the whole table to save().
 */
#include "platform/storage/CredentialStore.h"

#include "platform/core/Log.h"

namespace qf {

std::string CredentialStore::get(std::string_view key) const {
    const auto found = secrets_.find(key);
    return found == secrets_.end() ? std::string() : found->second;
}

void CredentialStore::set(std::string_view key, std::string_view value) {
    if (value.empty()) {
        secrets_.erase(std::string(key));
    } else {
        secrets_[std::string(key)] = value;
    }
    // Runs even when nothing changed, such as on erasing an absent key.
    if (const auto problem = save(secrets_)) {
        log::error(
            "cannot store the saved accounts ({}): the change lasts until the game closes, and after a "
            "restart they are as they were last stored",
            *problem);
    }
}

}  // namespace qf
