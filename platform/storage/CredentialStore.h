#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/TextTable.h"

namespace qf {

/// Secrets that survive a restart and never reach a clear file.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// The empty text when nothing is stored.
    [[nodiscard]] std::string get(std::string_view key) const;

    /// Stores at once, with no flush to wait for. The empty text removes the key. Where it cannot be stored,
    /// the change lasts until the program ends, and what was stored before is kept as it was.
    void set(std::string_view key, std::string_view value);

protected:
    explicit CredentialStore(TextTable secrets = {}) : secrets_(std::move(secrets)) {}

private:
    /// Nothing once stored, or why it was not.
    virtual std::optional<std::string> save(const TextTable& secrets) = 0;

    TextTable secrets_;
};

inline CredentialStore* l_credentials = nullptr;

/// The desktop keyring, or the encrypted file where there is none. Each data folder has its own secrets.
[[nodiscard]] std::unique_ptr<CredentialStore> makeCredentialStore(const std::filesystem::path& dataFolder);

/// Null when no keyring answers, or when it stays locked.
[[nodiscard]] std::unique_ptr<CredentialStore> makeKeyringStore(const std::filesystem::path& dataFolder);

/// "credentials.bin", encrypted with AES-GCM under the random key in "credentials.key"; only their owner can
/// read either. A file that was read and does not open is damaged and set aside; one that cannot be read at
/// all is left where it is, and is not written over.
[[nodiscard]] std::unique_ptr<CredentialStore> makeEncryptedFileStore(
    const std::filesystem::path& dataFolder);

}  // namespace qf
