#pragma once

namespace qf {

/// The band and the look of a line: the reader's side or a neutral line, the other side, or texts with
/// values.
enum class LineStyle { Reader = 0, Other = 1, Values = 3 };

}  // namespace qf
