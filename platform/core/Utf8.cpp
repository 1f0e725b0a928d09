#include "platform/core/Utf8.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace qf {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr char32_t kReplacement = 0xFFFD;

/// The bytes of the character that starts the text, which is not empty: a whole valid sequence, or a byte
/// that starts none.
std::size_t firstCharacterBytes(std::string_view text) {
    std::string_view rest = text;
    (void)takeCharacter(rest);
    return text.size() - rest.size();
}

}  // namespace

std::size_t countCharacters(std::string_view text) {
    // As the text is shown: a byte that starts no valid sequence is one replacement character of its own.
    std::size_t count = 0;
    while (!text.empty()) {
        (void)takeCharacter(text);
        ++count;
    }
    return count;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    return offset + firstCharacterBytes(text.substr(offset));
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    // A valid sequence cannot start inside another, nor take in a byte that starts none, so the character
    // before the offset is the longest valid sequence that ends there, or else a single byte.
    offset = std::min(offset, text.size());
    for (std::size_t length = kLongestSequence; length > 1; --length) {
        if (length <= offset && firstCharacterBytes(text.substr(offset - length, length)) == length)
            return offset - length;
    }
    return offset > 0 ? offset - 1 : 0;
}

std::size_t bytesOfFirst(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        offset = nextCharacter(text, offset);
    }
    return offset;
}

std::size_t bytesOfWholeCharactersWithin(std::string_view text, std::size_t limit) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t next = nextCharacter(text, offset);
        if (next > limit) break;
        offset = next;
    }
    return offset;
}

std::string validUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) return std::string{text};
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        utf8::append(takeCharacter(text), std::back_inserter(valid));
    }
    return valid;
}

char32_t takeCharacter(std::string_view& text) {
    const char* next = text.data();
    const char* window = next + std::min(text.size(), kLongestSequence);
    char32_t code = kReplacement;
    if (utf8::find_invalid(next, window) == next) {
        ++next;
    } else {
        code = utf8::unchecked::next(next);
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return code;
}

std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const auto announced =
            static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
        const std::size_t length = announced == 0 || announced > kLongestSequence ? 1 : announced;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

}  // namespace qf
