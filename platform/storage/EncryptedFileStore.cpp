#include <openssl/evp.h>

#include "platform/core/CHandle.h"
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

std::optional<std::string> readKey(const fs::path& folder) {
    auto key = disk::read(folder / kKeyFile);
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<TextTable> readSecrets(const fs::path& folder) {
    const auto key = readKey(folder);
    const auto sealed = disk::read(folder / kSecretsFile);
    const auto json = key && sealed ? unseal(*key, *sealed) : std::nullopt;
    return json ? parseTextTable(*json) : std::nullopt;
}

class EncryptedFileStore final : public CredentialStore {
public:
    EncryptedFileStore(fs::path folder, TextTable secrets)
        : CredentialStore(std::move(secrets)), folder_(std::move(folder)) {}

private:
    bool save(const TextTable& secrets) override {
        const auto key = readOrCreateKey();
        const auto sealed = key ? seal(*key, serialize(secrets)) : std::nullopt;
        return sealed && disk::writeAtomically(folder_ / kSecretsFile, *sealed, disk::Access::OwnerOnly);
    }

    std::optional<std::string> readOrCreateKey() const {
        if (auto key = readKey(folder_)) return key;
        disk::setAside(folder_ / kKeyFile);
        auto key = secureRandomBytes(kKeySize);
        if (!disk::writeAtomically(folder_ / kKeyFile, key, disk::Access::OwnerOnly)) return std::nullopt;
        return key;
    }

    fs::path folder_;
};

}  // namespace

std::unique_ptr<CredentialStore> makeEncryptedFileStore(const fs::path& dataFolder) {
    auto secrets = readSecrets(dataFolder);
    if (!secrets) disk::setAside(dataFolder / kSecretsFile);
    return std::make_unique<EncryptedFileStore>(dataFolder, secrets.value_or(TextTable{}));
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
