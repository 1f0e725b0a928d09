#pragma once

#include "platform/storage/CredentialStore.h"

namespace qf::test {

/// Keeps its secrets in memory only.
class FakeCredentials final : public CredentialStore {
    std::optional<std::string> save(const TextTable&) override { return std::nullopt; }
};

}  // namespace qf::test
