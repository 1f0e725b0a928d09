/*
 * Draws the player's own chat line, with its header built from right to left: the age,
 * label_mark_1, the name, label_mark_2 and then the badge. Each item needs the left edge of the
 * one before it, so a change in the age's width means laying out the whole header again.
 */
#include "script/quillfen/chat/logic/FriendsChat2_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/quillfen/chat/logic/ChatBubble.h"
#include "script/quillfen/chat/model/ChatLines.h"
#include "script/stores/Tools.h"

namespace qf {
namespace {

constexpr double kGap = 5;

/// Puts the text's right edge at `right`, and gives where its left edge is.
double placeLeftOf(Node& node, double right) {
    // With the anchor on the right, setting x places the right edge.
    node.setAnchor(anchors::kRight);
    node.setX(right);
    return right - node.size().width;
}

}  // namespace

void FriendsChat2_ItemLogic::updateView(const ChatLineArgs& fill) {
    if (!fill.line) return;
    const WireChatLine& line = *fill.line;
    const bool isPrivate = fill.channel == ChatType::Private;
    // The header stands to the left of the age, so a longer age moves it along.
    age_.cancel();
    // The callback runs only on later changes of the words, so the header is still laid out once
    // below. It takes the badge's visibility as showChatVip left it.
    age_ = showAge(*view->label_time, line.time, [this] { layOutHeader(view->Image_vip->visible()); });
    view->label_mark_1->setText(isPrivate ? l_lang->getClientText("CHAT_CONEST_TEXT_3") : "");
    view->label_mark_2->setText(isPrivate ? l_lang->getClientText("CHAT_CONEST_TEXT_2") : "");
    view->label_name->setText(bubbleSender(line));
    layOutHeader(showChatVip(*view->Image_vip, line.chatVipLv));

    const double extra = fitBubbleText(*view->label_text, *view->Image_ChatBg, line.content);
    Node& row = node();
    row.setHeight(row.size().height + extra);
    view->Panel_2->setHeight(view->Panel_2->size().height + extra);
    view->Image_35->setY(view->Image_35->position().y + extra);
}

void FriendsChat2_ItemLogic::layOutHeader(bool withVip) {
    Text& time = *view->label_time;
    // Holds for whatever anchor the label has: at x 300, 60 wide and anchored at 1, its left edge
    // is 240, and label_mark_1 then ends at 235.
    const double timeLeft = time.position().x - time.size().width * time.anchor().x;
    double left = placeLeftOf(*view->label_mark_1, timeLeft - kGap);
    left = placeLeftOf(*view->label_name, left - kGap);
    left = placeLeftOf(*view->label_mark_2, left - kGap);
    if (withVip) placeLeftOf(*view->Image_vip, left - kGap);
}

}  // namespace qf
