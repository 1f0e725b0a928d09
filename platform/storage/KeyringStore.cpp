#include <libsecret/secret.h>

#include "platform/core/CHandle.h"
#include "platform/core/ScopeExit.h"
#include "platform/storage/CredentialStore.h"

namespace qf {
namespace {

/// All secrets of one data folder are one keyring item, found by this attribute.
constexpr const char* kProfile = "profile";
const SecretSchema kSchema = {.name = "org.quillfen.Accounts",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

template <class Object>
using Referenced = CHandle<Object, g_object_unref>;

/// The desktop may ask the player to unlock it.
bool openDefaultKeyring() {
    const Referenced<SecretService> service(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr));
    if (!service) return false;
    const Referenced<SecretCollection> keyring(secret_collection_for_alias_sync(
        service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, nullptr));
    if (!keyring) return false;
    if (!secret_collection_get_locked(keyring.get())) return true;
    GList keyrings{.data = keyring.get()};
    return secret_service_unlock_sync(service.get(), &keyrings, nullptr, nullptr, nullptr) > 0;
}

/// An empty table when there is no item yet; nothing when it cannot be read, so that it is never overwritten.
std::optional<TextTable> readItem(const std::string& profile) {
    GError* error = nullptr;
    char* json = secret_password_lookup_sync(&kSchema, nullptr, &error, kProfile, profile.c_str(), nullptr);
    const ScopeExit release([&] {
        secret_password_free(json);
        g_clear_error(&error);
    });
    if (error) return std::nullopt;
    return json ? parseTextTable(json) : TextTable{};
}

class KeyringStore final : public CredentialStore {
public:
    KeyringStore(std::string profile, TextTable secrets)
        : CredentialStore(std::move(secrets)), profile_(std::move(profile)) {}

private:
    std::optional<std::string> save(const TextTable& secrets) override {
        if (secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Quillfen accounts",
                                       serialize(secrets).c_str(), nullptr, nullptr, kProfile,
                                       profile_.c_str(), nullptr)) {
            return std::nullopt;
        }
        return "the keyring refused them";
    }

    std::string profile_;
};

/// The same text for every spelling of one folder.
std::string profileOf(const std::filesystem::path& dataFolder) {
    std::error_code error;
    return (std::filesystem::absolute(dataFolder, error) / "").lexically_normal().string();
}

}  // namespace

std::unique_ptr<CredentialStore> makeKeyringStore(const std::filesystem::path& dataFolder) {
    if (!openDefaultKeyring()) return nullptr;
    auto profile = profileOf(dataFolder);
    auto secrets = readItem(profile);
    if (!secrets) return nullptr;
    return std::make_unique<KeyringStore>(std::move(profile), std::move(*secrets));
}

}  // namespace qf
