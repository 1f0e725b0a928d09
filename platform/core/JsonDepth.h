#pragma once

#include <cstddef>
#include <string_view>

namespace qf {

/// How deep the arrays and objects of JSON from outside may nest. What the servers send nests a few levels;
/// deeper text counts as broken, so that nothing that copies, prints or compares a document, the parser's
/// own code included, recurses without end.
inline constexpr std::size_t kMostJsonDepth = 64;

/// Whether the arrays and objects of `text` nest no deeper than `most`; brackets inside strings do not
/// count. Text that is no JSON at all may pass, and the parser then refuses it.
[[nodiscard]] bool jsonNestsWithin(std::string_view text, std::size_t most = kMostJsonDepth);

}  // namespace qf
