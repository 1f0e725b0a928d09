#include "platform/device/Diagnostics.h"

#include <array>
#include <filesystem>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <sys/resource.h>

namespace qf {
namespace {

constexpr int kMaxFrames = 20;

struct Trace {
    std::array<void*, kMaxFrames> frames;
    int depth;
};
thread_local Trace lastThrow{};

}  // namespace

/// By the time an exception is caught its stack is gone. So this stands in for the function that every
/// `throw` calls, notes the stack, and goes on to the real one.
void traceAndThrow(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");
void traceAndThrow(void* exception, void* type, void (*destroy)(void*)) {
    static const auto realThrow = reinterpret_cast<decltype(&traceAndThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lastThrow.depth = backtrace(lastThrow.frames.data(), kMaxFrames);
    realThrow(exception, type, destroy);
}

long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string lastThrowTrace() {
    std::string trace;
    // The first frame is traceAndThrow itself.
    for (int frame = 1; frame < lastThrow.depth; ++frame) {
        // A return address lies just after its call.
        const auto* call = static_cast<const char*>(lastThrow.frames[frame]) - 1;
        if (Dl_info place{}; dladdr(call, &place) != 0) {
            trace += fmt::format("{} {:#x}\n", std::filesystem::path(place.dli_fname).filename().string(),
                                 call - static_cast<const char*>(place.dli_fbase));
        }
    }
    return trace;
}

}  // namespace qf
