// The replay of a battle report: its busiest frames, its pools, what twenty replays leave behind, and the
// reader.

#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "bench/Heap.h"
#include "platform/core/Log.h"
#include "platform/render/Assets.h"
#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/quillfen/battle/logic/BattleScene.h"
#include "script/quillfen/battle/model/BattleReport.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/settings/PackageDefine.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr std::array<UnitNumber, 6> kPlayers{1, 40101, 40201, 40301, 40401, 40105};
constexpr std::array<UnitNumber, 6> kEnemies{9011, 20101, 20201, 20301, 20401, 20105};
/// Large enough that every stack fires the most shots of every weapon.
constexpr int kShips = 5000;

std::string army(std::span<const UnitNumber, 6> units) {
    std::string stacks;
    for (std::size_t at = 1; at < units.size(); ++at) {
        stacks += fmt::format(R"({}{{"name":"S{}","templateId":{},"num":{},"hp":1}})", at == 1 ? "" : ",",
                              units[at], units[at], kShips);
    }
    return fmt::format("{},900000000#[{}]", units[0], stacks);
}

std::string numbers(std::span<const UnitNumber, 6> units) {
    std::string joined;
    for (const UnitNumber unit : units)
        joined += (joined.empty() ? "" : "#") + std::to_string(unit);
    return joined;
}

/// Every unit of both sides fires every weapon at a unit of the other side.
std::string busiestRound() {
    const auto attacks = [](std::span<const UnitNumber, 6> from, std::span<const UnitNumber, 6> to) {
        return fmt::format("1=[{0}:{1}]600,8=[{0}:{1}]600,6=[{0}:{1}]600,3=[{0}:]0,4=[{0}:{1}]600",
                           numbers(from), numbers(to));
    };
    return attacks(kPlayers, kEnemies) + ";;;" + attacks(kEnemies, kPlayers) + ";;";
}

std::string report(int rounds, const std::string& round) {
    std::string text = army(kPlayers) + "@,a,1,1,1;" + army(kEnemies) + "@,b,1,1,1|";
    for (int at = 0; at < rounds; ++at)
        text += "|" + round;
    return text;
}

struct Arena : test::TestClient {
    Arena() : TestClient(Platform::Ios, Channel::kAppStore) {
        log::setLevel(log::Level::Error);
        l_global->server.report = "http://reports.test/report/";
    }

    void serve(const std::string& text) { http.answer("b.txt", text); }

    void play() {
        l_battle->enterBattle({.generateReport = "b.txt", .pointId = 102});
        frames(2);
        wait(0.2);
    }

    /// What the fakes remember of each replay is no part of the client.
    void forgetFakes() {
        http.requested.clear();
        http.requested.shrink_to_fit();
        audio.music.clear();
        audio.music.shrink_to_fit();
    }

    [[nodiscard]] static BattleScene& battle() {
        return dynamic_cast<BattleScene&>(*l_director->runningScene());
    }

    [[nodiscard]] static std::size_t projectiles() {
        const BattleContext& context = battle().context();
        return context.PLAYER_BULLETS.size() + context.ENEMY_BULLETS.size();
    }

    std::size_t render() { return engine.render().batches().size(); }
};

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Textures are left out, since how many there are depends on the moment.
double kilobytesAtRest(Arena& arena) {
    arena.wait(Assets::kIdleSeconds);
    l_assets->dropTextures();
    return kilobytesInUse();
}

std::size_t nodesBelow(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children())
        count += nodesBelow(*child);
    return count;
}

/// A frame of rounds in which all twelve units fire everything, while all of it flies: its update and its
/// draw list. `created` counts the projectiles made after the first rounds, which the pools should make none.
void busiestFrame(benchmark::State& state) {
    constexpr double kRound = 2.1;
    constexpr int kRounds = 400;
    constexpr int kWarmUpRounds = 12;
    Arena arena;
    arena.serve(report(kRounds, busiestRound()));
    arena.play();
    // Past the first round's wait and a dozen rounds, so that every kind has flown as often as it overlaps.
    arena.wait(3.5 + kRound * kWarmUpRounds + 0.9);
    const std::size_t pooled = Arena::projectiles();
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        arena.frames(1);
        drawCalls = std::max(drawCalls, arena.render());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    state.counters["projectiles"] = static_cast<double>(Arena::projectiles());
    state.counters["created"] = static_cast<double>(Arena::projectiles() - pooled);
    state.counters["nodes"] = static_cast<double>(nodesBelow(Arena::battle()));
}
BENCHMARK(busiestFrame)->Unit(benchmark::kMicrosecond);

/// A round in which the player's stacks fire one missile attack at `targets` targets, the enemy's stacks in
/// turn, and the enemy answers as in the busiest round.
std::string roundOnManyTargets(int targets) {
    std::string aimed;
    for (int at = 0; at < targets; ++at)
        aimed +=
            (at == 0 ? "" : "#") + std::to_string(kEnemies[static_cast<std::size_t>(at) % kEnemies.size()]);
    const std::string busiest = busiestRound();
    return fmt::format("1=[{}:{}]600", numbers(kPlayers), aimed) + busiest.substr(busiest.find(';'));
}

/// Every frame of a replay of three rounds that each hold an attack on as many targets as the argument says,
/// from the start to the end: the slowest frame is the one that reads and fires a round.
void attackOnManyTargets(benchmark::State& state) {
    constexpr int kRounds = 3;
    Arena arena;
    const std::string text = report(kRounds, roundOnManyTargets(static_cast<int>(state.range(0))));
    arena.serve(text);
    arena.play();
    double slowest = 0;
    // The processor time of the thread, which a loaded machine does not add to as it adds to the clock's.
    double slowestCpu = 0;
    // The clock's time of that frame, which a frame that lost the processor to another program does not show.
    double busiest = 0;
    std::size_t frame = 0;
    std::size_t slowestFrame = 0;
    std::size_t mostProjectiles = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadMilliseconds();
        arena.frames(1);
        const double cpu = threadMilliseconds() - cpuStart;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, wall);
        if (cpu > slowestCpu) {
            slowestCpu = cpu;
            busiest = wall;
            slowestFrame = frame;
        }
        ++frame;
        mostProjectiles = std::max(mostProjectiles, Arena::projectiles());
    }
    state.counters["slowestMs"] = slowest;
    state.counters["slowestCpuMs"] = slowestCpu;
    state.counters["slowestFrame"] = static_cast<double>(slowestFrame);
    state.counters["busiestMs"] = busiest;
    state.counters["projectiles"] = static_cast<double>(mostProjectiles);
    state.counters["reportKB"] = static_cast<double>(text.size()) / 1024;
}
// Ten seconds of frames at 60 a second: past the first round's wait and all three rounds.
BENCHMARK(attackOnManyTargets)->Arg(10'000)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// What the heap and the scene beneath hold after two replays and after as many as the argument says.
void replays(benchmark::State& state) {
    constexpr double kWholeReplay = 3.5 + 2.1 * 2 + 3.5;
    const std::string text = report(2, busiestRound());
    for (auto _ : state) {
        Arena arena;
        arena.serve(text);
        double afterTwo = 0;
        std::size_t nodesAfterTwo = 0;
        for (int replay = 1; replay <= state.range(0); ++replay) {
            arena.play();
            arena.wait(kWholeReplay);
            arena.frames(2);
            arena.forgetFakes();
            if (replay == 2) {
                afterTwo = kilobytesAtRest(arena);
                nodesAfterTwo = nodesBelow(*l_director->runningScene());
            }
        }
        state.counters["kBAfterTwo"] = afterTwo;
        state.counters["kBGained"] = kilobytesAtRest(arena) - afterTwo;
        state.counters["nodesAfterTwo"] = static_cast<double>(nodesAfterTwo);
        state.counters["nodesGained"] =
            static_cast<double>(nodesBelow(*l_director->runningScene())) - static_cast<double>(nodesAfterTwo);
    }
}
BENCHMARK(replays)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Reading a report and parsing all of its rounds, from 1 kB to 1 MB.
void readBattleReport(benchmark::State& state) {
    const std::string round = busiestRound();
    const auto rounds = static_cast<int>(state.range(0) / static_cast<std::int64_t>(round.size() + 1)) + 1;
    const std::string text = report(rounds, round).substr(0, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const BattleReport read = readReport(text);
        std::size_t shots = 0;
        for (const std::string& each : read.rounds) {
            const RoundRecord record = roundStringToTable(each, read);
            shots += record.attack.size() + record.defense.size();
        }
        benchmark::DoNotOptimize(shots);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(readBattleReport)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
}  // namespace qf
