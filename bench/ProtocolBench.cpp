#include <benchmark/benchmark.h>

#include "script/network/Codec.h"
#include "script/network/server2client/World.h"

namespace qf {
namespace {

/// Frames of a full galaxy each, about 1.4 KB.
std::string galaxyStream(std::int64_t frames) {
    const WireStar star{.starId = 1, .starImg = "planet_3", .param = R"({"roleId":123456,"level":12})"};
    const GetGalaxyStarsBackMessage galaxy{.starList = std::vector(20, star)};
    const std::string frame = encodeMessage(GC_GETGALAXYSTARS.id, RecordView{galaxy})->bytes();
    std::string stream;
    while (frames-- > 0)
        stream += frame;
    return stream;
}

void cutAndDecode(benchmark::State& state, std::size_t pieceBytes) {
    const std::string stream = galaxyStream(state.range(0));
    std::size_t mostHeld = 0;
    for ([[maybe_unused]] auto iteration : state) {
        FrameCutter cutter;
        for (std::string_view rest = stream; !rest.empty();) {
            const std::string_view piece = rest.substr(0, pieceBytes);
            rest.remove_prefix(piece.size());
            cutter.append(piece);
            while (auto frame = cutter.next()) {
                benchmark::DoNotOptimize(decodeMessage<GetGalaxyStarsBackMessage>(*frame));
            }
            mostHeld = std::max(mostHeld, cutter.heldBytes());
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
    state.SetComplexityN(std::ssize(stream));
    state.counters["most_bytes_held"] = static_cast<double>(mostHeld);
}

BENCHMARK_CAPTURE(cutAndDecode, allAtOnce, std::string::npos)->Range(8, 4096)->Complexity();
BENCHMARK_CAPTURE(cutAndDecode, byteByByte, 1)->Range(8, 4096)->Complexity();

}  // namespace
}  // namespace qf
