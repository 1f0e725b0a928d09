#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Assets.h"
#include "platform/render/Canvas.h"
#include "platform/render/TextLayout.h"

namespace qf {
namespace {

constexpr std::uint8_t kFull = 255;
constexpr int kSubpixels = GlyphRequest::kSubpixels;

/// A zoom meets this many glyph sizes each time that it doubles.
constexpr double kSizesPerDoubling = 16;
/// In pixels. Larger glyphs are magnified; smaller ones are not drawn.
constexpr double kLargestGlyph = 160;
constexpr double kSmallestGlyph = 1;
/// From this size up, nobody sees that a glyph starts on a whole pixel.
constexpr double kWholePixelGlyph = 48;
/// In pixels. Smaller opaque areas are blended with the rest, and so cost no draw call of their own.
constexpr double kLeastUnblendedPixels = 128.0 * 128.0;
/// Of the view. A smaller opaque quad is blended where it would split the batch before it: blending it
/// costs less than the call.
constexpr double kLeastSplitShare = 0.5;
/// In pixels. Smaller covers hide too little to be worth looking for what lies under them.
constexpr int kLeastCoverPixels = 64 * 64;

struct Corner {
    Vec2 point;
    Vec2 texel;
};

/// With no alpha left, a premultiplied colour is simply added to what lies under it.
Color premultiplied(const Paint& paint) {
    const std::uint8_t alpha = paint.color.a;
    return paint.color * Color{alpha, alpha, alpha, paint.additive ? std::uint8_t{0} : kFull};
}

/// The colour at the share between the two, channel by channel.
Color between(Color from, Color to, double share) {
    const auto channel = [share](std::uint8_t one, std::uint8_t other) {
        return static_cast<std::uint8_t>(std::lround(one + (other - one) * std::clamp(share, 0.0, 1.0)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

DrawList::Mix pictureMix(const Paint& paint) {
    return {.picture = kFull, .gray = paint.gray ? kFull : std::uint8_t{0}};
}

/// Whether what it paints with a picture that is opaque hides all that lies under it.
bool covers(const Paint& paint) {
    return paint.color.a == kFull && !paint.additive;
}

Rect texelsOf(const TextureRegion& region) {
    const double width = region.texture->size().width;
    const double height = region.texture->size().height;
    return {region.area.x / width, region.area.y / height, region.area.width / width,
            region.area.height / height};
}

Vec2 scaleOf(const Affine& map) {
    return {std::sqrt(map.a * map.a + map.b * map.b), std::sqrt(map.c * map.c + map.d * map.d)};
}

bool upright(const Affine& map) {
    return map.b == 0 && map.c == 0 && map.a > 0 && map.d > 0;
}

/// Where a nine-slice picture is cut along one axis. Margins that do not fit shrink together.
std::array<double, 4> cuts(double start, double length, double before, double after) {
    const double fit = before + after > length ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

/// Moves the cuts onto pixel edges, which keeps a frame's hairlines sharp.
void snap(std::array<double, 4>& cuts, double scale, double shift) {
    for (double& cut : cuts) {
        cut = (std::round(cut * scale + shift) - shift) / scale;
    }
}

/// The size in pixels at which glyphs are wanted, `factor` times the size that they are drawn at. It follows
/// a zoom in steps, so that they can be reused.
double glyphPixels(double fontPixels, const Affine& toScene, double factor) {
    const Vec2 scale = scaleOf(toScene);
    const double steps = std::round(std::log2(std::max(scale.x, scale.y) * factor) * kSizesPerDoubling);
    return fontPixels * std::exp2(steps / kSizesPerDoubling);
}

/// Where a glyph's texels go, and how far into a pixel the glyph is to be rasterised for that.
struct PenPlace {
    Affine toPixels;
    int phase = 0;
};

PenPlace snappedToPixels(Vec2 pen, double glyphSize) {
    const double phases = glyphSize < kWholePixelGlyph ? kSubpixels : 1;
    const double x = std::round(pen.x * phases) / phases;
    return {{.tx = std::floor(x), .ty = std::round(pen.y)},
            static_cast<int>((x - std::floor(x)) * kSubpixels)};
}

}  // namespace

/// A quad, of which each side of the clip can cut off one corner and leave two.
struct DrawList::Polygon {
    std::array<Corner, 8> corners;
    std::size_t count = 0;

    /// Keeps the part where `depth` is not negative.
    void keep(const auto& depth) {
        Polygon kept;
        const auto add = [&kept](const Corner& corner) {
            if (kept.count < kept.corners.size()) kept.corners[kept.count++] = corner;
        };
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % count];
            const double start = depth(from.point);
            const double end = depth(to.point);
            if (start >= 0) add(from);
            if ((start < 0) == (end < 0)) continue;
            // From the same end whichever way round the edge is met, so that a polygon beside this one
            // that shares the edge cuts it at the same point to the bit.
            const bool forward = std::pair{from.point.x, from.point.y} < std::pair{to.point.x, to.point.y};
            const Corner& a = forward ? from : to;
            const Corner& b = forward ? to : from;
            const double share = (forward ? start : end) / (forward ? start - end : end - start);
            add({a.point + (b.point - a.point) * share, a.texel + (b.texel - a.texel) * share});
        }
        *this = kept;
    }

    [[nodiscard]] double area() const {
        double twice = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i].point;
            const Vec2 to = corners[(i + 1) % count].point;
            twice += from.x * to.y - to.x * from.y;
        }
        return std::abs(twice) / 2;
    }

    void clipTo(const Rect& clip) {
        if (std::all_of(corners.data(), corners.data() + count,
                        [&](const Corner& c) { return clip.contains(c.point); }))
            return;
        // Wholly to one side of it, as most pieces of a picture that the clip cuts are.
        const auto beyond = [&](const auto& side) {
            return std::all_of(corners.data(), corners.data() + count,
                               [&](const Corner& c) { return side(c.point); });
        };
        if (beyond([&](Vec2 point) { return point.x < clip.x; }) ||
            beyond([&](Vec2 point) { return point.x > clip.right(); }) ||
            beyond([&](Vec2 point) { return point.y < clip.y; }) ||
            beyond([&](Vec2 point) { return point.y > clip.top(); })) {
            count = 0;
            return;
        }
        keep([&](Vec2 point) { return point.x - clip.x; });
        keep([&](Vec2 point) { return clip.right() - point.x; });
        keep([&](Vec2 point) { return point.y - clip.y; });
        keep([&](Vec2 point) { return clip.top() - point.y; });
    }
};

std::uint8_t DrawList::usesOf(const Mix& mix) {
    return static_cast<std::uint8_t>((mix.picture != 0 ? kPictures : 0) | (mix.glyph != 0 ? kGlyphs : 0) |
                                     (mix.solid != 0 ? kSolids : 0) | (mix.gray != 0 ? kGray : 0));
}

void DrawList::reset(const Rect& screen) {
    clips_.assign(1, screen);
    textScales_.assign(1, 1);
    vertices_.clear();
    batches_.clear();
    shownOfBatch_.clear();
    shown_.clear();
    covers_.clear();
    hiding_.clear();
    canvases_.clear();
    sent_.clear();
    playing_.clear();
    playingDepth_ = 0;
}

Affine DrawList::toPixels(const Affine& toScene) const {
    return Affine{.a = pixelScale_, .d = pixelScale_} * toScene;
}

Rect DrawList::clipInPixels() const {
    const Rect& area = clip();
    return {area.x * pixelScale_, area.y * pixelScale_, area.width * pixelScale_, area.height * pixelScale_};
}

void DrawList::fill(const Rect& area, const Affine& toScene, const Paint& paint) {
    if (paint.color.a == 0 || !clip().intersects(toScene.apply(area))) return;
    const Affine map = toPixels(toScene);
    quad(area, map, {}, {.color = premultiplied(paint), .mix = {.solid = kFull}, .opaque = covers(paint)});
}

void DrawList::fade(const Rect& area, const Affine& toScene, const Paint& paint,
                    std::span<const FadeStop> stops) {
    if (paint.color.a == 0 || stops.size() < 2 || !clip().intersects(toScene.apply(area))) return;
    const Affine map = toPixels(toScene);
    const auto colorAt = [&](double opacity) {
        Paint faded = paint;
        faded.color.a = static_cast<std::uint8_t>(std::lround(paint.color.a * std::clamp(opacity, 0.0, 1.0)));
        return premultiplied(faded);
    };
    for (std::size_t index = 1; index < stops.size(); ++index) {
        const FadeStop& from = stops[index - 1];
        const FadeStop& to = stops[index];
        if (!(to.at > from.at)) continue;
        const Rect part =
            Rect::fromEdges(area.x + area.width * from.at, area.y, area.x + area.width * to.at, area.top());
        // The texels' x runs from 0 at the part's left to 1 at its right: how far across it a corner lies.
        Polygon shape{{{{map.apply(Vec2{part.x, part.y}), {0, 0}},
                        {map.apply(Vec2{part.right(), part.y}), {1, 0}},
                        {map.apply(Vec2{part.right(), part.top()}), {1, 0}},
                        {map.apply(Vec2{part.x, part.top()}), {0, 0}}}},
                      4};
        polygon(shape, {.mix = {.solid = kFull}}, std::pair{colorAt(from.opacity), colorAt(to.opacity)});
    }
}

void DrawList::picture(const Picture& picture, const Rect& area, const Affine& toScene, const Paint& paint) {
    if (picture.empty() || area.empty() || paint.color.a == 0 || !clip().intersects(toScene.apply(area)))
        return;
    const Affine map = toPixels(toScene);
    if (picture.sliced()) return nineSlice(picture, area, map, paint);

    const Vec2 scale = scaleOf(map);
    const double pixelsPerUnit =
        std::max(scale.x * area.width / picture.size().width, scale.y * area.height / picture.size().height);
    pieces(picture, pixelsPerUnit, area, map, paint);
}

void DrawList::pieces(const Picture& picture, double pixelsPerUnit, const Rect& area, const Affine& toPixels,
                      const Paint& paint) {
    // What may show of the area, in shares of it from its top left.
    const Rect shown = toPixels.inverted().apply(clipInPixels()).intersected(area);
    const Rect inView{(shown.x - area.x) / area.width, (area.top() - shown.top()) / area.height,
                      shown.width / area.width, shown.height / area.height};
    const auto [region, pixels, held, tiles, shape] = picture.texels(pixelsPerUnit, inView);
    if (!shape || shape->blank || (!region.texture && tiles.empty())) return;
    Material material{region.texture, premultiplied(paint), pictureMix(paint),
                      shape->opaque && covers(paint)};
    if (held.empty() && tiles.empty()) {
        const PixelRect& rows = shape->opaqueRows;
        const double across = area.width / pixels.width;
        const double down = area.height / pixels.height;
        const auto hides =
            material.opaque || rows.empty() || !covers(paint)
                ? std::nullopt
                : coverOf({area.x + rows.x * across, area.top() - (rows.y + rows.height) * down,
                           rows.width * across, rows.height * down},
                          toPixels);
        return coveringQuad(area, toPixels, texelsOf(region), material, hides);
    }

    // Pieces count from the picture's top left, and the area from its bottom left. Each corner is found from
    // its pixel alone, so that pieces that meet put the corners that they share in the same place to the bit.
    const double width = pixels.width;
    const double height = pixels.height;
    const auto corner = [&](const StoredPiece& piece, int x, int y) {
        const double textureWidth = material.texture->size().width;
        const double textureHeight = material.texture->size().height;
        return Corner{
            toPixels.apply(Vec2{area.x + area.width * (x / width), area.top() - area.height * (y / height)}),
            {(piece.x + x - piece.picture.x) / textureWidth,
             (piece.y + y - piece.picture.y) / textureHeight}};
    };
    const auto rectangle = [&](const StoredPiece& piece) {
        const PixelRect& shown = piece.picture;
        const int top = shown.y;
        const int bottom = shown.y + shown.height;
        Polygon corners{{corner(piece, shown.x, bottom), corner(piece, shown.x + shown.width, bottom),
                         corner(piece, shown.x + shown.width, top), corner(piece, shown.x, top)},
                        4};
        polygon(corners, material);
    };
    // Tiles lie in a grid, so each shares whole edges with its neighbours, turned or not.
    for (const PictureTile& tile : tiles) {
        material.texture = tile.texture.get();
        if (material.texture) rectangle({.picture = tile.picture, .x = tile.x, .y = tile.y});
    }
    // Bands, listed from the top down, touch those above and below. Drawn upright, the edges that they share
    // lie along a row of pixels, which the rasteriser gives to one of them. Turned, where a neighbour's
    // corner lies on a piece's edge, the piece's triangles meet there too: they then share whole edges with
    // the neighbour's, and the rasteriser draws each pixel along them once.
    const bool turned = !upright(toPixels);
    const auto edgeOf = [](const PixelRect& piece, const PixelRect* neighbour) {
        std::array<int, 4> xs{piece.x};
        std::size_t count = 1;
        if (neighbour) {
            for (const int x : {neighbour->x, neighbour->x + neighbour->width}) {
                if (x > piece.x && x < piece.x + piece.width) xs[count++] = x;
            }
        }
        xs[count++] = piece.x + piece.width;
        return std::pair{xs, count};
    };
    for (std::size_t index = 0; index < held.size(); ++index) {
        const StoredPiece& piece = held[index];
        const PixelRect& shown = piece.picture;
        const int top = shown.y;
        const int bottom = shown.y + shown.height;
        if (!turned) {
            rectangle(piece);
            continue;
        }
        const PixelRect* above = index > 0 ? &held[index - 1].picture : nullptr;
        const PixelRect* below = index + 1 < held.size() ? &held[index + 1].picture : nullptr;
        const auto [tops, topCount] =
            edgeOf(shown, above && above->y + above->height == top ? above : nullptr);
        const auto [bottoms, bottomCount] = edgeOf(shown, below && below->y == bottom ? below : nullptr);
        // A strip of triangles along the two edges, each with two corners on one of them.
        std::size_t upper = 0;
        std::size_t lower = 0;
        while (upper + 1 < topCount || lower + 1 < bottomCount) {
            const bool alongTop =
                lower + 1 == bottomCount || (upper + 1 < topCount && tops[upper + 1] <= bottoms[lower + 1]);
            Polygon triangle{
                {corner(piece, tops[upper], top), corner(piece, bottoms[lower], bottom),
                 alongTop ? corner(piece, tops[upper + 1], top) : corner(piece, bottoms[lower + 1], bottom)},
                3};
            (alongTop ? upper : lower) += 1;
            polygon(triangle, material);
        }
    }
}

void DrawList::nineSlice(const Picture& picture, const Rect& area, const Affine& toPixels,
                         const Paint& paint) {
    const Vec2 scale = scaleOf(toPixels);
    const TextureRegion region = picture.region(std::max(scale.x, scale.y));
    const PictureShape& shape = picture.shape(std::max(scale.x, scale.y));
    if (!region.texture || shape.blank) return;
    const Material material{region.texture, premultiplied(paint), pictureMix(paint),
                            shape.opaque && covers(paint)};
    const Insets& insets = picture.insets();
    auto xs = cuts(area.x, area.width, insets.left, insets.right);
    auto ys = cuts(area.y, area.height, insets.bottom, insets.top);
    if (upright(toPixels)) {
        snap(xs, toPixels.a, toPixels.tx);
        snap(ys, toPixels.d, toPixels.ty);
    }

    const Rect texels = texelsOf(region);
    const Vec2 unit{texels.width / picture.size().width, texels.height / picture.size().height};
    const auto us = cuts(texels.x, texels.width, insets.left * unit.x, insets.right * unit.x);
    const auto vs = cuts(texels.y, texels.height, insets.top * unit.y, insets.bottom * unit.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice = Rect::fromEdges(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // A panel's middle is most of it, and often opaque where its rim is not.
            const bool hides = row == 1 && column == 1 && shape.opaqueMiddle && covers(paint);
            coveringQuad(slice, toPixels,
                         Rect::fromEdges(us[column], vs[2 - row], us[column + 1], vs[3 - row]), material,
                         hides ? coverOf(slice, toPixels) : std::nullopt);
        }
    }
}

void DrawList::text(const TextLayout& layout, Vec2 origin, const Affine& toScene, Color color,
                    const Outline& outline) {
    const Affine placed = toScene * Affine{.tx = origin.x, .ty = origin.y};
    if (color.a == 0 || !clip().intersects(placed.apply(Rect::of(layout.size())))) return;
    if (outline.width > 0) glyphs(layout, placed, outline.color, outline.width);
    glyphs(layout, placed, color, 0);
}

void DrawList::glyphs(const TextLayout& layout, const Affine& toScene, Color color, double outline) {
    const TextFormat& format = layout.format();
    const double wanted = glyphPixels(format.size * pixelScale_, toScene, textScale());
    if (!(wanted >= kSmallestGlyph)) return;
    const double pixels = std::min(wanted, kLargestGlyph);
    const double unitsPerTexel = format.size / pixels;
    GlyphRequest request{.size = static_cast<int>(std::lround(pixels * kSubpixels)),
                         .outline = static_cast<int>(std::ceil(outline / unitsPerTexel * kSubpixels))};

    // Upright glyphs are copied texel for pixel; turned, squeezed, huge and scaling ones are mapped like
    // pictures.
    const Affine map = toPixels(toScene);
    const bool crisp = upright(map) && map.a == map.d && wanted == pixels && textScale() == 1;
    Material material{.color = premultiplied({color}), .mix = {.glyph = kFull}};

    for (std::size_t index = 0; index < layout.lines().size(); ++index) {
        const TextLayout::Line& line = layout.lines()[index];
        const double baseline = layout.baseline(index);
        if (!clip().intersects(
                toScene.apply(Rect{line.x, baseline - format.size, line.width, 3 * format.size})))
            continue;

        for (const TextLayout::Glyph& each : layout.glyphs(line)) {
            if (each.code <= ' ') continue;
            const Vec2 pen{line.x + each.x + each.inset, baseline};
            const auto [toPen, phase] =
                crisp ? snappedToPixels(map.apply(pen), pixels)
                      : PenPlace{map *
                                 Affine{.a = unitsPerTexel, .d = unitsPerTexel, .tx = pen.x, .ty = pen.y}};
            request.code = each.code;
            request.phase = phase;
            const auto& [region, left, top] = l_assets->glyphs().glyph(*format.font, request);
            if (!region.texture) continue;
            material.texture = region.texture;
            quad(Rect::fromEdges(left, top - region.area.height, left + region.area.width, top), toPen,
                 texelsOf(region), material);
        }
    }
}

void DrawList::canvas(CanvasTexture& canvas, PixelRect at, std::span<const PixelRect> opaque) {
    canvases_.push_back(&canvas);
    const PixelSize size = canvas.size();
    const auto piece = [&](const PixelRect& part, bool covering) {
        const double left = part.x;
        const double bottom = part.y;
        const double right = part.x + part.width;
        const double top = part.y + part.height;
        // The canvas was drawn from its bottom row up, so its texels count from the bottom.
        const auto corner = [&](double x, double y) {
            return Corner{{x + at.x, y + at.y}, {x / size.width, y / size.height}};
        };
        Polygon shape{{corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)},
                      4};
        polygon(shape, {.texture = &canvas,
                        .color = Color::rgb(0xffffff),
                        .mix = {.picture = kFull},
                        .opaque = covering});
    };
    const PixelRect whole{0, 0, size.width, size.height};
    // Where its list drew nothing, it holds nothing to show.
    std::vector<PixelRect> rest{canvas.occupied().begin(), canvas.occupied().end()};
    for (const PixelRect& hidden : opaque)
        rest = without(rest, hidden);
    for (const PixelRect& hidden : opaque)
        piece(intersected(hidden, whole), true);
    for (const PixelRect& part : rest)
        piece(part, false);
}

void DrawList::overlay(const DrawList& other, PixelRect at) {
    constexpr std::size_t kCorners = 3;
    for (const Batch& batch : other.batches_) {
        for (std::size_t first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount;
             first += kCorners) {
            const Vertex* corners = &other.vertices_[first];
            const auto corner = [&](const Vertex& vertex) {
                return Corner{{vertex.x + static_cast<double>(at.x), vertex.y + static_cast<double>(at.y)},
                              {vertex.u, vertex.v}};
            };
            Polygon shape{{corner(corners[0]), corner(corners[1]), corner(corners[2])}, kCorners};
            const Mix& mix = corners->mix;
            Texture* texture = mix.glyph == kFull ? batch.glyphs
                               : mix.picture != 0 ? batch.pictures
                                                  : nullptr;
            polygon(shape, {.texture = texture, .color = corners->color, .mix = mix});
        }
    }
}

std::vector<PixelRect> DrawList::coveredPixels() const {
    std::vector<PixelRect> covered;
    covered.reserve(covers_.size());
    for (const Cover& cover : covers_)
        covered.push_back(cover.pixels);
    return covered;
}

void DrawList::quad(const Rect& area, const Affine& toPixels, const Rect& texels, const Material& material) {
    if (area.empty()) return;
    Polygon shape{{{{toPixels.apply(Vec2{area.x, area.y}), {texels.x, texels.top()}},
                    {toPixels.apply(Vec2{area.right(), area.y}), {texels.right(), texels.top()}},
                    {toPixels.apply(Vec2{area.right(), area.top()}), {texels.right(), texels.y}},
                    {toPixels.apply(Vec2{area.x, area.top()}), {texels.x, texels.y}}}},
                  4};
    polygon(shape, material);
}

void DrawList::polygon(Polygon& shape, const Material& material,
                       const std::optional<std::pair<Color, Color>>& across) {
    shape.clipTo(clipInPixels());
    if (shape.count < 3) return;

    const double area = shape.area();
    const bool large = material.opaque && area >= kLeastUnblendedPixels;
    const bool unblended = large && !joinsBlended(material, shape);
    if (large && shape.count == 4) {
        // Opaque, an upright quad leaves nothing of what lies under it, blended or not.
        const auto [left, right] = std::minmax({shape.corners[0].point.x, shape.corners[2].point.x});
        const auto [bottom, top] = std::minmax({shape.corners[0].point.y, shape.corners[2].point.y});
        if (std::abs((right - left) * (top - bottom) - area) < 1e-6 * area)
            addCover(Rect::fromEdges(left, bottom, right, top), vertices_.size(), vertices_.size() + 6);
    }
    Batch& batch = batchFor(material, unblended);
    for (std::size_t last = 2; last < shape.count; ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
            const auto& [point, texel] = shape.corners[index];
            if (across) {
                vertices_.push_back({static_cast<float>(point.x), static_cast<float>(point.y), 0, 0,
                                     between(across->first, across->second, texel.x), material.mix});
                continue;
            }
            vertices_.push_back({static_cast<float>(point.x), static_cast<float>(point.y),
                                 static_cast<float>(texel.x), static_cast<float>(texel.y), material.color,
                                 material.mix});
        }
    }
    batch.vertexCount = vertices_.size() - batch.firstVertex;
}

std::optional<Rect> DrawList::coverOf(const Rect& area, const Affine& toPixels) const {
    if (!upright(toPixels)) return {};
    const Vec2 bottomLeft = toPixels.apply(Vec2{area.x, area.y});
    const Vec2 topRight = toPixels.apply(Vec2{area.right(), area.top()});
    return Rect::fromEdges(bottomLeft.x, bottomLeft.y, topRight.x, topRight.y).intersected(clipInPixels());
}

void DrawList::coveringQuad(const Rect& area, const Affine& toPixels, const Rect& texels,
                            const Material& material, const std::optional<Rect>& hides) {
    const std::size_t first = vertices_.size();
    quad(area, toPixels, texels, material);
    if (hides) addCover(*hides, first, vertices_.size());
}

void DrawList::addCover(const Rect& pixels, std::size_t firstVertex, std::size_t endVertex) {
    // The pixels whose centres lie inside, and not on an edge, which a renderer may leave out. It snaps
    // corners to a grid finer than a pixel, so a centre nearer an edge than this may fall on either side.
    constexpr double kMargin = 1.0 / 64;
    const auto first = [](double edge) { return static_cast<int>(std::floor(edge + kMargin - 0.5)) + 1; };
    const auto last = [](double edge) { return static_cast<int>(std::ceil(edge - kMargin - 0.5)) - 1; };
    const PixelRect covered{first(pixels.x), first(pixels.y), last(pixels.right()) - first(pixels.x) + 1,
                            last(pixels.top()) - first(pixels.y) + 1};
    if (endVertex == firstVertex || covered.width * covered.height < kLeastCoverPixels) return;
    covers_.push_back({covered, static_cast<std::uint32_t>(firstVertex / 3),
                       static_cast<std::uint32_t>((endVertex - firstVertex) / 3)});
}

double DrawList::viewPixels() const {
    const Rect& view = clips_.front();
    return view.width * view.height * pixelScale_ * pixelScale_;
}

bool DrawList::joinsBlended(const Material& material, const Polygon& shape) const {
    // Blended, an opaque quad shows the same pixels; unblended, one that the batch before could take
    // would cost two draw calls, its own and the one that resumes the batch after it. Over that batch's
    // own triangles it would fill what it hides, which no cover spares within a batch.
    if (batches_.empty() || shape.area() >= viewPixels() * kLeastSplitShare) return false;
    const Batch& last = batches_.back();
    const auto slot = material.mix.glyph == kFull ? &Batch::glyphs : &Batch::pictures;
    if (!last.blended || (material.texture && last.*slot && last.*slot != material.texture)) return false;
    float left = shape.corners[0].point.x;
    float right = left;
    float bottom = shape.corners[0].point.y;
    float top = bottom;
    for (std::size_t corner = 1; corner < shape.count; ++corner) {
        const Vec2 point = shape.corners[corner].point;
        left = std::min(left, static_cast<float>(point.x));
        right = std::max(right, static_cast<float>(point.x));
        bottom = std::min(bottom, static_cast<float>(point.y));
        top = std::max(top, static_cast<float>(point.y));
    }
    constexpr std::ptrdiff_t kCornersEach = 3;
    const auto under = vertices_.begin() + static_cast<std::ptrdiff_t>(last.firstVertex);
    for (auto triangle = under; triangle < vertices_.end(); triangle += kCornersEach) {
        const auto [lowX, highX] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
        const auto [lowY, highY] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
        if (lowX < right && highX > left && lowY < top && highY > bottom) return false;
    }
    return true;
}

DrawList::Batch& DrawList::batchFor(const Material& material, bool unblended) {
    const auto slot = material.mix.glyph == kFull ? &Batch::glyphs : &Batch::pictures;
    const bool blended = !unblended;
    const auto accepts = [&](const Batch& batch) {
        return batch.blended == blended &&
               (!material.texture || !(batch.*slot) || batch.*slot == material.texture);
    };
    if (batches_.empty() || !accepts(batches_.back()))
        batches_.push_back({.firstVertex = vertices_.size(), .blended = blended});
    Batch& batch = batches_.back();
    if (material.texture) batch.*slot = material.texture;
    batch.uses |= usesOf(material.mix);
    return batch;
}

}  // namespace qf
