#pragma once

#include "platform/storage/CredentialStore.h"

namespace qf::test {

/// Keeps its secrets in memory only.
class FakeCredentials final : public CredentialStore {
    bool save(const TextTable&) override { return true; }
};

}  // namespace qf::test
