// The yardstick for the game's memory and start-up: an OpenGL ES 2 window that is only ever cleared.

#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>

int main() {
    constexpr int kWidth = 640;
    constexpr int kHeight = 960;
    constexpr Uint32 kFrameMilliseconds = 16;

    // Has SDL load the system's OpenGL ES library rather than an ES profile of desktop OpenGL, so
    // it is set before the window exists.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;

    // SDL_QuitRequested pumps the event queue itself, so the window answers the system without an
    // event loop of its own.
    while (!SDL_QuitRequested()) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        SDL_Delay(kFrameMilliseconds);
    }
    SDL_Quit();
}
