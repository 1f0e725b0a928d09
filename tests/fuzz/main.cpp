// libFuzzer's entry points. It leaves alone the flags that begin with two dashes, such as --target=xml.

#include "platform/core/Log.h"
#include "tests/fuzz/Targets.h"
#include "tools/wire/Forger.h"

namespace {

const qf::test::FuzzTarget* chosenTarget = nullptr;

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments{*argv, static_cast<std::size_t>(*argc)};
    for (const qf::test::FuzzTarget& target : qf::test::fuzzTargets()) {
        if (std::ranges::count(arguments, fmt::format("--target={}", target.name)) > 0)
            chosenTarget = &target;
    }
    if (!chosenTarget) {
        fmt::print(stderr, "Name a folder of tests/fuzz/seeds with --target=NAME.\n");
        std::exit(EXIT_FAILURE);
    }
    qf::log::setLevel(qf::log::Level::Error);
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qf::test::FuzzedClient client;
    chosenTarget->run(client, {reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Changed bytes seldom make a new frame, so a stream is now and then given a whole one at its start.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    constexpr unsigned kRarity = 4;
    if (chosenTarget->name != "frames" || seed % kRarity != 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view stream{reinterpret_cast<const char*>(data), size};
    qf::wire::Forger forger{seed};
    forger.learn(stream);
    const std::string longer = forger.anyReply().append(stream);
    return longer.copy(reinterpret_cast<char*>(data), maxSize);
}
}
