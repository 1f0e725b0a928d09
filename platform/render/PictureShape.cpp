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

struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<bool> shown;

    void mark(int column, int row) { shown[static_cast<std::size_t>(row * columns + column)] = true; }
    void clear(int column, int row) { shown[static_cast<std::size_t>(row * columns + column)] = false; }
    [[nodiscard]] bool at(int column, int row) const {
        return shown[static_cast<std::size_t>(row * columns + column)];
    }
};

/// A cell shows when any pixel within one pixel of it does, since filtering reaches that far.
Grid shownCells(const Bitmap& bitmap) {
    Grid grid{(bitmap.width + kCell - 1) / kCell, (bitmap.height + kCell - 1) / kCell};
    grid.shown.assign(static_cast<std::size_t>(grid.columns * grid.rows), false);
    const auto cellOf = [](int pixel, int count) { return std::clamp(pixel, 0, count * kCell - 1) / kCell; };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] == 0) continue;
            for (const int column : {cellOf(x - 1, grid.columns), cellOf(x + 1, grid.columns)}) {
                for (const int row : {cellOf(y - 1, grid.rows), cellOf(y + 1, grid.rows)}) {
                    grid.mark(column, row);
                }
            }
        }
    }
    return grid;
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
/// twice.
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

}  // namespace

PictureShape PictureShape::of(const Bitmap& bitmap) {
    PictureShape shape;
    if (bitmap.channels != Bitmap::kRgba) return shape;
    bool opaque = true;
    bool blank = true;
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::kRgba) {
        opaque = opaque && bitmap.bytes[alpha] == kOpaque;
        blank = blank && bitmap.bytes[alpha] == 0;
    }
    shape.opaque = opaque;
    shape.blank = blank;
    if (opaque || blank || bitmap.width * bitmap.height < kLeastPixels) return shape;

    const Grid grid = shownCells(bitmap);
    const auto cells = static_cast<double>(grid.columns * grid.rows);
    if (static_cast<double>(std::ranges::count(grid.shown, true)) > kMostShownShare * cells) return shape;
    const std::vector<Box> boxes = boxesOf(grid);
    if (boxes.empty()) return shape;
    double shown = 0;
    for (const Box& box : boxes) {
        shown += (box.right - box.left) * (box.bottom - box.top);
    }
    if (shown > kMostShownShare * cells) return shape;
    for (const Box& box : boxes) {
        const int left = box.left * kCell;
        const int top = box.top * kCell;
        shape.pieces.push_back({left, top, std::min(box.right * kCell, bitmap.width) - left,
                                std::min(box.bottom * kCell, bitmap.height) - top});
    }
    return shape;
}

}  // namespace qf
