/*
 * Checks the file layers that keep data on disk: search folders, preferences, the encrypted secret
 * store and the low-level atomic writes. The common rule is that no user data is lost: damaged
 * files are renamed and kept, unreadable ones stay where they are, and a failed write leaves the
 * former contents. Tests reopen a store on the same folder to see what really reached the disk, as
 * opposed to what an open store holds in memory.
 */
#include <csignal>

#include <sys/resource.h>

#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DiskFile.h"
#include "platform/storage/Preferences.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Files, TheFirstSearchFolderWins) {
    TempFiles files;
    files->addSearchPath(files->writablePath());
    files.add("config/a.txt", "packaged");
    // Writes go to the writable folder, which is searched last here, so the packaged a.txt still
    // wins. b.txt exists there alone, and its second write replaces the first.
    ASSERT_TRUE(files->write("config/a.txt", "later"));
    ASSERT_TRUE(files->write("config/b.txt", "first"));
    ASSERT_TRUE(files->write("config/b.txt", "b"));
    EXPECT_EQ(files->read("config/a.txt"), "packaged");
    EXPECT_EQ(files->read("config/b.txt"), "b");
    // a.txt lies in both folders but is listed once.
    EXPECT_THAT(files->list("config"), ElementsAre("a.txt", "b.txt"));
    EXPECT_FALSE(files->exists("config"));
}

TEST(Files, APathThatLeavesItsFolderIsMissingAndCannotBeWritten) {
    TempFiles files;
    files.add("image/a.png", "a");
    // The file really exists outside the folder, so a read that fails shows a refusal and not mere
    // absence.
    files.add("../secret", "s");
    // The length of 14 keeps the zero byte and the two characters after it in the string. Cut at
    // the zero, the path would name the existing image/a.png.
    for (const auto& path :
         {std::string("../secret"), std::string("image/../../secret"), std::string(),
          (files->packageRoot() / "secret").string(), std::string("image/a.png\0.x", 14)}) {
        EXPECT_EQ(files->read(path), std::nullopt) << path;
        EXPECT_FALSE(files->write(path, "x")) << path;
    }
    EXPECT_EQ(files->read("image//./a.png"), "a");
}

TEST(Preferences, SurviveARestartOnceFlushed) {
    const TempDir dir;
    Preferences first(dir.path());
    first.setString("name", "Ada\xFF");
    first.setBool("sound", false);
    first.flush();

    const Preferences second(dir.path());
    // The stray byte was replaced on the way to disk, so the stored text is valid UTF-8.
    EXPECT_EQ(second.getString("name"), "Ada\uFFFD");
    // The fallback of true would show if the stored false had been lost.
    EXPECT_FALSE(second.getBool("sound", true));
}

TEST(Preferences, EveryDamagedFileIsKept) {
    const TempDir dir;
    // One text is cut off in the middle; the other is well-formed JSON but holds a number. Both
    // count as damaged, and the second must not replace the first one's kept copy.
    for (const auto* damaged : {R"({"cut": "sh)", R"({"number": 1})"}) {
        dir.write("preferences.json", damaged);
        // No flush() is called: the change has to be on disk by the time this temporary is gone.
        Preferences(dir.path()).setBool("fresh", true);
    }
    EXPECT_EQ(disk::read(dir.path() / "preferences.json.damaged"), R"({"cut": "sh)");
    EXPECT_EQ(disk::read(dir.path() / "preferences.json.2.damaged"), R"({"number": 1})");
    EXPECT_TRUE(Preferences(dir.path()).getBool("fresh"));
}

TEST(EncryptedFileStore, KeepsSecretsUnreadableAndPrivate) {
    const TempDir dir;
    makeEncryptedFileStore(dir.path())->set("password", "hunter2");
    EXPECT_EQ(makeCredentialStore(dir.path())->get("password"), "hunter2");
    for (const auto* name : {"credentials.bin", "credentials.key"}) {
        EXPECT_THAT(*disk::read(dir.path() / name), Not(HasSubstr("hunter2")));
        // Owner read and write are the exact permissions, so group and others get nothing.
        EXPECT_EQ(fs::status(dir.path() / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(EncryptedFileStore, SetsAsideWhatItCannotOpen) {
    // In turn: one flipped bit near the end, a file cut to 5 bytes, and a key one byte short.
    const std::pair<const char*, void (*)(std::string&)> damages[] = {
        {"credentials.bin", [](std::string& bytes) { bytes[bytes.size() - 6] ^= 1; }},
        {"credentials.bin", [](std::string& bytes) { bytes.resize(5); }},
        {"credentials.key", [](std::string& bytes) { bytes.pop_back(); }},
    };
    for (const auto& [name, damage] : damages) {
        const TempDir dir;
        makeEncryptedFileStore(dir.path())->set("password", "hunter2");
        auto bytes = *disk::read(dir.path() / name);
        damage(bytes);
        dir.write(name, bytes);

        const auto store = makeEncryptedFileStore(dir.path());
        EXPECT_EQ(store->get("password"), "");
        store->set("password", "new");
        // The copy set aside holds the damaged bytes unchanged, while the store goes on with new
        // files.
        EXPECT_EQ(disk::read(dir.path() / (std::string(name) + ".damaged")), bytes);
        EXPECT_EQ(makeEncryptedFileStore(dir.path())->get("password"), "new");
    }
}

TEST(DiskFile, WritesWhereARelativePathPointsAndRefusesAFolderName) {
    const TempDir dir;
    const fs::path before = fs::current_path();
    // Declared after dir, so the working directory is restored before dir is destroyed.
    const ScopeExit back{[&] { fs::current_path(before); }};
    fs::current_path(dir.path());
    // The second path is where the text must appear inside the folder, and nullopt means that the
    // write is refused. Missing parent folders are created.
    const std::pair<fs::path, std::optional<fs::path>> paths[] = {
        {"bare", "bare"},
        {"./dotted", "dotted"},
        {"missing/parent/nested", "missing/parent/nested"},
        {dir.path() / "absolute", "absolute"},
        {"trailing/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [given, written] : paths) {
        EXPECT_EQ(disk::writeAtomically(given, "x"), written.has_value()) << given;
        if (written) {
            EXPECT_EQ(disk::read(dir.path() / *written), "x") << given;
        }
    }
    EXPECT_FALSE(fs::exists(dir.path() / "trailing"));
}

TEST(DiskFile, TellsAMissingFileFromOneThatCannotBeRead) {
    const TempDir dir;
    dir.write("folder/inside", "");
    EXPECT_FALSE(disk::readWhole(dir.path() / "none").unreadable());
    // A missing parent folder counts as a missing file too, not as a failure to read.
    EXPECT_FALSE(disk::readWhole(dir.path() / "none/deeper").unreadable());
    EXPECT_TRUE(disk::readWhole(dir.path() / "folder").unreadable());
    dir.write("empty", "");
    EXPECT_EQ(disk::readWhole(dir.path() / "empty").bytes, "");
}

// A folder stands in for an unreadable file throughout: root reads a file of any mode, but no one reads a
// folder.
TEST(Preferences, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    const TempDir dir;
    dir.write("preferences.json/inside", "kept");
    Preferences(dir.path()).setBool("fresh", true);
    EXPECT_EQ(disk::read(dir.path() / "preferences.json/inside"), "kept");
    EXPECT_FALSE(fs::exists(dir.path() / "preferences.json.damaged"));
}

TEST(EncryptedFileStore, LeavesWhatItCannotReadWhereItIs) {
    for (const auto* name : {"credentials.bin", "credentials.key"}) {
        const TempDir dir;
        makeEncryptedFileStore(dir.path())->set("password", "hunter2");
        // The real file is put aside and a folder takes its name, so the store finds something
        // there that it cannot read.
        fs::rename(dir.path() / name, dir.path() / "away");
        fs::create_directory(dir.path() / name);

        const log::Capture logged;
        const auto store = makeEncryptedFileStore(dir.path());
        EXPECT_EQ(store->get("password"), "") << name;
        store->set("password", "new");
        // The new secret holds for this store although it cannot be saved.
        EXPECT_EQ(store->get("password"), "new") << name;
        EXPECT_THAT(logged.text(), HasSubstr(std::string(name) + " cannot be read")) << name;
        EXPECT_THAT(logged.text(), Not(HasSubstr("damaged"))) << name;
        // The three are the folder, the file put aside and the other credentials file: nothing was
        // renamed or added.
        EXPECT_EQ(std::distance(fs::directory_iterator{dir.path()}, {}), 3) << name;

        // This removes a folder only if it is empty. With the real file back, the old secret opens
        // again, so neither file was replaced in the meantime.
        fs::remove(dir.path() / name);
        fs::rename(dir.path() / "away", dir.path() / name);
        EXPECT_EQ(makeEncryptedFileStore(dir.path())->get("password"), "hunter2") << name;
    }
}

TEST(EncryptedFileStore, AFailedWriteSaysThatTheLastStoredAccountsRemain) {
    const TempDir dir;
    makeEncryptedFileStore(dir.path())->set("password", "hunter2");
    const auto store = makeEncryptedFileStore(dir.path());
    {
        // No write may grow a file, as on a full disk, and that holds for root too.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to 0. With the hard limit kept, the old value can be set again
        // without privileges.
        const rlimit none{.rlim_cur = 0, .rlim_max = limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        // Runs at the end of the block, after the captured log has been checked, and puts back
        // both the limit and the handler.
        const ScopeExit restore{[&] {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        }};
        const log::Capture logged;
        store->set("password", "new");
        EXPECT_THAT(logged.text(), HasSubstr("as they were last stored"));
        EXPECT_THAT(logged.text(), Not(HasSubstr("gone")));
    }
    // The open store answers with the new secret, while a store opened afresh finds the old one
    // intact on disk.
    EXPECT_EQ(store->get("password"), "new");
    EXPECT_EQ(makeEncryptedFileStore(dir.path())->get("password"), "hunter2");
}

}  // namespace
}  // namespace qf::test
