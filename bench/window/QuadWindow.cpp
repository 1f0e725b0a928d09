// The yardstick for the cost of drawing: an OpenGL ES 2 window that draws one textured quad over all of
// itself each frame, unblended, from a texture as large as the window. With --blended, it blends the quad as
// the game blends a picture.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr Uint32 kFrameMilliseconds = 16;

// The corners come in clip space, so no matrix is needed. The texture coordinate follows from the
// position: -1 gives 0 and 1 gives 1, so the picture spans the window once.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
varying vec2 vTexel;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vTexel = position * 0.5 + 0.5;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vTexel;
void main() {
    gl_FragColor = texture2D(picture, vTexel);
})";

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// A pattern that no renderer can take for a single colour.
std::vector<std::uint8_t> pattern() {
    std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Byte 2564 belongs to pixel 641, which is column 1 of row 1.
        const std::size_t x = i / 4 % kWidth;
        const std::size_t y = i / 4 / kWidth;
        // The cast keeps the low eight bits, so the ramps start again every 256 pixels: column 300
        // gives 44.
        pixels[i] = static_cast<std::uint8_t>(x);
        pixels[i + 1] = static_cast<std::uint8_t>(y);
        pixels[i + 2] = static_cast<std::uint8_t>(x ^ y);
        // Opaque throughout, so blending changes the work of a frame but not its image.
        pixels[i + 3] = 255;
    }
    return pixels;
}

}  // namespace

int main(int count, char** arguments) {
    const bool blended = count > 1 && std::strcmp(arguments[1], "--blended") == 0;
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Quad", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(1);

    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER, kFragmentShader));
    // A binding takes effect at the next link, so it has to precede glLinkProgram. Attribute 0 is
    // the one that the corner buffer feeds below.
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmaps. As none are uploaded, the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Core OpenGL ES 2 samples a texture whose sides are not powers of two, such as 640 by 960,
    // only if it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto pixels = pattern();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    constexpr std::array<float, 12> kCorners{-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // With a buffer bound, the null pointer means an offset of zero into it, and the zero stride
    // means tightly packed pairs.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    if (blended) {
        glEnable(GL_BLEND);
        // Takes the colours as already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    while (!SDL_QuitRequested()) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        SDL_GL_SwapWindow(window);
        SDL_Delay(kFrameMilliseconds);
    }
    SDL_Quit();
}
