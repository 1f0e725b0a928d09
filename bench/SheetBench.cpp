// The budgets: a typed read costs at most 5 times `mapLookUp`, and `loadGalaxies` 10 times `scanGalaxies`.

#include <numeric>
#include <random>

#include <benchmark/benchmark.h>

#include "platform/storage/Files.h"
#include "script/base/language/Lang.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

// Ids run from 1 to this. It is also the batch size in readEach, so the ids made there and the
// iterations counted per pass stay equal.
constexpr int kGalaxies = 3000;

// Builds a new Files on each call. Callers that take `.value()` of the result throw
// std::bad_optional_access when there is no text.
std::optional<std::string> readExported(std::string_view path) {
    Files files(programFolder(), {});
    files.addSearchPath("res");
    return files.read(path);
}

std::string galaxyFile() {
    return readExported("config/World_galaxy.txt").value();
}

struct Rules {
    // Declared before `sheets`, whose lookup reads it through `this`. That captured pointer also
    // ties the lookup to this very object, so a copied or moved Rules would still use the old
    // one's `lang`.
    Lang lang{readExported(Lang::kTablePath).value()};
    Cfg2Profile sheets{readExported, [this](std::string_view key) { return lang.find(key); }};
};

/// Calls `read` with every galaxy id, in an order that no cache can foresee.
void readEach(benchmark::State& state, const auto& read) {
    std::vector<int> ids(kGalaxies);
    std::iota(ids.begin(), ids.end(), 1);
    // The fixed seed gives every benchmark that calls readEach the same order, which keeps their
    // times comparable.
    std::ranges::shuffle(ids, std::mt19937(1));
    // One pass counts as kGalaxies iterations, so the reported time is that of a single read.
    while (state.KeepRunningBatch(kGalaxies)) {
        for (const int id : ids)
            benchmark::DoNotOptimize(read(id));
    }
}

void mapLookUp(benchmark::State& state) {
    std::unordered_map<int, double> map;
    for (int id = 1; id <= kGalaxies; ++id)
        map[id] = id;
    // `find` is dereferenced unchecked, so the map must hold every id that readEach passes.
    readEach(state, [&](int id) { return map.find(id)->second; });
}

void readNumber(benchmark::State& state) {
    const Rules rules;
    readEach(state, [&](int id) { return rules.sheets.world_galaxy.getPosX(id); });
}

void readText(benchmark::State& state) {
    const Rules rules;
    readEach(state, [&](int id) { return rules.sheets.world_galaxy.getGalaxyName(id); });
}

void scanGalaxies(benchmark::State& state) {
    const std::string file = galaxyFile();
    for ([[maybe_unused]] auto iteration : state) {
        for (const char& byte : file) {
            if (byte == '#' || byte == '@') benchmark::DoNotOptimize(&byte);
        }
    }
}

void loadGalaxies(benchmark::State& state) {
    // Read once, outside the timed loop, so that disk access is not measured.
    const std::optional<std::string> file = galaxyFile();
    for ([[maybe_unused]] auto iteration : state) {
        // A new registry each iteration, so that no sheet parsed earlier is reused; `hasRow` below
        // is the first use that makes it load.
        const Cfg2Profile sheets(
            [&](const std::string&) -> const auto& { return file; }, nullptr);
        benchmark::DoNotOptimize(sheets.world_galaxy.hasRow(1));
    }
}

/// Fails if making the registry reads any sheet.
void makeRegistry(benchmark::State& state) {
    const auto readFile = [&](const std::string&) -> std::optional<std::string> {
        // SkipWithError marks the run as failed but does not leave this function, so a result must
        // still be returned.
        state.SkipWithError("a sheet was read before its first use");
        return std::nullopt;
    };
    for ([[maybe_unused]] auto iteration : state) {
        Cfg2Profile sheets(readFile, nullptr);
        benchmark::DoNotOptimize(sheets);
    }
}

BENCHMARK(mapLookUp)->Name("sheet/mapLookUp");
BENCHMARK(readNumber)->Name("sheet/readNumber");
BENCHMARK(readText)->Name("sheet/readText");
BENCHMARK(scanGalaxies)->Name("sheet/scanGalaxies");
BENCHMARK(loadGalaxies)->Name("sheet/loadGalaxies");
BENCHMARK(makeRegistry)->Name("sheet/makeRegistry");

}  // namespace
}  // namespace qf
