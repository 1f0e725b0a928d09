#include "platform/core/Utf8.h"

#include <algorithm>
#include <bit>

#include <utf8cpp/utf8.h>

namespace qf {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr char32_t kReplacement = 0xFFFD;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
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
    if (offset < text.size()) ++offset;
    while (offset < text.size() && continuesCharacter(text[offset])) {
        ++offset;
    }
    return offset;
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && continuesCharacter(text[offset])) {
        --offset;
    }
    return offset;
}

std::size_t bytesOfFirst(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        offset = nextCharacter(text, offset);
    }
    return offset;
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
