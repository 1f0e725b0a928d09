#include <algorithm>

#include <GLES2/gl2.h>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace qf {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec2 viewport;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
attribute vec4 sources;
varying vec2 vTexel;
varying lowp vec4 vColor;
varying lowp vec4 vSources;

void main() {
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
    vTexel = texel;
    vColor = color;
    vSources = sources;
})";

// `vSources` is a DrawList::Mix.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D pictures;
uniform sampler2D glyphs;
varying vec2 vTexel;
varying lowp vec4 vColor;
varying lowp vec4 vSources;

void main() {
    vec4 pixel = texture2D(pictures, vTexel) * vSources.x + vSources.z;
#ifdef GLYPHS
    pixel += texture2D(glyphs, vTexel).a * vSources.y;
#endif
    float gray = min(0.4 * (pixel.r + pixel.g + pixel.b), pixel.a);
    gl_FragColor = vec4(mix(pixel.rgb, vec3(gray), vSources.w), pixel.a) * vColor;
})";

constexpr GLint kPictureUnit = 0;
constexpr GLint kGlyphUnit = 1;

struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    std::size_t offset;
};
constexpr std::array<Attribute, 4> kAttributes{{
    {"position", 2, GL_FLOAT, offsetof(DrawList::Vertex, x)},
    {"texel", 2, GL_FLOAT, offsetof(DrawList::Vertex, u)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color)},
    {"sources", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, mix)},
}};

void attachShader(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array parts{defines, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0 when it fails.
GLuint linkProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, defines, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    for (GLuint index = 0; index < kAttributes.size(); ++index) {
        glBindAttribLocation(program, index, kAttributes[index].name);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;

    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::debug("shaders: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

GLenum formatOf(const Texture& texture) {
    return texture.channels() == Bitmap::kRgba ? GL_RGBA : GL_ALPHA;
}

/// Leaves it bound, and its pixels undefined.
GLuint allocate(const Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(formatOf(texture)), texture.size().width,
                 texture.size().height, 0, formatOf(texture), GL_UNSIGNED_BYTE, nullptr);
    return name;
}

/// One vertex buffer, bound for good, and a program each for batches with and without text: a software
/// renderer pays dearly for every texture that a pixel might need. What it creates goes with its context.
class GlesRenderer final : public Renderer {
public:
    GlesRenderer(GLuint plain, GLuint lettered) : plain_(plain), lettered_(lettered) {
        for (const GLuint program : {plain, lettered}) {
            glUseProgram(program);
            glUniform1i(glGetUniformLocation(program, "pictures"), kPictureUnit);
            glUniform1i(glGetUniformLocation(program, "glyphs"), kGlyphUnit);
        }

        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        for (GLuint index = 0; index < kAttributes.size(); ++index) {
            const auto& [name, count, type, offset] = kAttributes[index];
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(
                index, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        }

        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glClearColor(0, 0, 0, 1);
    }

    void draw(const DrawList& list, const PixelRect& viewport) override {
        freeGoneTextures();
        glClear(GL_COLOR_BUFFER_BIT);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        for (const GLuint program : {plain_, lettered_}) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "viewport"), static_cast<float>(viewport.width),
                        static_cast<float>(viewport.height));
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()),
                     list.vertices().data(), GL_STREAM_DRAW);
        for (const DrawList::Batch& batch : list.batches()) {
            glUseProgram(batch.glyphs ? lettered_ : plain_);
            if (batch.pictures) bind(kPictureUnit, *batch.pictures);
            if (batch.glyphs) bind(kGlyphUnit, *batch.glyphs);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                         static_cast<GLsizei>(batch.vertexCount));
        }
    }

    Bitmap readPixels(PixelSize size) override {
        Bitmap bitmap = Bitmap::blank(size, Bitmap::kRgba);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
        for (int y = 0; y < size.height / 2; ++y) {
            std::swap_ranges(bitmap.at(0, y), bitmap.at(0, y + 1), bitmap.at(0, size.height - 1 - y));
        }
        return bitmap;
    }

private:
    struct Held {
        Weak<Texture> texture;
        GLuint name = 0;
    };

    void bind(GLint unit, Texture& texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        const auto held =
            std::ranges::find(textures_, &texture, [](const Held& each) { return each.texture.get(); });
        if (held == textures_.end()) {
            textures_.push_back({&texture, allocate(texture)});
        } else {
            glBindTexture(GL_TEXTURE_2D, held->name);
        }
        for (const auto& [x, y, bitmap] : texture.takePatches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, formatOf(texture),
                            GL_UNSIGNED_BYTE, bitmap.bytes.data());
        }
    }

    void freeGoneTextures() {
        std::erase_if(textures_, [](const Held& held) {
            if (!held.texture) glDeleteTextures(1, &held.name);
            return !held.texture;
        });
    }

    GLuint plain_;
    GLuint lettered_;
    std::vector<Held> textures_;
};

}  // namespace

std::unique_ptr<Renderer> makeGlesRenderer() {
    const GLuint plain = linkProgram("");
    const GLuint lettered = linkProgram("#define GLYPHS");
    return plain == 0 || lettered == 0 ? nullptr : std::make_unique<GlesRenderer>(plain, lettered);
}

}  // namespace qf
