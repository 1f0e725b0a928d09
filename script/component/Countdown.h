#pragma once

#include <functional>
#include <string>

#include "platform/core/Owner.h"
#include "script/base/util/StringUtil.h"

namespace qf {

class Text;

/// Shows the time left in the label, at once and then every second, in place of any countdown that it had.
/// When `secondsLeft` falls below 0, the label keeps its last text and `onEnd` is called, once.
void countDown(Text& label, std::function<double()> secondsLeft, Callback<void()> onEnd = {},
               std::function<std::string(double)> wording = StringUtil::formatDuration);

/// Writes the time left into the string, in place of what it held, as StringUtil::writeShortDuration does.
using CountdownWriter = void (*)(double seconds, std::string& into);

/// The same, for the clocks of a long list's rows, many of which may tick in one frame: each tick writes into
/// one string kept from tick to tick, and the label looks again only at the bytes that changed. The time left
/// is written at once. At each tick after that at which `endsWithin` seconds or fewer remain, the label keeps
/// its text and `onEnd` is called, once.
void countDown(Text& label, std::function<double()> secondsLeft, Callback<void()> onEnd,
               CountdownWriter wording, double endsWithin);

/// The label keeps its text, and `onEnd` is not called.
void stopCountDown(Text& label);

}  // namespace qf
