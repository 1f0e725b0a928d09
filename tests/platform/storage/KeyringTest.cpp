/*
 * Checks where account secrets end up: in the system keyring when one can be reached, and
 * otherwise in the encrypted file of the data folder.
 */
#include <cstdlib>

#include "platform/storage/CredentialStore.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

/// Must never meet the developer's own keyring.
class Keyring : public testing::Test {
    // Skipping in SetUp() keeps the test body from running at all.
    void SetUp() override {
        if (!std::getenv("QUILLFEN_PRIVATE_KEYRING"))
            GTEST_SKIP() << "ctest runs this through with-keyring.sh";
    }
};

TEST_F(Keyring, HoldsTheSecretsOfEachDataFolder) {
    const TempDir dir;
    const TempDir other;
    makeCredentialStore(dir.path())->set("password", "hunter2");
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_EQ(makeCredentialStore(other.path())->get("password"), "");

    // The trailing separator changes the path's spelling but must still lead to the same folder's
    // secrets.
    const auto reopened = makeCredentialStore(dir.path() / "");
    EXPECT_EQ(reopened->get("password"), "hunter2");
    reopened->set("password", "");
    EXPECT_EQ(makeCredentialStore(dir.path())->get("password"), "");

    // A secret that only the encrypted file holds is still found through the keyring store.
    makeEncryptedFileStore(other.path())->set("password", "from before the keyring");
    EXPECT_EQ(makeCredentialStore(other.path())->get("password"), "from before the keyring");
}

TEST(NoKeyring, SecretsGoToTheEncryptedFile) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    // With no bus at that address the keyring cannot be reached. The variable stays set for the
    // rest of the process.
    const TempDir dir;
    makeCredentialStore(dir.path())->set("password", "hunter2");
    EXPECT_EQ(makeEncryptedFileStore(dir.path())->get("password"), "hunter2");
}

}  // namespace
}  // namespace qf::test
