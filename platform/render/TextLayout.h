#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace qf {

class Font;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextFormat {
    /// From `l_assets->font(name)`.
    const Font* font = nullptr;
    double size = 0;
    /// Lines break between words and between Chinese characters to stay within it. Without it, only at "\n".
    std::optional<double> wrapWidth;
    HorizontalAlign align = HorizontalAlign::Left;
    /// Where the first line starts, for a run that continues another one's line. When not even its first word
    /// fits there, the first line is empty.
    double indent = 0;
};

/// A text set in lines. Its own space has the origin at the bottom left of size(); offsets count bytes of the
/// UTF-8, of which an invalid sequence shows as the replacement character.
class TextLayout {
public:
    /// From one line to the next, in font sizes.
    static constexpr double kLineHeight = 1.3;

    struct Glyph {
        char32_t code = 0;
        std::uint32_t offset = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };

    struct Line {
        /// Offsets; the line break or the space at which it was broken is left out.
        std::size_t begin = 0;
        std::size_t end = 0;
        double x = 0;
        double width = 0;
        std::size_t firstGlyph = 0;
        std::size_t endGlyph = 0;
    };

    /// Reuses the memory of the previous text.
    void set(std::string_view text, const TextFormat& format);

    [[nodiscard]] const TextFormat& format() const { return format_; }
    /// As wide as the wrap width, or else the longest line. The empty text has one empty line.
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] double longestLine() const { return longestLine_; }
    [[nodiscard]] double lineHeight() const { return format_.size * kLineHeight; }
    [[nodiscard]] std::span<const Line> lines() const { return lines_; }
    [[nodiscard]] std::span<const Glyph> glyphs(const Line& line) const;
    /// Capitals stand in the middle of their line.
    [[nodiscard]] double baseline(std::size_t line) const;

    /// The foot of a caret, one line high, that stands before `offset`.
    [[nodiscard]] Vec2 caretAt(std::size_t offset) const;
    /// The offset whose caret is nearest to the point.
    [[nodiscard]] std::size_t offsetAt(Vec2 point) const;

private:
    void decode(std::string_view text);
    /// Adds the line that starts at that glyph, and returns where the next one starts.
    std::size_t addLine(std::size_t first, std::size_t textSize);
    [[nodiscard]] double bottomOf(std::size_t line) const;

    TextFormat format_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Size size_;
    double longestLine_ = 0;
};

/// How much of the spare room lies to the left of, or below, what is aligned.
[[nodiscard]] constexpr double shareBefore(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5 : 1;
}
[[nodiscard]] constexpr double shareBefore(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Center ? 0.5 : 1;
}

}  // namespace qf
