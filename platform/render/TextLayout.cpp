/*
 * Turns a text into measured glyphs, breaks them into lines and answers where lines, carets and
 * points lie. set() does the full work: decode() measures the glyphs with their kerning, addLine()
 * places them line by line, and a last pass aligns the lines once the overall width is known. The
 * queries read the glyphs and lines that it leaves behind, with offsets in bytes and heights
 * counted up from the bottom. retype() swaps characters in place where no glyph would move.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/render/Font.h"

namespace qf {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘(";
/// A text still fits the width that it was measured to have.
constexpr double kWidthSlack = 0.01;

bool isDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

// Spaces stay with what precedes them, so a break falls after the last of a run. A hyphen allows a
// break in "well-known" but not in "-5". Other pairs below kFirstIdeograph hold together, which
// keeps words whole; beside an ideograph a break is free unless the punctuation lists forbid it.
bool mayBreakBetween(char32_t previous, char32_t next) {
    if (next == ' ') return false;
    if (previous == ' ') return true;
    if (previous == '-') return next >= 'A';
    if (previous < kFirstIdeograph && next < kFirstIdeograph) return false;
    return kNeverStartsLine.find(next) == std::u32string_view::npos &&
           kNeverEndsLine.find(previous) == std::u32string_view::npos;
}

}  // namespace

void TextLayout::set(std::string_view text, const TextFormat& format) {
    format_ = format;
    decode(text);
    lines_.clear();
    // Also runs with first at glyphs_.size(), so an empty text gets one empty line and "a\n" gets
    // two.
    for (std::size_t first = 0; first <= glyphs_.size();) {
        first = addLine(first, text.size());
    }

    longestLine_ = 0;
    for (const Line& line : lines_) {
        longestLine_ = std::max(longestLine_, line.x + line.width);
    }
    size_ = {format.wrapWidth.value_or(longestLine_), lineHeight() * static_cast<double>(lines_.size())};
    for (Line& line : lines_) {
        line.x += (size_.width - line.x - line.width) * shareBefore(format.align);
    }
    digitsKeepPlaces_ = format_.evenDigits && !format_.wrapWidth && lines_.size() == 1 && !glyphs_.empty() &&
                        glyphs_.size() == text.size() && glyphs_.back().offset + 1 == text.size();
}

// On false nothing has changed and the text still needs set(): every check comes before the first
// write. Bytes before `from` are taken as unchanged, without a look.
bool TextLayout::retype(std::string_view text, std::size_t from) {
    const std::size_t size = text.size();
    if (format_.wrapWidth || lines_.size() != 1 || size != glyphs_.size()) return false;
    if (size == 0) return true;
    // As many glyphs as bytes, each glyph but the last one byte long, so that the bytes before `from` are
    // the glyphs that they were.
    if (glyphs_.back().offset + 1 != size) return false;
    from = std::min(from, size);
    const auto code = [&text](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at]));
    };
    for (std::size_t at = from; at < size; ++at) {
        if (code(at) < ' ' || code(at) > '~' || glyphs_[at].code >= 0x80) return false;
    }
    const auto codeAt = [&](std::size_t at) { return at < from ? glyphs_[at].code : code(at); };
    // A glyph keeps its advance, kerning with the next one included, where it and the next one stay or are
    // even digits in place of even digits, which kern with nothing. The glyph before the first change may
    // kern otherwise with its new neighbour.
    const auto keepsRoom = [&](std::size_t at) {
        const char32_t old = glyphs_[at].code;
        const char32_t now = codeAt(at);
        return now == old || (format_.evenDigits && isDigit(now) && isDigit(old));
    };
    for (std::size_t at = from == 0 ? 0 : from - 1; at < size; ++at) {
        const bool last = at + 1 == size;
        if (keepsRoom(at) && (last || keepsRoom(at + 1))) continue;
        Glyph fresh = glyphOf(codeAt(at), glyphs_[at].offset);
        // The loop starts no earlier than from - 1, so the next glyph is already one of the new
        // text.
        if (!last) fresh.advance += kerningOf(codeAt(at), code(at + 1));
        if (fresh.advance != glyphs_[at].advance) return false;
    }
    // The advances hold, so x, line width and alignment stay valid. The inset is taken anew, since
    // digits of different widths sit differently in the same room.
    for (std::size_t at = from; at < size; ++at) {
        if (code(at) == glyphs_[at].code) continue;
        glyphs_[at].code = code(at);
        glyphs_[at].inset = glyphOf(code(at), glyphs_[at].offset).inset;
    }
    return true;
}

bool TextLayout::keepsPlaces(std::string_view shown, std::string_view text, std::size_t from) const {
    const std::size_t size = text.size();
    if (!digitsKeepPlaces_ || size != shown.size()) return false;
    for (std::size_t at = std::min(from, size); at < size; ++at) {
        const char code = text[at];
        if (code < ' ' || code > '~') return false;
        if (code != shown[at] && !(isDigit(code) && isDigit(shown[at]))) return false;
    }
    return true;
}

void TextLayout::decode(std::string_view text) {
    glyphs_.clear();
    glyphs_.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        const auto offset = static_cast<std::uint32_t>(text.size() - rest.size());
        // Most texts are ASCII, and a countdown sets one every second.
        char32_t code = static_cast<unsigned char>(rest.front());
        if (code < 0x80) {
            rest.remove_prefix(1);
        } else {
            code = takeCharacter(rest);
        }
        if (code == '\t') code = ' ';
        // Kerning goes into the advance of the earlier glyph, so addLine() only has to sum
        // advances.
        if (!glyphs_.empty()) glyphs_.back().advance += kerningOf(glyphs_.back().code, code);
        glyphs_.push_back(glyphOf(code, offset));
    }
}

// Control characters, line feeds included, take no width. An even digit is centred in the room of
// the widest: 6 wide in a room of 10, it gets an inset of 2. x stays 0 until addLine() sets it.
TextLayout::Glyph TextLayout::glyphOf(char32_t code, std::uint32_t offset) const {
    const double own = code < ' ' ? 0 : format_.font->advance(code) * format_.size;
    if (!format_.evenDigits || !isDigit(code)) return {code, offset, 0, static_cast<float>(own)};
    const double room = format_.font->widestDigit() * format_.size;
    return {code, offset, 0, static_cast<float>(room), static_cast<float>((room - own) / 2)};
}

float TextLayout::kerningOf(char32_t previous, char32_t code) const {
    if (format_.evenDigits && (isDigit(previous) || isDigit(code))) return 0;
    return static_cast<float>(format_.font->kerning(previous, code) * format_.size);
}

std::size_t TextLayout::addLine(std::size_t first, std::size_t textSize) {
    const double indent = lines_.empty() ? format_.indent : 0;
    const double room = format_.wrapWidth ? *format_.wrapWidth - indent + kWidthSlack : HUGE_VAL;
    std::optional<std::size_t> lastBreak;
    // An indented first line may stay empty when its first word does not fit beside the indent.
    // The next line has no indent, so this cannot repeat.
    if (indent > 0) lastBreak = first;

    std::size_t end = first;
    bool wrapped = false;
    for (float x = 0; end < glyphs_.size() && glyphs_[end].code != '\n'; ++end) {
        Glyph& glyph = glyphs_[end];
        if (end > first && mayBreakBetween(glyphs_[end - 1].code, glyph.code)) lastBreak = end;
        glyph.x = x;
        x += glyph.advance;
        // Spaces may hang over the edge. Without an indent, a line keeps its first glyph however
        // narrow the room, so that each call moves on.
        wrapped = x > room && glyph.code != ' ' && (end > first || lastBreak);
        if (wrapped) break;
    }
    if (wrapped) end = lastBreak.value_or(end);
    // Taken before the spaces are trimmed, so they do not open the next line. With glyphs 10 wide
    // and a wrap width of 40, "ab cd" overflows at "d": the next line starts at glyph 3, and this
    // one ends at 2. Without a wrap, the line feed is skipped.
    const std::size_t next = wrapped ? end : end + 1;
    while (wrapped && end > first && glyphs_[end - 1].code == ' ')
        --end;

    const auto offsetOf = [&](std::size_t glyph) {
        return glyph < glyphs_.size() ? glyphs_[glyph].offset : textSize;
    };
    const double width = end > first ? glyphs_[end - 1].x + glyphs_[end - 1].advance : 0;
    lines_.push_back({offsetOf(first), offsetOf(end), indent, width, first, end});
    return next;
}

std::span<const TextLayout::Glyph> TextLayout::glyphs(const Line& line) const {
    return std::span(glyphs_).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
}

double TextLayout::bottomOf(std::size_t line) const {
    return size_.height - lineHeight() * static_cast<double>(line + 1);
}

// Centres the capitals in the line: at a line height of 20 and capitals 14 high, the baseline lies
// 3 above the bottom.
double TextLayout::baseline(std::size_t line) const {
    return bottomOf(line) + (lineHeight() - format_.font->capHeight() * format_.size) / 2;
}

Vec2 TextLayout::caretAt(std::size_t offset) const {
    if (lines_.empty()) return {};
    // The last line that begins at or before the offset. The first line begins at 0, so there is
    // one to step back to.
    const auto line = std::prev(std::ranges::upper_bound(lines_, offset, {}, &Line::begin));
    const auto inLine = glyphs(*line);
    // An offset inside a longer character goes to the glyph after it; one on a trimmed space or a
    // line feed goes to the line's end.
    const auto glyph = std::ranges::lower_bound(inLine, offset, {}, &Glyph::offset);
    return {line->x + (glyph == inLine.end() ? line->width : glyph->x),
            bottomOf(static_cast<std::size_t>(line - lines_.begin()))};
}

std::size_t TextLayout::offsetAt(Vec2 point) const {
    if (lines_.empty() || lineHeight() <= 0) return 0;
    const double row =
        std::clamp((size_.height - point.y) / lineHeight(), 0.0, static_cast<double>(lines_.size() - 1));
    const Line& line = lines_[static_cast<std::size_t>(row)];
    for (const Glyph& glyph : glyphs(line)) {
        // The nearer edge wins: for a glyph 10 wide at 20, a point at 24 gives its own offset, and
        // one at 25 moves on to the next.
        if (point.x < line.x + glyph.x + glyph.advance / 2) return glyph.offset;
    }
    return line.end;
}

}  // namespace qf
