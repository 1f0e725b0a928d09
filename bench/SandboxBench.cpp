// The stand-in servers under load: a request's time with 1 and with 100 veteran players kept in the state
// file, and what waits for a client that sends and does not read. Pin it to the cores kept for timing:
//
//     taskset -c 12-14 build/release/bin/quillfen-bench --benchmark_filter='sandbox/'

#include <chrono>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "bench/Fed.h"
#include "bench/Heap.h"
#include "platform/core/Log.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Friend.h"
#include "script/network/client2server/Role.h"
#include "tests/support/SandboxClient.h"
#include "tests/support/TempFiles.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/Loopback.h"
#include "tools/sandbox/transport/TcpListener.h"

namespace qf::sandbox {
namespace {

/// A sandbox whose state file holds `players` veterans, the last of them online.
struct World {
    explicit World(int players) {
        log::setLevel(log::Level::Error);
        for (int i = 1; i < players; ++i)
            test::SandboxClient{sandbox}.enterGame(fmt::format("player{}", i));
        sandbox.flush();
        player = &client.enterGame("ada");
        sandbox.flush();
    }

    /// A request as the transports serve it: answered, then the ticks and what is due to be saved.
    template <class Work>
    void serve(benchmark::State& state, Work work) {
        // Each request a tenth of a second after the last, so that a save falls due every tenth.
        constexpr double kApart = 0.1;
        for (auto _ : state) {
            clock.advance(kApart);
            work();
            sandbox.update();
        }
        sandbox.flush();
        state.counters["stateKB"] = static_cast<double>(std::filesystem::file_size(stateFile())) / 1024;
    }

    std::filesystem::path stateFile() const { return folder.path() / "state.json"; }

    VirtualClock clock;
    test::TempDir folder;
    Sandbox sandbox{clock, Options{.stateFile = stateFile(), .start = Start::Veteran}};
    test::SandboxClient client{sandbox};
    Player* player = nullptr;
};

void buildingList(benchmark::State& state) {
    World world{static_cast<int>(state.range(0))};
    world.serve(state, [&] { world.client.send(CG_GETBUILDING); });
}
BENCHMARK(buildingList)->Name("sandbox/buildingList")->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

void nameCheck(benchmark::State& state) {
    World world{static_cast<int>(state.range(0))};
    world.serve(state, [&] {
        benchmark::DoNotOptimize(world.sandbox.get("/passport/user/verifyusername.go?username=someone"));
    });
}
BENCHMARK(nameCheck)->Name("sandbox/nameCheck")->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

/// A veteran on the game port with a receive buffer of 4 kB, asking for lists for `range(0)` seconds without
/// reading. `mostUnsentKB` is the most that waited for it, `heapKB` how much the heap grew meanwhile, and
/// `cut` whether its link was closed.
void unreadClient(benchmark::State& state) {
    for (auto _ : state) {
        log::Capture logged;
        VirtualClock clock;
        Sandbox sandbox{clock, Options{.start = Start::Veteran}};
        LoopbackServer server{sandbox};
        if (!took(state, !server.listen({}), "no port")) break;
        sandbox.accounts().add("ada", "pw");

        const Descriptor socket{::socket(AF_INET, SOCK_STREAM, 0)};
        const int buffer = 4096;
        setsockopt(socket.get(), SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(sandbox.ports.game)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) break;
        const auto send = [&](int id, auto message) {
            const auto frame = encodeMessage(id, RecordView{message}).value();
            ::send(socket.get(), frame.bytes().data(), frame.bytes().size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        };
        send(CG_LOGIN_MESSAGE.id, LoginRevMessage{2, "ada", "pw"});

        const double before = kilobytesInUse();
        double mostHeap = 0;
        std::size_t mostUnsent = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{state.range(0)};
        while (std::chrono::steady_clock::now() < end) {
            send(CG_GETCHATLIST.id, GetChatListMessage{1});
            send(CG_GETBUILDING.id, NoData{});
            send(CG_GETFRIENDLIST.id, GetFriendListMessage{1});
            server.poll();
            mostUnsent = std::max(mostUnsent, server.unsentBytes());
            mostHeap = std::max(mostHeap, kilobytesInUse() - before);
            std::this_thread::sleep_for(std::chrono::microseconds{200});
        }
        state.counters["mostUnsentKB"] = static_cast<double>(mostUnsent) / 1024;
        state.counters["heapKB"] = mostHeap;
        const bool cut = logged.text().find("its link is closed") != std::string::npos;
        state.counters["cut"] = cut ? 1 : 0;
        took(state, cut, "the link of a client that does not read was kept");
    }
}
BENCHMARK(unreadClient)->Name("sandbox/unreadClient")->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf::sandbox
