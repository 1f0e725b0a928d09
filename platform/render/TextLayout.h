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
    /// Each digit takes the room of the widest, centred in it, so that a clock keeps its width and its place
    /// as its figures change.
    bool evenDigits = false;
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
        /// How far into its room the glyph is drawn.
        float inset = 0;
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
    /// Takes a text in the same format by changing its glyphs alone, when nothing else would change: a text
    /// of one line and as many characters, all of them printable ASCII, whose new glyphs have the same
    /// advances and kerning as the old ones, such as a clock's next second with even digits. False, and
    /// nothing changed, when the text has to be set again. The bytes before `from` are those of the text that
    /// it has, and are not looked at again: a clock's next second mostly changes its last figure alone.
    [[nodiscard]] bool retype(std::string_view text, std::size_t from = 0);
    /// Whether `text` differs from `shown` from `from` on only by even digits in place of even digits, so
    /// that every glyph keeps its place and `retype` will take it. `shown` is the text last set, or one that
    /// this says kept its places. Reads neither the glyphs nor the font: a clock can tell from its own two
    /// texts that its next second needs no new layout, only new glyphs when it is next drawn.
    [[nodiscard]] bool keepsPlaces(std::string_view shown, std::string_view text, std::size_t from) const;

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
    /// Without the kerning that the next glyph adds to its advance.
    [[nodiscard]] Glyph glyphOf(char32_t code, std::uint32_t offset) const;
    [[nodiscard]] float kerningOf(char32_t previous, char32_t code) const;
    /// Adds the line that starts at that glyph, and returns where the next one starts.
    std::size_t addLine(std::size_t first, std::size_t textSize);
    [[nodiscard]] double bottomOf(std::size_t line) const;

    /// Set with the text: one line of even digits, not wrapped, one glyph a byte. First, since a clock's
    /// tick reads it and little else.
    bool digitsKeepPlaces_ = false;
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
