/*
 * Draws another player's chat line and keeps its age and name colour current while it stands in
 * the list. updateView fills the texts, lays the header out from the left by their widths, and
 * last lets the message text decide how tall the row becomes. The fill is kept in fill_, which the
 * friend signal and the tap read later.
 */
#include "script/quillfen/chat/logic/FriendsChat1_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Friend.h"
#include "script/quillfen/chat/logic/ChatBubble.h"
#include "script/quillfen/chat/logic/Friends_ChatLogic.h"
#include "script/quillfen/chat/model/ChatLines.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Tools.h"
#include "script/stores/signal/Signal_Friend.h"

namespace qf {
namespace {

constexpr double kGap = 5;
constexpr double kBadgeGap = 8;

}  // namespace

void FriendsChat1_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Friend_Update, &FriendsChat1_ItemLogic::onFriendChanged);
}

void FriendsChat1_ItemLogic::updateView(const ChatLineArgs& fill) {
    fill_ = fill;
    if (!fill_.line) return;
    const WireChatLine& line = *fill_.line;
    view->label_name->setText(bubbleSender(line));
    // The old timer must stop first, or it would go on writing the previous line's age into the
    // same label.
    age_.cancel();
    // No callback is needed on a change of words: the age is the last item of the header, so
    // nothing stands to its right that would have to move.
    age_ = showAge(*view->label_time, line.time);
    view->label_mark->setText(fill_.channel == ChatType::Private ? l_lang->getClientText("CHAT_CONEST_TEXT_1")
                                                                 : "");
    // Comes after the three texts are set, because each position is reckoned from the width of the
    // text before it.
    layOutHeader(showChatVip(*view->Image_vip, line.chatVipLv));
    Profile_Chat::askForRelationOf(line.chatRoleId);
    const auto relation = Profile_Chat::getRelationById(line.chatRoleId).relation;
    if (relation != RoleRelation::Kind::None) colourName(relation);

    const double extra = fitBubbleText(*view->label_text, *view->Image_ChatBg, line.content);
    Node& row = node();
    // The bubble, the row and the panel grow by the same amount. Text 60 high in a bubble of 40
    // needs 60 + 20 - 40 = 40 more; filled again with the same text, the bubble is already 80 and
    // the growth is 0.
    row.setHeight(row.size().height + extra);
    view->Panel_1->setHeight(view->Panel_1->size().height + extra);
    view->Image_35->setY(view->Image_35->position().y + extra);
}

void FriendsChat1_ItemLogic::layOutHeader(bool withVip) {
    Text& name = *view->label_name;
    name.setAnchor(anchors::kLeft);
    // With a badge 40 wide the name starts at 48.
    name.setX(withVip ? view->Image_vip->size().width + kBadgeGap : view->Image_ChatBg->position().x + 12);
    Text& mark = *view->label_mark;
    mark.setAnchor(anchors::kLeft);
    mark.setX(name.position().x + name.size().width + kGap);
    Text& time = *view->label_time;
    time.setAnchor(anchors::kLeft);
    time.setX(mark.position().x + mark.size().width + kGap);
}

void FriendsChat1_ItemLogic::colourName(RoleRelation::Kind relation) {
    view->label_name->setColor(relationColor(relation));
}

// Unlike updateView, this colours the name for a relation of None too, so that a player who is no
// longer a friend or an enemy loses the old colour.
void FriendsChat1_ItemLogic::onFriendChanged(const Shared<UpdateFriendMessage>& change) {
    if (!fill_.line || change->roleId != fill_.line->chatRoleId) return;
    Profile_Chat::askForRelationOf(fill_.line->chatRoleId);
    colourName(Profile_Chat::getRelationById(fill_.line->chatRoleId).relation);
}

void FriendsChat1_ItemLogic::onPanel_1Click() {
    // The chat window opens the pop-up as its own child; without that window a tap does nothing.
    if (auto* chat = l_command->getLogic<Friends_ChatLogic>(modules::Friends_Chat)) chat->offerActions(fill_);
}

}  // namespace qf
