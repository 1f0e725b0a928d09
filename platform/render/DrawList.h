#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

namespace qf {

class CanvasTexture;
class Picture;
struct PictureShape;
class TextLayout;
class Texture;
struct TextureRegion;

struct Paint {
    /// Tint and opacity.
    Color color;
    /// Adds its light to what lies under it, as a glow does.
    bool additive = false;
    bool gray = false;
};

/// A rim around letters, which keeps them readable over art.
struct Outline {
    Color color;
    /// In design units; 0 for none.
    double width = 0;

    friend constexpr bool operator==(const Outline&, const Outline&) = default;
};

/// What one frame shows, as nodes add it in drawing order. It keeps its memory from frame to frame.
///
/// Areas are given in a node's own space, with the map from there to the scene. Clipping is done here, and
/// fills, glyphs, glows and gray mix freely, so only a change of picture texture costs another draw call.
class DrawList {
public:
    /// How much each source gives to a pixel, and how far the result is turned gray: 0 or 255 each.
    struct Mix {
        std::uint8_t picture = 0;
        std::uint8_t glyph = 0;
        std::uint8_t solid = 0;
        std::uint8_t gray = 0;
    };

    /// A corner of a triangle, in pixels from the bottom left. Its colour is premultiplied.
    struct Vertex {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
        Color color;
        Mix mix;
    };

    /// The sources that the triangles of a batch mix, so that the renderer runs no more shader than that.
    enum Uses : std::uint8_t {
        kPictures = 1,
        kGlyphs = 2,
        kSolids = 4,
        kGray = 8,
    };

    /// One draw call. A texture that it does not use is null.
    struct Batch {
        Texture* pictures = nullptr;
        Texture* glyphs = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// Of `Uses`.
        std::uint8_t uses = 0;
        /// False when each of its triangles hides what lies under it. A software renderer then skips the
        /// pixels that it covers in full, and blends none.
        bool blended = true;
    };

    [[nodiscard]] static std::uint8_t usesOf(const Mix& mix);

    /// Starts a frame whose view is `screen`.
    void reset(const Rect& screen);
    /// Pixels to a design unit; it decides how finely glyphs are rasterised.
    void setPixelScale(double scale) { pixelScale_ = scale; }
    [[nodiscard]] double pixelScale() const { return pixelScale_; }

    /// The part of the scene in which drawing shows.
    [[nodiscard]] const Rect& clip() const { return clips_.back(); }
    void pushClip(const Rect& area) { clips_.push_back(clip().intersected(area)); }
    void popClip() { clips_.pop_back(); }

    /// Within a push, glyphs are rasterised at `factor` times the size that they are drawn at, and mapped to
    /// it as pictures are: the size at which a node that scales comes to rest, whatever it passes through.
    void pushTextScale(double factor) { textScales_.push_back(textScale() * factor); }
    void popTextScale() { textScales_.pop_back(); }
    [[nodiscard]] double textScale() const { return textScales_.back(); }

    void fill(const Rect& area, const Affine& toScene, const Paint& paint);
    /// Where a colour fading across an area reaches an opacity: at a share of the area's width.
    struct FadeStop {
        double at = 0;
        double opacity = 1;
        friend constexpr bool operator==(const FadeStop&, const FadeStop&) = default;
    };
    /// The colour over the area, from its left to its right through the stops' opacities (their shares
    /// rising from 0 to 1), and straight between them, as a shade over a scene's edge. It samples no texture,
    /// which a software renderer pays for in every pixel.
    void fade(const Rect& area, const Affine& toScene, const Paint& paint, std::span<const FadeStop> stops);
    /// Stretches the picture over the area; one with insets keeps its margins and stretches only between
    /// them.
    void picture(const Picture& picture, const Rect& area, const Affine& toScene, const Paint& paint);
    /// Draws the layout with its bottom left corner at `origin`.
    void text(const TextLayout& layout, Vec2 origin, const Affine& toScene, Color color,
              const Outline& outline = {});
    /// Draws the canvas with its bottom left corner on the pixel `at`, texel for pixel, where its own list
    /// draws anything: blended, but for the pieces of its own pixels in `opaque`, which do not overlap and
    /// which that list covers with opaque quads. A renderer draws the canvas's own list into it first.
    void canvas(CanvasTexture& canvas, PixelRect at, std::span<const PixelRect> opaque);
    /// The canvases that the frame shows.
    [[nodiscard]] std::span<CanvasTexture* const> canvases() const { return canvases_; }
    /// Has the renderer take the texture's pixels with the frame, though it draws none of them: a picture
    /// read ahead of the frame that shows it, which then has nothing to send.
    void send(Texture& texture) { sent_.push_back(&texture); }
    [[nodiscard]] std::span<Texture* const> sent() const { return sent_; }
    /// Pixels that the opaque quads drawn so far leave nothing under, the largest of them.
    [[nodiscard]] std::vector<PixelRect> coveredPixels() const;

    /// Within a push, what is drawn plays on its own, as an animation does, and changes from frame to frame.
    void pushPlaying() {
        if (playingDepth_++ == 0) playing_.push_back({vertices_.size(), vertices_.size()});
    }
    void popPlaying() {
        if (--playingDepth_ == 0) playing_.back().end = vertices_.size();
    }
    /// Before regroup(): moves what plays into `over`, in its order, with whatever is drawn after it that
    /// may touch the same pixels, so that this list with `over` drawn on top shows what this list showed.
    /// A list kept as a canvas then changes only where what stands still changes. Nothing moves, and it
    /// gives false, where nothing plays or where what would move covers more than `mostShare` of the view:
    /// filled each frame, that could cost more than drawing it again into the canvas as it changes.
    bool takePlaying(DrawList& over, double mostShare);
    /// Draws what the other list holds, moved by whole pixels, over what this one holds so far, within the
    /// clip: what a canvas showed of it, drawn where the canvas is shown.
    void overlay(const DrawList& other, PixelRect at);

    /// Ends a frame. Where it switches textures often, as one whose pictures lie on several pages can, each
    /// triangle moves to the earliest batch that it can join without passing anything that it overlaps.
    void regroup();
    /// Ends a frame, after regroup(): finds where each batch is hidden under the opaque quads of the batches
    /// drawn after it, so that a renderer need not fill those pixels.
    void findHidden();

    [[nodiscard]] std::span<const Vertex> vertices() const { return vertices_; }
    [[nodiscard]] std::span<const Batch> batches() const { return batches_; }
    /// The pixels, from the bottom left, outside which the batch's triangles are hidden, so that a renderer
    /// may scissor them away; none when it is hidden in full, and nothing when it may show anywhere. Drawn
    /// within them, the pixels that show are those of the batch drawn whole.
    [[nodiscard]] std::optional<std::span<const PixelRect>> shownWithin(std::size_t batch) const;

    /// Pixels that an opaque quad leaves nothing under: what the batches before `batch` draw there does
    /// not show, whether the quad is drawn blended or not.
    struct Hiding {
        PixelRect pixels;
        std::uint32_t batch = 0;
        friend bool operator==(const Hiding&, const Hiding&) = default;
    };
    /// Once findHidden() has run, in the order of their batches; none before.
    [[nodiscard]] std::span<const Hiding> hiding() const { return hiding_; }

private:
    struct Material {
        Texture* texture = nullptr;
        Color color;
        Mix mix;
        /// Hides what lies under it.
        bool opaque = false;
    };

    /// A convex polygon in pixels, with its texels.
    struct Polygon;

    /// Pixels in which a quad is all that shows of what was drawn up to it.
    struct Cover {
        PixelRect pixels;
        /// Its triangles, as they were drawn.
        std::uint32_t firstTriangle = 0;
        std::uint32_t triangles = 0;
        /// Once the frame is regrouped, the last batch that draws any of them.
        std::uint32_t batch = 0;
    };

    /// Of `shown_`, for a batch.
    struct Shown {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        bool limited = false;
    };

    /// The working memory of regroup().
    struct Regrouping {
        std::vector<std::uint32_t> cells;
        std::vector<std::uint32_t> batchOfTriangle;
        std::vector<Vertex> oldVertices;
        std::vector<Batch> oldBatches;
    };

    [[nodiscard]] Affine toPixels(const Affine& toScene) const;
    [[nodiscard]] Rect clipInPixels() const;
    [[nodiscard]] double viewPixels() const;
    /// Draws what shows of the picture's pixels over the area.
    void pieces(const Picture& picture, double pixelsPerUnit, const Rect& area, const Affine& toPixels,
                const Paint& paint);
    void nineSlice(const Picture& picture, const Rect& area, const Affine& toPixels, const Paint& paint);
    void glyphs(const TextLayout& layout, const Affine& toScene, Color color, double outline);
    /// `texels` is in texture coordinates, with its origin at the picture's top left.
    void quad(const Rect& area, const Affine& toPixels, const Rect& texels, const Material& material);
    /// Clips it, and adds what is left as triangles.
    /// With `across`, each corner's colour is the one at its texel's x between the two, which a colour that
    /// fades gives its corners so that a clip keeps them.
    void polygon(Polygon& shape, const Material& material,
                 const std::optional<std::pair<Color, Color>>& across = std::nullopt);
    /// The pixels of the area, mapped upright and clipped; nothing when it is turned.
    [[nodiscard]] std::optional<Rect> coverOf(const Rect& area, const Affine& toPixels) const;
    /// A quad, which shows only itself in the pixels that it `hides`, if any, whatever lies under it.
    void coveringQuad(const Rect& area, const Affine& toPixels, const Rect& texels, const Material& material,
                      const std::optional<Rect>& hides);
    /// In pixels, of the triangles from `firstVertex` up to `endVertex`.
    void addCover(const Rect& pixels, std::size_t firstVertex, std::size_t endVertex);
    /// Opaque materials are drawn unblended only over large areas, where that is worth a draw call.
    Batch& batchFor(const Material& material, bool unblended);
    /// Whether an opaque quad is better drawn in the blended batch before it.
    [[nodiscard]] bool joinsBlended(const Material& material, const Polygon& shape) const;

    /// Vertices drawn within the pushes of pushPlaying(), from the first to the one after the last.
    struct Playing {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    double pixelScale_ = 1;
    std::vector<Playing> playing_;
    int playingDepth_ = 0;
    std::vector<Rect> clips_{Rect{}};
    std::vector<double> textScales_{1};
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Regrouping regrouping_;
    std::vector<Cover> covers_;
    std::vector<CanvasTexture*> canvases_;
    std::vector<Texture*> sent_;
    std::vector<Hiding> hiding_;
    /// Of each batch, once findHidden() has run.
    std::vector<Shown> shownOfBatch_;
    std::vector<PixelRect> shown_;
    /// The working memory of findHidden(): the covers of the batches after one, and its areas.
    std::vector<PixelRect> covered_;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> left_;
};

}  // namespace qf
