#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace qf {
namespace {

// Each program is built for what a batch mixes: PICTURES, GLYPHS and SOLIDS are its sources, MIXED says
// that it has more than one or turns some gray, and then `vSources` is a DrawList::Mix. UNTINTED pictures
// are shown as they are, which spares a software renderer a multiplication in every pixel.
constexpr const char* kVertexShader = R"(
uniform vec2 viewport;
// The texture's size over what it holds, for a picture's texel: a page holds only the rows that it needs.
uniform vec2 stretch;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
attribute vec4 sources;
#if defined(PICTURES) || defined(GLYPHS)
varying vec2 vTexel;
#endif
varying lowp vec4 vColor;
#ifdef MIXED
varying lowp vec4 vSources;
#endif

void main() {
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
#if defined(MIXED) && defined(PICTURES)
    vTexel = texel * mix(vec2(1.0), stretch, sources.x);
#elif defined(PICTURES)
    vTexel = texel * stretch;
#elif defined(GLYPHS)
    vTexel = texel;
#endif
    vColor = color;
#ifdef MIXED
    vSources = sources;
#endif
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D pictures;
uniform sampler2D glyphs;
#if defined(PICTURES) || defined(GLYPHS)
varying vec2 vTexel;
#endif
varying lowp vec4 vColor;
#ifdef MIXED
varying lowp vec4 vSources;
#endif

void main() {
#ifdef MIXED
    vec4 pixel = vec4(0.0);
#ifdef PICTURES
    pixel += texture2D(pictures, vTexel) * vSources.x;
#endif
#ifdef SOLIDS
    pixel += vSources.z;
#endif
#ifdef GLYPHS
    pixel += texture2D(glyphs, vTexel).a * vSources.y;
#endif
#ifdef GRAY
    float gray = min(0.4 * (pixel.r + pixel.g + pixel.b), pixel.a);
    pixel.rgb = mix(pixel.rgb, vec3(gray), vSources.w);
#endif
#elif defined(PICTURES)
    vec4 pixel = texture2D(pictures, vTexel);
#elif defined(GLYPHS)
    vec4 pixel = vec4(texture2D(glyphs, vTexel).a);
#else
    vec4 pixel = vec4(1.0);
#endif
#ifdef UNTINTED
    gl_FragColor = pixel;
#else
    gl_FragColor = pixel * vColor;
#endif
})";

/// Not one of DrawList::Uses: a batch of pictures alone whose every corner is white and opaque.
constexpr std::uint8_t kUntinted = 16;
/// At most one program for each combination of DrawList::Uses, and the untinted pictures.
constexpr std::size_t kPrograms = 32;
/// What a run of one source in a mixed batch must cover, in screens, to be drawn with a program of its own.
constexpr double kScreensWorthACall = 1.0 / 16;

bool isMixed(std::uint8_t uses) {
    const int sources = std::popcount(
        static_cast<unsigned>(uses & (DrawList::kPictures | DrawList::kGlyphs | DrawList::kSolids)));
    return sources > 1 || (uses & DrawList::kGray) != 0;
}

/// A batch that mixes sources is drawn as if it mixed all three, a source that it lacks weighing nothing:
/// each program takes the driver about a megabyte, and without a graphics card more for each state it is
/// drawn in, and building one costs the frame that first needs it several milliseconds. So there are two
/// mixed programs, with gray and without, and which mix a screen's batches happen to make on a given frame
/// builds nothing.
std::uint8_t programFor(std::uint8_t uses) {
    constexpr auto kAllSources = DrawList::kPictures | DrawList::kGlyphs | DrawList::kSolids;
    return isMixed(uses) ? static_cast<std::uint8_t>(uses | kAllSources) : uses;
}

/// In pixels, unclipped.
double areaOf(const DrawList::Vertex* corners) {
    const double twice = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                         (corners[2].x - corners[0].x) * (corners[1].y - corners[0].y);
    return std::abs(twice) / 2;
}

std::string definesFor(std::uint8_t uses) {
    std::string defines;
    int sources = 0;
    for (const auto& [flag, name] : {std::pair{DrawList::kPictures, "PICTURES"},
                                     {DrawList::kGlyphs, "GLYPHS"},
                                     {DrawList::kSolids, "SOLIDS"}}) {
        if ((uses & flag) == 0) continue;
        defines += fmt::format("#define {}\n", name);
        ++sources;
    }
    if ((uses & DrawList::kGray) != 0) defines += "#define GRAY\n";
    if ((uses & kUntinted) != 0) defines += "#define UNTINTED\n";
    if (sources > 1 || (uses & DrawList::kGray) != 0) defines += "#define MIXED\n";
    return defines;
}

constexpr GLint kPictureUnit = 0;
constexpr GLint kGlyphUnit = 1;
constexpr GLsizei kTriangleCorners = 3;
/// Up to this many, the patches of a new texture are each sent on their own.
constexpr std::size_t kFewPatches = 16;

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
    const PixelSize held = texture.held();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A canvas is shown texel for pixel, so nothing is gained by filtering it, which a software renderer
    // pays for in every pixel.
    const GLint filter = dynamic_cast<const CanvasTexture*>(&texture) ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(formatOf(texture)), held.width, held.height, 0,
                 formatOf(texture), GL_UNSIGNED_BYTE, nullptr);
    return name;
}

/// The pixels of the vertices of each batch, for skipping those that miss a region.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    [[nodiscard]] bool meets(const PixelRect& area) const {
        return right >= static_cast<float>(area.x) && left <= static_cast<float>(area.x + area.width) &&
               top >= static_cast<float>(area.y) && bottom <= static_cast<float>(area.y + area.height);
    }
};

/// One vertex buffer, bound for good, and a program for each mix of sources that a batch may need, built when
/// one first does: a software renderer pays for every instruction and texture in every pixel. What it
/// creates goes with its context.
class GlesRenderer final : public Renderer {
public:
    GlesRenderer() {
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

        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glClearColor(0, 0, 0, 1);
    }

    /// Builds both mixed programs ahead, so that no screen's first gray is left to build one as it opens.
    /// False when a program fails to build.
    [[nodiscard]] bool usable() {
        return program(DrawList::kPictures | DrawList::kGlyphs) != 0 &&
               program(DrawList::kPictures | DrawList::kGray) != 0;
    }

    void draw(const DrawList& list, const PixelRect& viewport) override {
        const std::array whole{PixelRect{0, 0, viewport.width, viewport.height}};
        const double sent = send(list);
        const FrameCost painted = paintCanvases(list);
        drawWithin(list, viewport, whole);
        add(painted);
        cost_.texelsSent += sent;
    }

    void redraw(const DrawList& list, const PixelRect& viewport,
                std::span<const PixelRect> regions) override {
        const double sent = send(list);
        const FrameCost painted = paintCanvases(list);
        drawWithin(list, viewport, regions);
        add(painted);
        cost_.texelsSent += sent;
    }

    Bitmap readPixels(PixelSize size) override {
        Bitmap bitmap = Bitmap::blank(size, Bitmap::kRgba);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
        for (int y = 0; y < size.height / 2; ++y) {
            std::swap_ranges(bitmap.at(0, y), bitmap.at(0, y + 1), bitmap.at(0, size.height - 1 - y));
        }
        return bitmap;
    }

    const FrameCost& lastCost() const override { return cost_; }

private:
    struct Held {
        Weak<Texture> texture;
        GLuint name = 0;
        /// What the name was allocated with.
        PixelSize held;
    };

    /// Triangles of a batch drawn with one program, among those sent.
    struct Piece {
        std::size_t firstTriangle = 0;
        std::size_t triangles = 0;
        std::uint8_t uses = 0;
    };

    struct Program {
        GLuint name = 0;
        GLint viewport = -1;
        GLint stretch = -1;
        bool built = false;
    };

    /// Draws into each canvas of the frame what changed in its own list, through a framebuffer of its
    /// texture, before the frame that shows it. Gives what that cost.
    FrameCost paintCanvases(const DrawList& list) {
        FrameCost painted;
        for (CanvasTexture* canvas : list.canvases()) {
            if (canvas->regionsToDraw().empty()) continue;
            GLint shown = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
            if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
            const GLuint name = nameOf(*canvas);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
                glClearColor(0, 0, 0, 0);
                const PixelSize size = canvas->size();
                drawWithin(canvas->list(), {0, 0, size.width, size.height}, canvas->regionsToDraw());
                glClearColor(0, 0, 0, 1);
                painted.drawCalls += cost_.drawCalls;
                painted.pixelsFilled += cost_.pixelsFilled;
                painted.pixelsBlended += cost_.pixelsBlended;
                painted.pixelsCleared += cost_.pixelsCleared;
                painted.programsBuilt += cost_.programsBuilt;
                painted.texelsSent += cost_.texelsSent;
            } else {
                log::warning("a canvas could not be drawn into");
            }
            // Attached, a texture would keep its pixels after it is deleted.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
            canvas->drawn();
        }
        return painted;
    }

    void add(const FrameCost& painted) {
        cost_.drawCalls += painted.drawCalls;
        cost_.pixelsFilled += painted.pixelsFilled;
        cost_.pixelsBlended += painted.pixelsBlended;
        cost_.pixelsCleared += painted.pixelsCleared;
        cost_.programsBuilt += painted.programsBuilt;
        cost_.texelsSent += painted.texelsSent;
    }

    /// Its name, allocated when it has none yet.
    GLuint nameOf(Texture& texture) {
        const auto held =
            std::ranges::find(textures_, &texture, [](const Held& each) { return each.texture.get(); });
        if (held != textures_.end()) return held->name;
        return textures_.emplace_back(Held{&texture, allocate(texture), texture.held()}).name;
    }

    /// Each region is cleared and drawn on its own, and each batch in it only where it shows.
    void drawWithin(const DrawList& list, const PixelRect& viewport, std::span<const PixelRect> regions) {
        freeGoneTextures();
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        viewport_ = {static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
        measure(list);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span{vertices_}.size_bytes()),
                     vertices_.data(), GL_STREAM_DRAW);
        cost_ = {};
        glEnable(GL_SCISSOR_TEST);
        const auto scissor = [&](const PixelRect& area) {
            glScissor(viewport.x + area.x, viewport.y + area.y, area.width, area.height);
        };
        for (const PixelRect& region : regions) {
            scissor(region);
            glClear(GL_COLOR_BUFFER_BIT);
            cost_.pixelsCleared += static_cast<double>(region.width) * region.height;
            for (std::size_t index = 0; index < list.batches().size(); ++index) {
                if (!bounds_[index].meets(region)) continue;
                const auto shown = list.shownWithin(index);
                if (!shown) {
                    scissor(region);
                    drawBatch(list, index, region);
                    continue;
                }
                for (const PixelRect& area : *shown) {
                    const PixelRect within = intersected(area, region);
                    if (within.empty()) continue;
                    scissor(within);
                    drawBatch(list, index, within);
                }
            }
        }
        glDisable(GL_SCISSOR_TEST);
        // The driver keeps what compiling needs, the shading language's built-in functions, until told
        // otherwise: some 6 MB in Mesa. Programs are built on the way to each screen and kept, so a program
        // built later pays a few milliseconds to read them again, once.
        if (std::exchange(compiled_, false)) glReleaseShaderCompiler();
    }

    /// Counts what the batch's triangles fill of the region.
    void addFillOf(const DrawList& list, const DrawList::Batch& batch, const PixelRect& region) {
        constexpr std::size_t kCorners = 3;
        const std::size_t end = batch.firstVertex + batch.vertexCount;
        for (std::size_t first = batch.firstVertex; first + kCorners <= end; first += kCorners) {
            const DrawList::Vertex* corners = &list.vertices()[first];
            const Bounds box{std::min({corners[0].x, corners[1].x, corners[2].x}),
                             std::min({corners[0].y, corners[1].y, corners[2].y}),
                             std::max({corners[0].x, corners[1].x, corners[2].x}),
                             std::max({corners[0].y, corners[1].y, corners[2].y})};
            if (box.meets(region)) addFill(cost_, corners, region, batch.blended);
        }
    }

    /// The batches' bounds, and the vertices as they are sent, in pieces that are each drawn with one
    /// program. A piece whose corners make whole pairs of triangles gets one more, which covers no pixel's
    /// centre. The software renderer looks for upright rectangles only in a draw call of whole pairs, and
    /// draws those that it finds rounded otherwise, so a triangle's pixels changed by 1 when its batch gained
    /// or lost a triangle elsewhere. No draw call is of whole pairs now, and each triangle is drawn alike
    /// whatever else its call holds, which is what lets a batch be drawn in pieces and runs. The triangle
    /// lies inside the view: outside it, the renderer clips the whole draw call, which took a quarter more of
    /// a frame on the map; and one of no area, on a corner of the batch's own, left pixels that a region
    /// drawn over the last frame did not.
    void measure(const DrawList& list) {
        bounds_.clear();
        pieces_.clear();
        firstPiece_.clear();
        vertices_.clear();
        const double worthACall = kScreensWorthACall * viewport_.x * viewport_.y;
        for (const DrawList::Batch& batch : list.batches()) {
            const auto corners = list.vertices().subspan(batch.firstVertex, batch.vertexCount);
            Bounds& box = bounds_.emplace_back(
                Bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()});
            for (const DrawList::Vertex& vertex : corners) {
                box = {std::min(box.left, vertex.x), std::min(box.bottom, vertex.y),
                       std::max(box.right, vertex.x), std::max(box.top, vertex.y)};
            }
            firstPiece_.push_back(pieces_.size());
            const bool past =
                box.left < 0 || box.bottom < 0 || box.right > viewport_.x || box.top > viewport_.y;
            if (!splitIntoPieces(corners, batch.uses, worthACall, past)) {
                addPiece(corners, untinted(batch.uses, corners) ? batch.uses | kUntinted : batch.uses, false);
            }
        }
        firstPiece_.push_back(pieces_.size());
    }

    /// Pictures drawn as they are, as a canvas is and most pictures are: each corner white and opaque.
    static bool untinted(std::uint8_t uses, std::span<const DrawList::Vertex> corners) {
        return uses == DrawList::kPictures &&
               std::ranges::all_of(corners,
                                   [](const DrawList::Vertex& corner) { return corner.color == Color{}; });
    }

    /// A mixed program samples every source in every pixel, so a mixed batch in which triangles of one source
    /// cover a large area in a row, as a backdrop or a shade next to a few labels does, draws that row with
    /// the program of that source alone: a fill then samples no texture, a picture one. The pixels are the
    /// same, since the sources that a triangle does not use add nothing to it; the rest of the batch keeps
    /// the batch's program. False when the batch is left whole.
    ///
    /// Cut, a batch was drawn otherwise, by 1 in some pixels, in two cases, found by drawing the journeys'
    /// pictures both ways. When it reaches past the view, even by a rounding error: the renderer clips such a
    /// draw call as a whole, so each piece of it is padded with triangles outside the view, which make the
    /// renderer clip the piece too. And when it has more corners than the renderer seems to take in one go
    /// (the battle's 4,779 and 5,202 changed; cutting up to 4,095 made a frame of the map drawn over the
    /// last one differ from it drawn whole, and so did cutting the 2,376 of the city's buildings with their
    /// plates): such a batch is not cut.
    bool splitIntoPieces(std::span<const DrawList::Vertex> corners, std::uint8_t uses, double worthACall,
                         bool past) {
        constexpr std::size_t kCornersDrawnInOneGo = 2048;
        if (!isMixed(uses) || (uses & DrawList::kGray) != 0 || corners.size() > kCornersDrawnInOneGo) {
            return false;
        }
        const std::size_t triangles = corners.size() / kTriangleCorners;
        const auto triangle = [&](std::size_t from, std::size_t to) {
            return corners.subspan(from * kTriangleCorners, (to - from) * kTriangleCorners);
        };
        std::vector<std::pair<std::size_t, std::size_t>>& own = ownRuns_;
        own.clear();
        for (std::size_t from = 0; from < triangles;) {
            const std::uint8_t source = DrawList::usesOf(corners[from * kTriangleCorners].mix);
            std::size_t to = from;
            double area = 0;
            while (to < triangles && DrawList::usesOf(corners[to * kTriangleCorners].mix) == source) {
                area += areaOf(&corners[to * kTriangleCorners]);
                ++to;
            }
            if (!isMixed(source) && area >= worthACall) own.emplace_back(from, to);
            from = to;
        }
        if (own.empty()) return false;
        std::size_t mixedFrom = 0;
        for (const auto& [from, to] : own) {
            if (from > mixedFrom) addPiece(triangle(mixedFrom, from), uses, past);
            const std::uint8_t source = DrawList::usesOf(corners[from * kTriangleCorners].mix);
            addPiece(triangle(from, to), source, past);
            mixedFrom = to;
        }
        if (mixedFrom < triangles) addPiece(triangle(mixedFrom, triangles), uses, past);
        return true;
    }

    /// Triangles drawn with one program, padded to an odd count: inside the view, or outside it where the
    /// batch that they come from reaches past it.
    void addPiece(std::span<const DrawList::Vertex> corners, std::uint8_t uses, bool past) {
        if (corners.empty()) return;
        const std::size_t triangles = corners.size() / kTriangleCorners;
        pieces_.push_back({vertices_.size() / kTriangleCorners, triangles, uses});
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
        const std::size_t pads = past ? 1 + triangles % 2 : 1 - triangles % 2;
        DrawList::Vertex spare = corners.back();
        const float offset = past ? -0.3F : 0;
        for (std::size_t pad = 0; pad < pads; ++pad) {
            for (const auto& [x, y] : {std::pair{0.1F, 0.1F}, {0.2F, 0.1F}, {0.1F, 0.2F}}) {
                spare.x = x + offset;
                spare.y = y + offset;
                vertices_.push_back(spare);
            }
        }
        pieces_.back().triangles += pads;
    }

    /// Only the triangles of the batch that meet the region, piece by piece. That was exact only once no draw
    /// call held whole pairs (`measure`): before, a run of whole pairs was rounded otherwise than the batch
    /// that it came from.
    void drawBatch(const DrawList& list, std::size_t index, const PixelRect& region) {
        const DrawList::Batch& batch = list.batches()[index];
        if (batch.blended) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        if (batch.pictures) bind(kPictureUnit, *batch.pictures);
        if (batch.glyphs) bind(kGlyphUnit, *batch.glyphs);
        const PixelSize size = batch.pictures ? batch.pictures->size() : PixelSize{1, 1};
        const PixelSize held = batch.pictures ? batch.pictures->held() : PixelSize{1, 1};
        for (std::size_t piece = firstPiece_[index]; piece < firstPiece_[index + 1]; ++piece) {
            const GLuint name = program(pieces_[piece].uses);
            if (name == 0) return;
            glUseProgram(name);
            const Program& used = programs_[programFor(pieces_[piece].uses) % kPrograms];
            glUniform2f(used.viewport, viewport_.x, viewport_.y);
            glUniform2f(used.stretch, static_cast<float>(size.width) / static_cast<float>(held.width),
                        static_cast<float>(size.height) / static_cast<float>(held.height));
            drawRuns(pieces_[piece], region);
        }
        addFillOf(list, batch, region);
    }

    /// The runs of the piece's triangles that meet the region, each run of an odd count (one more of the
    /// piece is taken in where it would be even, which the scissor cuts away), so that no draw call is of
    /// whole pairs. Runs apart by fewer triangles than these are drawn as one, to spare draw calls.
    void drawRuns(const Piece& piece, const PixelRect& region) {
        constexpr std::size_t kGap = 16;
        const std::size_t first = piece.firstTriangle;
        const std::size_t end = first + piece.triangles;
        const auto meets = [&](std::size_t triangle) {
            const DrawList::Vertex* corners = &vertices_[triangle * kTriangleCorners];
            const Bounds box{std::min({corners[0].x, corners[1].x, corners[2].x}),
                             std::min({corners[0].y, corners[1].y, corners[2].y}),
                             std::max({corners[0].x, corners[1].x, corners[2].x}),
                             std::max({corners[0].y, corners[1].y, corners[2].y})};
            return box.meets(region);
        };
        const auto draw = [&](std::size_t from, std::size_t to) {
            if ((to - from) % 2 == 0) {
                if (to < end) {
                    ++to;
                } else if (from > first) {
                    --from;
                }
            }
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from * kTriangleCorners),
                         static_cast<GLsizei>((to - from) * kTriangleCorners));
            ++cost_.drawCalls;
        };
        std::optional<std::size_t> runFrom;
        std::size_t runTo = 0;
        for (std::size_t triangle = first; triangle < end; ++triangle) {
            if (!meets(triangle)) continue;
            if (runFrom && triangle - runTo > kGap) {
                draw(*runFrom, runTo);
                runFrom.reset();
            }
            if (!runFrom) runFrom = triangle;
            runTo = triangle + 1;
        }
        if (runFrom) draw(*runFrom, runTo);
    }

    /// 0 when it fails to build.
    GLuint program(std::uint8_t uses) {
        uses = programFor(uses);
        Program& program = programs_[uses % kPrograms];
        if (std::exchange(program.built, true)) return program.name;
        ++cost_.programsBuilt;
        program.name = linkProgram(definesFor(uses).c_str());
        compiled_ = true;
        if (program.name == 0) return 0;
        glUseProgram(program.name);
        glUniform1i(glGetUniformLocation(program.name, "pictures"), kPictureUnit);
        glUniform1i(glGetUniformLocation(program.name, "glyphs"), kGlyphUnit);
        program.viewport = glGetUniformLocation(program.name, "viewport");
        program.stretch = glGetUniformLocation(program.name, "stretch");
        return program.name;
    }

    void bind(GLint unit, Texture& texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        const auto held =
            std::ranges::find(textures_, &texture, [](const Held& each) { return each.texture.get(); });
        std::vector<Texture::Patch> patches = texture.takePatches();
        if (held == textures_.end()) {
            textures_.push_back({&texture, allocate(texture), texture.held()});
            // A page started afresh comes with all its glyphs or pictures at once: a call for each of a
            // thousand small ones cost the renderer more than one for the whole page.
            if (patches.size() > kFewPatches) patches = {joined(texture, patches)};
        } else {
            glBindTexture(GL_TEXTURE_2D, held->name);
            if (held->held != texture.held()) grow(*held, texture);
        }
        for (const auto& [x, y, bitmap] : patches) {
            cost_.texelsSent += static_cast<double>(bitmap->width) * bitmap->height;
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap->width, bitmap->height, formatOf(texture),
                            GL_UNSIGNED_BYTE, bitmap->bytes.data());
        }
    }

    /// The texels that it sent.
    double send(const DrawList& list) {
        cost_ = {};
        for (Texture* texture : list.sent()) {
            bind(kPictureUnit, *texture);
        }
        return cost_.texelsSent;
    }

    /// The patches of a texture that holds nothing else, in one bitmap from its top row to their lowest.
    static Texture::Patch joined(const Texture& texture, const std::vector<Texture::Patch>& patches) {
        int rows = 0;
        for (const auto& [x, y, bitmap] : patches)
            rows = std::max(rows, y + bitmap->height);
        Bitmap whole =
            Bitmap::blank({texture.held().width, std::min(rows, texture.held().height)}, texture.channels());
        for (const auto& [x, y, bitmap] : patches) {
            const int width = std::min(bitmap->width, whole.width - x);
            for (int row = 0; row < bitmap->height && y + row < whole.height; ++row) {
                std::copy_n(bitmap->at(0, row), std::ptrdiff_t{width} * whole.channels, whole.at(x, y + row));
            }
        }
        return {0, 0, std::make_shared<const Bitmap>(std::move(whole))};
    }

    /// Moves the pixels held so far into a texture that holds more, through a framebuffer that reads them.
    static void grow(Held& held, const Texture& texture) {
        GLint shown = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
        GLuint reader = 0;
        glGenFramebuffers(1, &reader);
        glBindFramebuffer(GL_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, held.name, 0);
        const bool readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        const GLuint larger = allocate(texture);
        if (readable) {
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(held.held.width, texture.held().width),
                                std::min(held.held.height, texture.held().height));
        } else {
            log::warning("a texture could not be read to grow it, so what it held is lost");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
        glDeleteFramebuffers(1, &reader);
        glDeleteTextures(1, &held.name);
        held.name = larger;
        held.held = texture.held();
    }

    void freeGoneTextures() {
        std::erase_if(textures_, [](const Held& held) {
            if (!held.texture) glDeleteTextures(1, &held.name);
            return !held.texture;
        });
    }

    std::array<Program, kPrograms> programs_{};
    /// Through which canvases are drawn into.
    GLuint framebuffer_ = 0;
    std::vector<Held> textures_;
    std::vector<Bounds> bounds_;
    /// Of each batch, those from firstPiece_[batch] up to firstPiece_[batch + 1].
    std::vector<Piece> pieces_;
    std::vector<std::size_t> firstPiece_;
    /// The vertices as they are sent.
    std::vector<DrawList::Vertex> vertices_;
    /// The working memory of splitIntoPieces().
    std::vector<std::pair<std::size_t, std::size_t>> ownRuns_;
    FrameCost cost_;
    /// Whether a program was built since the compiler was last released.
    bool compiled_ = false;
    struct {
        float x = 1;
        float y = 1;
    } viewport_;
};

}  // namespace

std::unique_ptr<Renderer> makeGlesRenderer() {
    auto renderer = std::make_unique<GlesRenderer>();
    return renderer->usable() ? std::move(renderer) : nullptr;
}

}  // namespace qf
