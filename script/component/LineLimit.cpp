#include "script/component/LineLimit.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/widget/Text.h"

namespace qf {
namespace {

constexpr std::string_view kEllipsis = "\u2026";
/// A box a hair lower than its lines still holds them.
constexpr double kLineSlack = 0.05;

/// Where the last character before `end` starts, never inside a UTF-8 sequence.
std::size_t previousCharacter(std::string_view text, std::size_t end) {
    std::size_t at = end == 0 ? 0 : end - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U)
        --at;
    return at;
}

/// Drops the last word, or the last character when the words are one.
std::size_t shorter(std::string_view text, std::size_t end) {
    const std::size_t space = text.substr(0, end).find_last_of(' ');
    if (space != std::string_view::npos && space > 0) return space;
    return previousCharacter(text, end);
}

std::size_t withoutTrailingSpaces(std::string_view text, std::size_t end) {
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n'))
        --end;
    return end;
}

}  // namespace

void showInLines(Text& text, std::string words, std::size_t lines) {
    text.setText(words);
    if (lines == 0 || text.layout().lines().size() <= lines) return;
    std::size_t kept = withoutTrailingSpaces(words, text.layout().lines()[lines - 1].end);
    while (kept > 0) {
        text.setText(words.substr(0, kept) + std::string{kEllipsis});
        if (text.layout().lines().size() <= lines) return;
        kept = withoutTrailingSpaces(words, shorter(words, kept));
    }
    text.setText(std::string{kEllipsis});
}

void showInBox(Text& text, std::string words) {
    const double lineHeight = text.layout().lineHeight();
    const double fits = lineHeight > 0 ? std::floor(text.size().height / lineHeight + kLineSlack) : 1;
    showInLines(text, std::move(words), static_cast<std::size_t>(std::max(fits, 1.0)));
}

}  // namespace qf
