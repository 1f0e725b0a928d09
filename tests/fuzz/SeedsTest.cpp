/*
 * Runs the stored seeds of each fuzz target through it, so that an ordinary test run notices when
 * one of them breaks a promise. The seeds of one target share a client, and the next target gets a
 * new one.
 */
#include <gtest/gtest.h>

#include "platform/storage/DiskFile.h"
#include "tests/fuzz/Targets.h"

namespace qf::test {
namespace {

TEST(FuzzSeeds, PassThroughTheirTargets) {
    for (const FuzzTarget& target : fuzzTargets()) {
        FuzzedClient client;
        for (const auto& seed :
             std::filesystem::directory_iterator(SEEDS_DIR / std::filesystem::path(target.name))) {
            EXPECT_NO_THROW(target.run(client, disk::read(seed).value())) << seed;
        }
    }
}

}  // namespace
}  // namespace qf::test
