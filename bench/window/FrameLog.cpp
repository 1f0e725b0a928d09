// Preloaded into an SDL program, this prints the monotonic clock's seconds each time that a frame is shown.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frame %f\n", now.count());
    std::fflush(stdout);
}
