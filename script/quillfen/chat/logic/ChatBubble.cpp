#include "script/quillfen/chat/logic/ChatBubble.h"

#include <algorithm>

#include "script/quillfen/common/VipBadge.h"

namespace qf {
namespace {

/// Room between the text and the bubble's sides, and below it.
constexpr double kSideMargins = 24;
constexpr double kBottomMargin = 10;
constexpr double kLeftMargin = 12;

}  // namespace

double fitBubbleText(Text& label, Node& bubble, const std::string& content) {
    const double oneLine = bubble.size().height;
    label.setAnchor(anchors::kBottomLeft);
    label.setWrapWidth(bubble.size().width - kSideMargins);
    label.setText(content);
    label.setPosition({kLeftMargin, kBottomMargin});
    const double needed = label.textSize().height + 2 * kBottomMargin;
    const double extra = std::max(0.0, needed - oneLine);
    bubble.setHeight(oneLine + extra);
    return extra;
}

bool showChatVip(Image& badge, int vipLevel) {
    return showVipBadge(badge, vipLevel, VipBadge::Tab);
}

}  // namespace qf
