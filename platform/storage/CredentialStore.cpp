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
    if (!save(secrets_)) log::error("cannot store the saved accounts; they will be gone after a restart");
}

}  // namespace qf
