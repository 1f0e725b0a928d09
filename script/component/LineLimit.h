#pragma once

#include <cstddef>
#include <string>

namespace qf {

class Text;

/// Shows `words` in a text that wraps. When they take more than `lines` lines, the words of those lines are
/// shown, as many as leave room for an ellipsis after them, so that a long message keeps to its row.
void showInLines(Text& text, std::string words, std::size_t lines);

/// The same, in as many lines as the text's box holds.
void showInBox(Text& text, std::string words);

}  // namespace qf
