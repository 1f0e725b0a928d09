// The benchmarks' entry: the library's own, but a run in which a benchmark failed (SkipWithError: a screen
// that did not take what it was fed, a missing renderer) exits with 1, so that no figure of it is taken
// for a measurement.

#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

class FailureReporter final : public benchmark::ConsoleReporter {
public:
    FailureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
