#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/Memory.h"

namespace qf {
namespace {

std::size_t residentBytes() {
    std::ifstream statm{"/proc/self/statm"};
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Memory, WhatIsFreedAmongBlocksThatLiveOnGoesBackToTheSystemOnItsOwnThread) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "only the system's own allocator keeps freed pages";
#endif
    // Blocks small enough to come from the heap, freed below one that stays: the heap cannot shrink past it,
    // so the allocator keeps their pages until it is told to give them back.
    constexpr std::size_t kBlock = std::size_t{64} << 10;
    constexpr std::size_t kBlocks = 512;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t block = 0; block < kBlocks; ++block) {
        std::memset(blocks.emplace_back(std::make_unique<char[]>(kBlock)).get(), 1, kBlock);
    }
    const auto stays = std::make_unique<char[]>(kBlock);
    std::memset(stays.get(), 1, kBlock);
    blocks.clear();
    const std::size_t before = residentBytes();

    giveBackFreeMemorySoon();
    const auto givenBack = [before] {
        const std::size_t now = residentBytes();
        return before > now ? before - now : 0;
    };
    for (int wait = 0; wait < 200 && givenBack() < kBlock * kBlocks / 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_GE(givenBack(), kBlock * kBlocks / 2)
        << before << " bytes resident before, " << residentBytes() << " after";
}

}  // namespace
}  // namespace qf
