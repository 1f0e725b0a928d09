#include "platform/render/Damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace qf {
namespace {

constexpr std::size_t kCorners = 3;
/// A region costs the renderer a draw call for each batch in it, so regions are joined down to this many...
constexpr std::size_t kMostRegions = 16;
/// ...and further while joining two adds fewer pixels than this, which cost less to fill than a region's
/// draw calls.
constexpr int kRegionPixels = 32 * 32;
constexpr std::uint64_t kOffset = 0xcbf29ce484222325;
constexpr std::uint64_t kPrime = 0x100000001b3;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash ^= word;
    hash *= kPrime;
    return hash ^ (hash >> 29);
}

/// Of the vertices' bytes, their textures and their blending.
std::uint64_t hashOf(const DrawList::Vertex* corners, std::uint64_t material) {
    std::uint64_t hash = mixed(kOffset, material);
    std::array<std::uint64_t, kCorners * sizeof(DrawList::Vertex) / sizeof(std::uint64_t)> words{};
    static_assert(sizeof(words) == kCorners * sizeof(DrawList::Vertex));
    std::memcpy(words.data(), corners, sizeof(words));
    for (const std::uint64_t word : words) {
        hash = mixed(hash, word);
    }
    return hash;
}

int areaOf(const PixelRect& rect) {
    return rect.width * rect.height;
}

bool overlap(const PixelRect& one, const PixelRect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

/// Joins the two regions that the fewest pixels lie between, until few are left and each join costs more
/// than a region. Joined regions that come to overlap others take them in too, so none is drawn twice.
void join(std::vector<PixelRect>& regions) {
    while (regions.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        int added = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                const int cost =
                    areaOf(united(regions[i], regions[j])) - areaOf(regions[i]) - areaOf(regions[j]);
                if (cost < added) {
                    added = cost;
                    first = i;
                    second = j;
                }
            }
        }
        if (regions.size() <= kMostRegions && added > kRegionPixels) return;
        regions[first] = united(regions[first], regions[second]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
        for (std::size_t other = 0; other < regions.size();) {
            if (other != first && overlap(regions[first], regions[other])) {
                regions[first] = united(regions[first], regions[other]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(other));
                if (other < first) --first;
                other = 0;
            } else {
                ++other;
            }
        }
    }
}

/// A page that holds more or fewer rows scales its texels otherwise, which moves no vertex but may change
/// a pixel by 1.
std::uint64_t heldOf(const Texture* texture) {
    if (!texture) return 0;
    return static_cast<std::uint64_t>(texture->held().width) << 32 |
           static_cast<std::uint32_t>(texture->held().height);
}

/// The tile of a pixel coordinate. A triangle touches only pixels whose centres it covers, and those lie
/// between the tiles of its extremes.
int tileOf(float coordinate, int tiles) {
    const int tile = static_cast<int>(std::floor(coordinate)) / Damage::kTile;
    return std::clamp(tile, 0, tiles - 1);
}

/// How far the triangle reaches to the left and right between two heights: a thin or turned one crosses
/// only some of the tiles of its box. A little wider than exact, so that rounding never leaves out a pixel
/// that it touches.
std::pair<float, float> acrossBand(const DrawList::Vertex* corners, double low, double high) {
    constexpr double kSlack = 1.0 / 64;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    const auto reach = [&](double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t one = 0; one < kCorners; ++one) {
        const DrawList::Vertex& from = corners[one];
        const DrawList::Vertex& to = corners[(one + 1) % kCorners];
        if (from.y >= low && from.y <= high) reach(from.x);
        const auto [lower, upper] = std::minmax(from.y, to.y);
        for (const double height : {low, high}) {
            if (lower < height && height < upper)
                reach(from.x + (to.x - from.x) * ((height - from.y) / (double{to.y} - from.y)));
        }
    }
    // Only when the band misses the triangle, which the rows chosen never do but by rounding.
    if (left > right) {
        const auto [leftmost, rightmost] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
        return {leftmost, rightmost};
    }
    return {static_cast<float>(left - kSlack), static_cast<float>(right + kSlack)};
}

}  // namespace

std::span<const PixelRect> Damage::compare(const DrawList& frame, PixelSize viewport) {
    if (viewport != viewport_) forget();
    viewport_ = viewport;
    columns_ = (viewport.width + kTile - 1) / kTile;
    rows_ = (viewport.height + kTile - 1) / kTile;
    if (repeatsLast(frame) && !fingerprints_.empty()) {
        // The fingerprints would be the same: nothing changed, and a frame that changes nothing is not
        // shown, so the buffers keep their ages.
        regions_.clear();
        changedShare_ = 0;
        return regions_;
    }
    last_.swap(fingerprints_);
    fingerprint(frame);
    const std::size_t tiles = collectRegions(last_, regions_);
    changedShare_ =
        fingerprints_.empty() ? 0 : static_cast<double>(tiles) / static_cast<double>(fingerprints_.size());
    // A frame that changes nothing is not shown, so the buffers keep their ages.
    if (!regions_.empty() && !last_.empty()) {
        std::vector<std::uint64_t> oldest;
        if (shown_.size() == static_cast<std::size_t>(kOldestAge)) {
            oldest = std::move(shown_.back());
            shown_.pop_back();
        }
        oldest.assign(last_.begin(), last_.end());
        shown_.insert(shown_.begin(), std::move(oldest));
    }
    if (last_.empty()) shown_.clear();
    return regions_;
}

std::span<const PixelRect> Damage::regionsSince(int age) {
    if (age == 1) return regions_;
    if (age < 1 || static_cast<std::size_t>(age) > shown_.size()) {
        sinceRegions_.assign(1, PixelRect{0, 0, viewport_.width, viewport_.height});
        return sinceRegions_;
    }
    collectRegions(shown_[static_cast<std::size_t>(age - 1)], sinceRegions_);
    return sinceRegions_;
}

double Damage::regionShare() const {
    double covered = 0;
    for (const PixelRect& region : regions_) {
        covered += areaOf(region);
    }
    const double whole = static_cast<double>(viewport_.width) * viewport_.height;
    return whole > 0 ? covered / whole : 0;
}

std::uint64_t Damage::idOf(Texture* texture) {
    if (!texture) return 0;
    std::erase_if(textures_, [](const Seen& seen) { return !seen.texture; });
    const auto known =
        std::ranges::find(textures_, texture, [](const Seen& seen) { return seen.texture.get(); });
    if (known != textures_.end()) return known->id;
    return textures_.emplace_back(Seen{texture, nextId_++}).id;
}

std::optional<Damage::Cover> Damage::coverOf(const DrawList::Vertex* corners) const {
    // DrawList makes a quad of the triangles (a, b, c) and (a, c, d).
    const DrawList::Vertex& a = corners[0];
    const DrawList::Vertex& b = corners[1];
    const DrawList::Vertex& c = corners[2];
    const DrawList::Vertex& d = corners[5];
    if (!(corners[3].x == a.x && corners[3].y == a.y && corners[4].x == c.x && corners[4].y == c.y))
        return {};
    const bool across = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool along = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!across && !along) return {};
    const auto [left, right] = std::minmax(a.x, c.x);
    const auto [bottom, top] = std::minmax(a.y, c.y);
    // The tiles all of whose pixel centres lie inside, not on an edge, which a renderer may leave out.
    const auto first = [](float edge) {
        const int pixel = static_cast<int>(std::floor(edge - 0.5F)) + 1;
        return std::max(0, (pixel + kTile - 1) / kTile);
    };
    const auto last = [](float edge, int pixels, int tiles) {
        if (edge > static_cast<float>(pixels) - 0.5F) return tiles - 1;
        const int after = static_cast<int>(std::ceil(edge - 0.5F));
        return after < kTile ? -1 : after / kTile - 1;
    };
    return Cover{first(left), first(bottom), last(right, viewport_.width, columns_),
                 last(top, viewport_.height, rows_)};
}

bool Damage::repeatsLast(const DrawList& frame) {
    drawn_.clear();
    for (const DrawList::Batch& batch : frame.batches()) {
        drawn_.push_back(
            {batch.firstVertex, batch.vertexCount,
             mixed(mixed(mixed(idOf(batch.pictures), idOf(batch.glyphs)), batch.blended ? 1 : 2),
                   mixed(heldOf(batch.pictures), batch.pictures ? batch.pictures->version() : 0))});
    }
    const std::span<const DrawList::Vertex> vertices = frame.vertices();
    const std::span<const DrawList::Hiding> hiding = frame.hiding();
    const bool same = drawn_ == lastDrawn_ && vertices.size() == lastVertices_.size() &&
                      (vertices.empty() ||
                       std::memcmp(vertices.data(), lastVertices_.data(), vertices.size_bytes()) == 0) &&
                      std::ranges::equal(hiding, lastHiding_);
    if (same) return true;
    lastDrawn_.swap(drawn_);
    lastVertices_.assign(vertices.begin(), vertices.end());
    lastHiding_.assign(hiding.begin(), hiding.end());
    return false;
}

void Damage::fingerprint(const DrawList& frame) {
    fingerprints_.assign(static_cast<std::size_t>(columns_ * rows_), kOffset);
    if (columns_ == 0 || rows_ == 0) return;
    const auto forget = [&](int firstColumn, int firstRow, int lastColumn, int lastRow) {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                fingerprints_[static_cast<std::size_t>(row * columns_ + column)] = kOffset;
            }
        }
    };
    // The whole tiles of the pixels, within the viewport: a tile that reaches past it needs only its part.
    const auto forgetUnder = [&](const PixelRect& pixels) {
        const auto last = [&](int end, int extent, int tiles) {
            return end >= extent ? tiles - 1 : end / kTile - 1;
        };
        forget((std::max(pixels.x, 0) + kTile - 1) / kTile, (std::max(pixels.y, 0) + kTile - 1) / kTile,
               last(pixels.x + pixels.width, viewport_.width, columns_),
               last(pixels.y + pixels.height, viewport_.height, rows_));
    };
    const std::span<const DrawList::Hiding> hiding = frame.hiding();
    auto hider = hiding.begin();
    for (std::size_t index = 0; index < frame.batches().size(); ++index) {
        const DrawList::Batch& batch = frame.batches()[index];
        // What an opaque quad drawn blended hides: none of it shows, so the tile starts again from the
        // batch of the quad, which holds what is drawn with it.
        for (; hider != hiding.end() && hider->batch == index; ++hider)
            forgetUnder(hider->pixels);
        // As repeatsLast() has just found it.
        const std::uint64_t material = lastDrawn_[index].material;
        const std::size_t end = batch.firstVertex + batch.vertexCount;
        for (std::size_t first = batch.firstVertex; first < end; first += kCorners) {
            const DrawList::Vertex* corners = &frame.vertices()[first];
            // What an unblended quad covers in whole tiles is all that shows there, whatever lies under it.
            if (!batch.blended && first + 2 * kCorners <= end) {
                if (const auto cover = coverOf(corners))
                    forget(cover->firstColumn, cover->firstRow, cover->lastColumn, cover->lastRow);
            }
            const std::uint64_t hash = hashOf(corners, material);
            const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
            const auto [leftmost, rightmost] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
            const int firstRow = tileOf(bottom, rows_);
            const int lastRow = tileOf(top, rows_);
            // Most triangles, a glyph's or a star's, lie within one row or one column of tiles: their box
            // is what they cross.
            if (firstRow == lastRow || tileOf(leftmost, columns_) == tileOf(rightmost, columns_)) {
                const int lastColumn = tileOf(rightmost, columns_);
                for (int row = firstRow; row <= lastRow; ++row) {
                    for (int column = tileOf(leftmost, columns_); column <= lastColumn; ++column) {
                        std::uint64_t& tile =
                            fingerprints_[static_cast<std::size_t>(row * columns_ + column)];
                        tile = mixed(tile, hash);
                    }
                }
                continue;
            }
            for (int row = firstRow; row <= lastRow; ++row) {
                // The row's band reaches past the viewport where it is the first or the last, as its
                // tiles then stand for all that lies beyond.
                const double low = row == 0 ? -std::numeric_limits<double>::infinity() : row * kTile;
                const double high =
                    row == rows_ - 1 ? std::numeric_limits<double>::infinity() : (row + 1) * kTile;
                const auto [left, right] = acrossBand(corners, low, high);
                const int lastColumn = tileOf(right, columns_);
                for (int column = tileOf(left, columns_); column <= lastColumn; ++column) {
                    std::uint64_t& tile = fingerprints_[static_cast<std::size_t>(row * columns_ + column)];
                    tile = mixed(tile, hash);
                }
            }
        }
    }
}

std::span<const PixelRect> Damage::occupied() {
    blank_.assign(fingerprints_.size(), kOffset);
    collectRegions(blank_, occupied_);
    return occupied_;
}

std::size_t Damage::collectRegions(const std::vector<std::uint64_t>& last, std::vector<PixelRect>& regions) {
    regions.clear();
    const bool known = last.size() == fingerprints_.size();
    const auto changed = [&](int column, int row) {
        const auto index = static_cast<std::size_t>(row * columns_ + column);
        return !known || last[index] != fingerprints_[index];
    };
    // Runs of changed tiles along each row, each joined to a run of the same extent in the row below.
    std::size_t tiles = 0;
    std::vector<std::size_t>& below = belowRuns_;
    std::vector<std::size_t>& here = hereRuns_;
    below.clear();
    for (int row = 0; row < rows_; ++row) {
        here.clear();
        const int bottom = row * kTile;
        const int height = std::min(kTile, viewport_.height - bottom);
        for (int column = 0; column < columns_;) {
            if (!changed(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && changed(column, row)) {
                ++column;
            }
            tiles += static_cast<std::size_t>(column - first);
            const int left = first * kTile;
            const int width = std::min(column * kTile, viewport_.width) - left;
            const auto joined = std::ranges::find_if(below, [&](std::size_t index) {
                return regions[index].x == left && regions[index].width == width;
            });
            if (joined != below.end()) {
                regions[*joined].height += height;
                here.push_back(*joined);
            } else {
                here.push_back(regions.size());
                regions.push_back({left, bottom, width, height});
            }
        }
        below.swap(here);
    }
    join(regions);
    return tiles;
}

}  // namespace qf
