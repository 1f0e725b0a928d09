#include <algorithm>

#include "platform/render/Picture.h"

namespace qf {
namespace {

/// In pixels. Smaller cells cut closer, at the price of more quads.
constexpr int kCell = 4;
/// Pictures of fewer pixels are always drawn whole.
constexpr int kLeastPixels = 64 * 64;
/// A picture is cut only when its pieces cover at most this share of it.
constexpr double kMostShownShare = 0.5;
/// More would cost more to draw than the empty pixels that they save.
constexpr std::size_t kMostPieces = 1024;
constexpr std::uint8_t kOpaque = 255;
/// In pixels. Lower bands follow a shape closer, at the price of more quads.
constexpr int kBandRows = 16;
/// A picture is held as bands only where they save this share of the box around what shows.
constexpr double kLeastBandSaving = 1.0 / 16;

struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> shown;

    void mark(int firstColumn, int lastColumn, int row) {
        const auto start = shown.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        std::fill(start + firstColumn, start + lastColumn + 1, std::uint8_t{1});
    }
    void clear(int column, int row) { shown[static_cast<std::size_t>(row * columns + column)] = 0; }
    [[nodiscard]] bool at(int column, int row) const {
        return shown[static_cast<std::size_t>(row * columns + column)] != 0;
    }
};

/// What shows of a picture, found in one pass over its pixels.
struct Shown {
    /// Of each row, the columns from the first to past the last pixel that shows.
    std::vector<std::pair<int, int>> rows;
    /// A cell shows when any pixel within one pixel of it does, since filtering reaches that far.
    Grid cells;
};

Shown shownOf(const Bitmap& bitmap) {
    Shown shown{
        .rows = std::vector<std::pair<int, int>>(static_cast<std::size_t>(bitmap.height), {bitmap.width, 0}),
        .cells = {(bitmap.width + kCell - 1) / kCell, (bitmap.height + kCell - 1) / kCell}};
    Grid& grid = shown.cells;
    grid.shown.assign(static_cast<std::size_t>(grid.columns * grid.rows), 0);
    const auto cellOf = [](int pixel, int count) { return std::clamp(pixel, 0, count * kCell - 1) / kCell; };
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* alpha = bitmap.at(0, y) + 3;
        const auto showsAt = [alpha](int x) { return alpha[std::ptrdiff_t{x} * Bitmap::kRgba] != 0; };
        auto& [left, right] = shown.rows[static_cast<std::size_t>(y)];
        const int above = cellOf(y - 1, grid.rows);
        const int below = cellOf(y + 1, grid.rows);
        for (int x = 0; x < bitmap.width; ++x) {
            if (!showsAt(x)) continue;
            // A run of pixels that show makes the cells from the one left of its first pixel to the one
            // right of its last show, in the rows of cells above and below.
            const int first = x;
            while (x < bitmap.width && showsAt(x))
                ++x;
            left = std::min(left, first);
            right = x;
            const int firstCell = cellOf(first - 1, grid.columns);
            const int lastCell = cellOf(x, grid.columns);
            grid.mark(firstCell, lastCell, above);
            if (below != above) grid.mark(firstCell, lastCell, below);
        }
    }
    return shown;
}

/// In cells, with exclusive right and top edges.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Overlapping, or sharing as much as a corner.
    [[nodiscard]] bool meets(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    void take(const Box& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

/// Boxes around the shown cells that do not even touch one another. Pieces that touched would meet along
/// an edge that each computes on its own, and a turned picture could then lose a pixel there or draw it
/// twice: DrawList::pieces shares such edges whole only between bands listed one under the other.
std::vector<Box> boxesOf(Grid grid) {
    std::vector<Box> boxes;
    std::vector<std::pair<int, int>> reached;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (!grid.at(column, row)) continue;
            // The cells that touch this one, and those that touch them, are taken out of the grid as one box.
            Box& box = boxes.emplace_back(Box{column, row, column + 1, row + 1});
            grid.clear(column, row);
            reached.assign(1, {column, row});
            while (!reached.empty()) {
                const auto [x, y] = reached.back();
                reached.pop_back();
                box.take({x, y, x + 1, y + 1});
                for (int near = std::max(y - 1, 0); near <= std::min(y + 1, grid.rows - 1); ++near) {
                    for (int across = std::max(x - 1, 0); across <= std::min(x + 1, grid.columns - 1);
                         ++across) {
                        if (!grid.at(across, near)) continue;
                        grid.clear(across, near);
                        reached.emplace_back(across, near);
                    }
                }
            }
        }
    }
    if (boxes.size() > kMostPieces) return {};
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (boxes[i].meets(boxes[j])) {
                    boxes[i].take(boxes[j]);
                    boxes[j] = boxes.back();
                    boxes.pop_back();
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return boxes;
}

/// The boxes of boxesOf() in pixels, where they cover at most kMostShownShare of the picture.
std::vector<PixelRect> cutOf(const Bitmap& bitmap, const Grid& grid) {
    const auto cells = static_cast<double>(grid.columns * grid.rows);
    if (static_cast<double>(std::ranges::count(grid.shown, 1)) > kMostShownShare * cells) return {};
    const std::vector<Box> boxes = boxesOf(grid);
    double shown = 0;
    for (const Box& box : boxes) {
        shown += (box.right - box.left) * (box.bottom - box.top);
    }
    if (shown > kMostShownShare * cells) return {};
    std::vector<PixelRect> pieces;
    for (const Box& box : boxes) {
        const int left = box.left * kCell;
        const int top = box.top * kCell;
        pieces.push_back({left, top, std::min(box.right * kCell, bitmap.width) - left,
                          std::min(box.bottom * kCell, bitmap.height) - top});
    }
    return pieces;
}

/// The texels that pieces take with their rims.
double heldArea(const std::vector<PixelRect>& pieces) {
    double area = 0;
    for (const PixelRect& piece : pieces) {
        area += static_cast<double>(piece.width + 2 * kPieceRim) * (piece.height + 2 * kPieceRim);
    }
    return area;
}

/// Bands of rows, from the top down, each as wide as what shows in it or what filtering reaches from it.
/// Bands touch; DrawList::pieces gives the edges that they share the same corners on either side. Empty
/// when they would not save enough over the box around what shows, or there would be only one.
std::vector<PixelRect> bandsOf(const Bitmap& bitmap, const std::vector<std::pair<int, int>>& rows) {
    int first = bitmap.height;
    int last = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        if (const auto [left, right] = rows[static_cast<std::size_t>(y)]; left >= right) continue;
        first = std::min(first, y);
        last = y + 1;
    }
    if (first >= last) return {};
    // Filtering reaches a pixel further each way.
    const int top = std::max(first - 1, 0);
    const int bottom = std::min(last + 1, bitmap.height);
    int boxLeft = bitmap.width;
    int boxRight = 0;
    std::vector<PixelRect> bands;
    for (int start = top; start < bottom; start += kBandRows) {
        const int end = std::min(start + kBandRows, bottom);
        int left = bitmap.width;
        int right = 0;
        for (int y = std::max(start - 1, 0); y < std::min(end + 1, bitmap.height); ++y) {
            left = std::min(left, rows[static_cast<std::size_t>(y)].first);
            right = std::max(right, rows[static_cast<std::size_t>(y)].second);
        }
        if (left >= right) continue;
        left = std::max(left - 1, 0);
        right = std::min(right + 1, bitmap.width);
        boxLeft = std::min(boxLeft, left);
        boxRight = std::max(boxRight, right);
        PixelRect* above = bands.empty() ? nullptr : &bands.back();
        if (above && above->y + above->height == start && above->x == left && above->width == right - left) {
            above->height += end - start;
            continue;
        }
        bands.push_back({left, start, right - left, end - start});
    }
    const double box =
        static_cast<double>(boxRight - boxLeft + 2 * kPieceRim) * (bottom - top + 2 * kPieceRim);
    if (bands.size() < 2 || heldArea(bands) > (1 - kLeastBandSaving) * box) return {};
    return bands;
}

PixelRect opaqueRowsOf(const Bitmap& bitmap) {
    const auto opaqueRow = [&](int y) {
        const std::uint8_t* row = bitmap.at(0, y);
        for (int x = 0; x < bitmap.width; ++x) {
            if (row[x * Bitmap::kRgba + 3] != kOpaque) return false;
        }
        return true;
    };
    int bestTop = 0;
    int bestBottom = 0;
    for (int y = 0; y < bitmap.height;) {
        if (!opaqueRow(y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < bitmap.height && opaqueRow(y)) {
            ++y;
        }
        if (y - top > bestBottom - bestTop) {
            bestTop = top;
            bestBottom = y;
        }
    }
    // Filtering mixes the pixels at the picture's sides with the rim around it.
    if (bestBottom - bestTop <= 2 || bitmap.width <= 2) return {};
    return {1, bestTop + 1, bitmap.width - 2, bestBottom - bestTop - 2};
}

}  // namespace

PictureShape PictureShape::of(const Bitmap& bitmap) {
    PictureShape shape;
    if (bitmap.channels != Bitmap::kRgba) return shape;
    bool opaque = true;
    bool blank = true;
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size() && (opaque || blank); alpha += Bitmap::kRgba) {
        opaque = opaque && bitmap.bytes[alpha] == kOpaque;
        blank = blank && bitmap.bytes[alpha] == 0;
    }
    shape.opaque = opaque;
    shape.blank = blank;
    if (opaque || blank) return shape;
    shape.opaqueRows = opaqueRowsOf(bitmap);
    if (bitmap.width * bitmap.height < kLeastPixels) return shape;

    const Shown shown = shownOf(bitmap);
    shape.pieces = bandsOf(bitmap, shown.rows);
    std::vector<PixelRect> cut = cutOf(bitmap, shown.cells);
    if (!cut.empty() && (shape.pieces.empty() || heldArea(cut) < heldArea(shape.pieces))) {
        shape.pieces = std::move(cut);
    }
    return shape;
}

}  // namespace qf
