#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Offsets count bytes. Any bytes are safe, whether or not they are UTF-8.

namespace qf {

/// Characters as they are shown: a byte that starts no valid sequence counts as one of its own.
[[nodiscard]] std::size_t countCharacters(std::string_view text);

/// Where the next or the previous character starts, counted as countCharacters() counts them. Neither
/// leaves the text.
[[nodiscard]] std::size_t nextCharacter(std::string_view text, std::size_t offset);
[[nodiscard]] std::size_t previousCharacter(std::string_view text, std::size_t offset);

/// The length in bytes of the first `count` characters, counted as countCharacters() counts them.
[[nodiscard]] std::size_t bytesOfFirst(std::string_view text, std::size_t count);

/// The length in bytes of the longest run of whole characters from the start that fits in `limit` bytes.
[[nodiscard]] std::size_t bytesOfWholeCharactersWithin(std::string_view text, std::size_t limit);

/// The text as valid UTF-8: each byte that starts no valid sequence becomes the replacement character, so
/// that the text counts, shows and travels as the same characters.
[[nodiscard]] std::string validUtf8(std::string_view text);

/// Takes one character off the front of a text that has some. An invalid byte gives the replacement
/// character.
char32_t takeCharacter(std::string_view& text);

/// Cuts text into characters by their lead bytes alone; a byte that leads nothing is a character by itself.
[[nodiscard]] std::vector<std::string_view> splitCharacters(std::string_view text);

}  // namespace qf
