#include "script/quillfen/chat/logic/ChatBubble.h"

#include <algorithm>
#include <string>
#include <utility>

#include "script/component/VipBadge.h"
#include "script/stores/Tools.h"

namespace qf {
namespace {

/// Room between the text and the bubble's sides, and the least above and below it.
constexpr double kSideMargins = 24;
constexpr double kBottomMargin = 10;
constexpr double kLeftMargin = 12;

/// An age is counted in minutes at the finest, so it is read again often enough to be late by a few seconds.
constexpr double kAgeRefresh = 5;

}  // namespace

Timer showAge(Text& label, Long sentAt, std::function<void()> changed) {
    label.setText(Tools::timeAgo(sentAt));
    return label.every(kAgeRefresh, [&label, sentAt, changed = std::move(changed)] {
        std::string age = Tools::timeAgo(sentAt);
        if (age == label.text()) return;
        label.setText(std::move(age));
        if (changed) changed();
    });
}

double fitBubbleText(Text& label, Node& bubble, const std::string& content) {
    const double oneLine = bubble.size().height;
    label.setAnchor(anchors::kBottomLeft);
    label.setWrapWidth(bubble.size().width - kSideMargins);
    label.setText(content);
    const double text = label.textSize().height;
    const double extra = std::max(0.0, text + 2 * kBottomMargin - oneLine);
    bubble.setHeight(oneLine + extra);
    // A short line stands in the middle of the bubble's one-line height rather than on its floor.
    label.setPosition({kLeftMargin, (bubble.size().height - text) / 2});
    return extra;
}

bool showChatVip(Image& badge, int vipLevel) {
    return showVipBadge(badge, vipLevel, VipBadge::Tab);
}

}  // namespace qf
