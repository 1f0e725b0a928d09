// The benchmarks' entry: the library's own, with the reporter that its flags choose, but a run in which a
// benchmark failed (SkipWithError: a screen that did not take what it was fed, a missing renderer) exits with
// 1, so that no figure of it is taken for a measurement. A flag that the library refuses fails the run too.

#include <cstdio>
#include <cstdlib>
#include <string_view>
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

/// Whether the command line asks for the usage, as the library reads it.
bool asksForHelp(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view flag = argv[index];
        if (flag == "--help" || flag.starts_with("--help=")) return true;
    }
    return false;
}

/// The library prints the usage and ends the program, with 0 whatever the reason, both when it was asked
/// for and when a value was refused (an output format it does not know, an empty colour). Only the first is
/// a success. Set before the flags are read, as the library takes a plain function.
bool helpAsked = false;

[[noreturn]] void usageAndExit() {
    benchmark::PrintDefaultHelp();
    if (helpAsked) std::exit(0);
    std::fputs("refused: the formats are console, json and csv, and the colour is not empty\n", stderr);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    helpAsked = asksForHelp(argc, argv);
    benchmark::Initialize(&argc, argv, usageAndExit);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
