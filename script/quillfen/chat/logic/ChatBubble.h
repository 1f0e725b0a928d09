#pragma once

#include <functional>

#include "platform/core/Scheduler.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/network/server2client/Chat.h"

namespace qf {

/// Sets the line's text in its bubble, wrapped within the bubble's width less its margins, and grows the
/// bubble upwards by what the text needs beyond one line. Gives that growth.
double fitBubbleText(Text& label, Node& bubble, const std::string& content);

/// Shows how long ago a line was sent, and keeps showing it rightly for as long as the label is shown, so
/// that ages move on while the chat stays open. `changed` runs after each change of the words, for a header
/// that is laid out around them. Cancelling the timer stops it; it ends with the label in any case.
Timer showAge(Text& label, Long sentAt, std::function<void()> changed = {});

/// Shows the VIP badge of a chat line, or hides it for a level without one. Gives whether it shows.
bool showChatVip(Image& badge, int vipLevel);

}  // namespace qf
