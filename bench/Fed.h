#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace qf {

/// Whether the screen took what the benchmark fed it (its rows built, its nodes changed). If not, the
/// benchmark fails with `what` rather than time a feed that reached nobody, which would pass for a fast one;
/// the loop should then end.
inline bool took(benchmark::State& state, bool taken, const std::string& what) {
    if (!taken) state.SkipWithError(what.c_str());
    return taken;
}

}  // namespace qf
