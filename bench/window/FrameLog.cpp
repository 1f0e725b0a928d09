// Preloaded into an SDL program, this prints the monotonic clock's seconds each time that a frame is shown,
// and the processor seconds of the thread that showed it, so that the work of a frame can be told apart from
// the load of the machine.

#include <chrono>
#include <cstdio>
#include <ctime>

#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    timespec thread{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    std::printf("frame %f %f\n", now.count(), static_cast<double>(thread.tv_sec) + thread.tv_nsec * 1e-9);
    std::fflush(stdout);
}
