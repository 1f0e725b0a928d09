#include <fmt/core.h>
#include <openssl/evp.h>

#include "platform/core/CHandle.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DiskFile.h"

namespace qf {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSecretsFile = "credentials.bin";
constexpr std::string_view kKeyFile = "credentials.key";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Runs AES-256-GCM over `text` in place. Encrypting fills `tag`; decrypting checks it.
bool applyCipher(Direction direction, std::string key, std::string nonce, std::string& text,
                 std::string& tag) {
    const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owned{EVP_CIPHER_CTX_new()};
    auto* cipher = owned.get();
    const auto moveTag = [&](int way) { return EVP_CIPHER_CTX_ctrl(cipher, way, kTagSize, tag.data()) > 0; };
    int length = 0;
    return cipher &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) &&
           EVP_CipherUpdate(cipher, bytesOf(text), &length, bytesOf(text), static_cast<int>(text.size())) &&
           (direction == Encrypt || moveTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + length, &length) &&
           (direction == Decrypt || moveTag(EVP_CTRL_GCM_GET_TAG));
}

/// A sealed text is the nonce, the tag and the cipher text, in that order.
std::optional<std::string> seal(const std::string& key, std::string text) {
    const auto nonce = secureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    if (!applyCipher(Encrypt, key, nonce, text, tag)) return std::nullopt;
    return nonce + tag + text;
}

std::optional<std::string> unseal(const std::string& key, const std::string& sealed) {
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    auto tag = sealed.substr(kNonceSize, kTagSize);
    auto text = sealed.substr(kNonceSize + kTagSize);
    if (!applyCipher(Decrypt, key, sealed.substr(0, kNonceSize), text, tag)) return std::nullopt;
    return text;
}

std::string reasonOf(std::string_view file, const std::error_code& error) {
    return fmt::format("{} cannot be read: {}", file, error.message());
}

/// What the folder holds: secrets, nothing, secrets that cannot be read, or files that were read and are
/// damaged.
struct Stored {
    std::optional<TextTable> secrets;
    /// Why the files that are there cannot be read; they are left as they are.
    std::optional<std::string> unreadable;
};

Stored readSecrets(const fs::path& folder) {
    const disk::Reading sealed = disk::readWhole(folder / kSecretsFile);
    if (sealed.unreadable()) return {.unreadable = reasonOf(kSecretsFile, sealed.error)};
    if (!sealed.bytes) return {.secrets = TextTable{}};
    const disk::Reading key = disk::readWhole(folder / kKeyFile);
    if (key.unreadable()) return {.unreadable = reasonOf(kKeyFile, key.error)};
    const bool keyWhole = key.bytes && key.bytes->size() == kKeySize;
    const auto json = keyWhole ? unseal(*key.bytes, *sealed.bytes) : std::nullopt;
    return {.secrets = json ? parseTextTable(*json) : std::nullopt};
}

class EncryptedFileStore final : public CredentialStore {
public:
    EncryptedFileStore(fs::path folder, TextTable secrets, std::optional<std::string> unreadable)
        : CredentialStore(std::move(secrets)),
          folder_(std::move(folder)),
          unreadable_(std::move(unreadable)) {}

private:
    std::optional<std::string> save(const TextTable& secrets) override {
        // Writing over secrets that could not be read would lose them for good.
        if (unreadable_) return unreadable_;
        std::string key;
        if (auto problem = readOrCreateKey(key)) return problem;
        const auto sealed = seal(key, serialize(secrets));
        if (!sealed) return "they cannot be encrypted";
        const auto error = disk::replace(folder_ / kSecretsFile, *sealed, disk::Access::OwnerOnly);
        if (error) return fmt::format("{} cannot be written: {}", kSecretsFile, error.message());
        return std::nullopt;
    }

    /// Nothing once `key` holds the folder's key, made anew if there was none or it was damaged.
    std::optional<std::string> readOrCreateKey(std::string& key) const {
        const disk::Reading stored = disk::readWhole(folder_ / kKeyFile);
        if (stored.unreadable()) return reasonOf(kKeyFile, stored.error);
        if (stored.bytes && stored.bytes->size() == kKeySize) {
            key = *stored.bytes;
            return std::nullopt;
        }
        disk::setAside(folder_ / kKeyFile);
        key = secureRandomBytes(kKeySize);
        const auto error = disk::replace(folder_ / kKeyFile, key, disk::Access::OwnerOnly);
        if (error) return fmt::format("{} cannot be written: {}", kKeyFile, error.message());
        return std::nullopt;
    }

    fs::path folder_;
    std::optional<std::string> unreadable_;
};

}  // namespace

std::unique_ptr<CredentialStore> makeEncryptedFileStore(const fs::path& dataFolder) {
    Stored stored = readSecrets(dataFolder);
    if (stored.unreadable) {
        log::warning("the saved accounts are not shown: {}; it is left as it is", *stored.unreadable);
    } else if (!stored.secrets) {
        disk::setAside(dataFolder / kSecretsFile);
    }
    return std::make_unique<EncryptedFileStore>(dataFolder, stored.secrets.value_or(TextTable{}),
                                                std::move(stored.unreadable));
}

std::unique_ptr<CredentialStore> makeCredentialStore(const fs::path& dataFolder) {
    // Accounts saved while there was no keyring must not vanish on the day that one appears.
    std::error_code error;
    if (!fs::exists(dataFolder / kSecretsFile, error)) {
        if (auto keyring = makeKeyringStore(dataFolder)) return keyring;
    }
    return makeEncryptedFileStore(dataFolder);
}

}  // namespace qf
