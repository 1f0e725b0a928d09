// The benchmarks' entry: the library's own, with the reporter that its flags choose, but a run in which a
// benchmark failed (SkipWithError: a screen that did not take what it was fed, a missing renderer) exits with
// 1, so that no figure of it is taken for a measurement.

#include <vector>

#include <benchmark/benchmark.h>

namespace {

/// Hands everything to the reporter that the flags chose, noting each run that failed.
class FailureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        shown_->SetOutputStream(&GetOutputStream());
        shown_->SetErrorStream(&GetErrorStream());
        return shown_->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            failed = failed || run.error_occurred;
        shown_->ReportRuns(runs);
    }

    void Finalize() override { shown_->Finalize(); }

    bool failed = false;

private:
    /// The library's, which it keeps; an unknown format ends the program with a message.
    benchmark::BenchmarkReporter* shown_ = benchmark::CreateDefaultDisplayReporter();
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
