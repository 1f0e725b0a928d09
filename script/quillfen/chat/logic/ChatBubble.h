#pragma once

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/network/server2client/Chat.h"

namespace qf {

/// Sets the line's text in its bubble, wrapped within the bubble's width less its margins, and grows the
/// bubble upwards by what the text needs beyond one line. Gives that growth.
double fitBubbleText(Text& label, Node& bubble, const std::string& content);

/// Shows the VIP badge of a chat line, or hides it for a level without one. Gives whether it shows.
bool showChatVip(Image& badge, int vipLevel);

}  // namespace qf
