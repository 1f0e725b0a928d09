#include <sstream>

#include <benchmark/benchmark.h>

#include "bench/Heap.h"
#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/World.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/UnreadWatch.h"
#include "tools/drive/Script.h"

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

/// One frame in which the link is read, while the server sends frames of `frameBytes` as fast as the link
/// takes them, `piecesPerRead` reads of 64 kB at a time. When the client gives the link up it connects again.
void floodFrame(benchmark::State& state) {
    const auto frameBytes = static_cast<std::size_t>(state.range(0));
    const auto piecesPerRead = state.range(1);
    log::setLevel(log::Level::Error);
    VirtualClock clock;
    Scheduler scheduler{clock};
    EventBus bus;
    test::FakeGameServer server{scheduler, bus};

    std::string frame =
        encodeMessage(GC_LEVELUPBUILDING.id, RecordView{LevelUpBuildingBackMessage{1}})->bytes();
    frame.resize(frameBytes);
    frame[0] = static_cast<char>(frameBytes >> 8);
    frame[1] = static_cast<char>(frameBytes & 0xff);
    std::string piece;
    while (piece.size() + frameBytes <= std::size_t{64} << 10)
        piece += frame;

    // What the client holds when the server has sent just as much as may wait.
    const std::size_t mostFrames =
        std::min(MessageService::kMostUnreadMessages, MessageService::kMostUnreadBytes / frameBytes);
    std::string most;
    for (std::size_t count = 0; count < mostFrames; ++count)
        most += frame;
    server.pushBytes(std::move(most));
    const double heapBefore = kilobytesInUse();
    clock.advance(QvSocketTCP::SOCKET_TICK_TIME);
    scheduler.update();
    state.counters["kB_held_at_the_bound"] = kilobytesInUse() - heapBefore;
    l_messageService->disconnect();

    std::int64_t links = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (!l_messageService->connected()) {
            // The fake keeps every link, and what it holds is not the client's.
            server.sockets.link().incoming.clear();
            l_messageService->reconnect();
            ++links;
        }
        auto& incoming = server.sockets.link().incoming;
        while (std::ssize(incoming) < piecesPerRead)
            incoming.push_back(piece);
        state.ResumeTiming();
        clock.advance(QvSocketTCP::SOCKET_TICK_TIME);
        scheduler.update();
    }
    state.counters["links_lost"] = {static_cast<double>(links), benchmark::Counter::kAvgIterations};
}
BENCHMARK(floodFrame)
    ->ArgsProduct({{4, 1024, NMBaseMessage::kMaxBytes}, {1, 64}})
    ->ArgNames({"frame", "reads"})
    ->Unit(benchmark::kMicrosecond);

/// The whole client logging in to the sandbox as the mid-game player, and the most that waited to be read.
void veteranLogin(benchmark::State& state) {
    log::setLevel(log::Level::Error);
    test::UnreadPeak peak;
    for ([[maybe_unused]] auto iteration : state) {
        drive::Player player{{}, test::UnreadWatch::factory(peak)};
        std::istringstream script{"start veteran"};
        std::ostringstream output;
        if (!drive::runScript(player, script, output)) throw std::runtime_error(output.str());
    }
    state.counters["most_unread_messages"] = static_cast<double>(peak.messages);
    state.counters["most_unread_bytes"] = static_cast<double>(peak.bytes);
    state.counters["bound_messages"] = static_cast<double>(MessageService::kMostUnreadMessages);
    state.counters["bound_bytes"] = static_cast<double>(MessageService::kMostUnreadBytes);
}
BENCHMARK(veteranLogin)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qf
