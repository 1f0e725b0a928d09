/*
 * Runs the chat window: slides it in, fills one list with the lines of the channel in view and
 * sends what the player types. showChannel sets channel_, which decides what addOlderRows loads,
 * how makeRow marks a row and whether onPushed draws a new line. Older lines are read from the
 * chat store and go in at the top; pushed ones go in at the bottom. The private partner is held
 * apart in sendName_, chatObjectId_ and relation_, and outlasts a change of channel. posy_, the
 * window's resting centre, is shared by both slides and the resizing.
 */
#include "script/quillfen/chat/logic/Friends_ChatLogic.h"

#include "platform/scene/Action.h"
#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Social.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Chat.h"
#include "script/quillfen/chat/logic/FriendsChat1_ItemLogic.h"
#include "script/quillfen/chat/logic/FriendsChat2_ItemLogic.h"
#include "script/quillfen/chat/model/ChatLines.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Chat.h"

namespace qf {
namespace {

// The window goes this far past its rest and comes back, in 0.15 + 0.05 seconds; closing plays the
// two parts in reverse.
constexpr double kOvershoot = 50;
constexpr double kLongSlide = 0.15;
constexpr double kShortSlide = 0.05;
constexpr double kSettleDelay = 1.0 / 60;
/// Room between the partner's label and the input, and before the input without one.
constexpr double kLabelGap = 10;
constexpr double kInputStart = 5;

// Channel 1 gives tab 0, so the order in which setView binds the buttons has to follow the
// channels' numbers.
int tabOf(ChatType channel) {
    return toInt(channel) - 1;
}

}  // namespace

void Friends_ChatLogic::setView() {
    // Paired with chatClosed in destoryModule.
    l_profile->chat->chatOpened();
    const Size screen = l_director->screenSize();
    l_framework->fitToHeight(*view, screen.height - l_global->HOME_BOTTOM_HEIGHT);
    // The framework says the window is open only once it has slid in.
    view->isTransitionFinished = false;
    view->isPanel = true;
    tabs_.bind({view->button_resource, view->button_queue, view->button_ship});
    view->listView_bag->setShowScrollBar(true);
    Profile_Chat::askForRelations();
    slideIn();
}

void Friends_ChatLogic::addCallBack() {
    view->listView_bag->setScrollListener({this, &Friends_ChatLogic::onScroll});
}

void Friends_ChatLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Chat_List, &Friends_ChatLogic::onListBack);
    l_framework->addSlot2Signal(this, g_signal_Chat_Line, &Friends_ChatLogic::onPushed);
}

// On a screen 1280 high with a bar of 100, a window of 1180 starts with its centre at 100 - 590 =
// -490, its top level with the bar's. It rests at 1280 - 590 = 690, where its lower edge meets the
// bar.
void Friends_ChatLogic::slideIn() {
    const Size screen = l_director->screenSize();
    Node& root = node();
    const double height = root.size().height;
    root.setAnchor(anchors::kCenter);
    posy_ = screen.height - height / 2;
    root.setPosition({screen.width / 2, l_global->HOME_BOTTOM_HEIGHT - height / 2});
    sliding_ = true;
    root.run(act::sequence(act::moveTo(kLongSlide, {screen.width / 2, posy_ + kOvershoot}),
                           act::moveTo(kShortSlide, {screen.width / 2, posy_}),
                           act::call([this] { after(kSettleDelay, [this] { finishOpening(); }); })));
}

void Friends_ChatLogic::onScreenResized() {
    // The window has been fitted to the new height and put at its rest; it slides from there as it closes.
    // One that was still sliding in ends its slide there.
    const Size screen = l_director->screenSize();
    Node& root = node();
    posy_ = screen.height - root.size().height / 2;
    // The chat keeps to its newest line, as each new line brings it there.
    view->listView_bag->scrollToBottom();
    // Stopping the slide also drops the call at its end, so finishOpening has to be scheduled
    // here; otherwise the window would never be reported as open.
    if (!sliding_) return;
    root.stopAllActions();
    root.setPosition({screen.width / 2, posy_});
    after(kSettleDelay, [this] { finishOpening(); });
}

// The flags change before the framework and the signal's listeners are told, so whoever reacts
// already finds the window marked as open.
void Friends_ChatLogic::finishOpening() {
    sliding_ = false;
    view->isTransitionFinished = true;
    l_framework->setPanel(*view);
    view->onEnterTransitionFinish();
    l_framework->emit(g_signal_Panel_Opened, std::string{modules::Friends_Chat.name});
}

// Arguments that are not given leave the earlier partner in place. The channel is the one asked
// for, else the one the store remembers, else World.
void Friends_ChatLogic::updateView(const ChatArgs& args) {
    if (args.roleName) sendName_ = *args.roleName;
    if (args.roleId) {
        chatObjectId_ = args.roleId;
        Profile_Chat::askForRelationOf(*args.roleId);
        relation_ = Profile_Chat::getRelationById(*args.roleId).relation;
    }
    // Drawn before the channel, because showing the private channel hides the badge again.
    drawBadge();
    showChannel(args.channel.value_or(l_profile->chat->getChatType().value_or(ChatType::World)));
}

void Friends_ChatLogic::destoryModule() {
    l_profile->chat->chatClosed(channel_);
}

void Friends_ChatLogic::showChannel(ChatType channel, bool isUpdate) {
    tabs_.select(tabOf(channel));
    // Picking the channel already in view changes nothing but the tab, so a half-typed text stays.
    // isUpdate passes this point to redraw the partner's label without rebuilding the rows.
    if (channel == channel_ && !isUpdate) return;
    if (channel != channel_) {
        // Set before the rows are made, since addOlderRows and makeRow both read it.
        channel_ = channel;
        view->listView_bag->removeAllChildren();
        addOlderRows();
        view->listView_bag->scrollToBottom();
    }
    l_profile->chat->channelShown(channel);
    if (channel == ChatType::Private) {
        view->Image_red->setVisible(false);
        // With a partner the typed text is kept and the input moves behind their name. Without
        // one, the private channel falls through to the same bare, emptied input as the others.
        if (!sendName_.empty()) return drawPartner();
    }
    view->label_ChatName->setVisible(false);
    view->TextField_1->setText("");
    placeInput(false);
}

void Friends_ChatLogic::drawPartner() {
    Text& label = *view->label_ChatName;
    const std::string colon = l_lang->getClientText("PUBLIC_COLON");
    label.setText("To" + colon + sendName_ + colon);
    if (relation_) label.setColor(relationColor(*relation_));
    label.setVisible(true);
    placeInput(true);
}

// The input's right edge stays put either way. In a frame of 400, a label of 120 gives x 125 and
// width 270, and no label gives x 5 and width 390: both end at 395. A name too long for the frame
// leaves a width of 0, not a negative one.
void Friends_ChatLogic::placeInput(bool afterLabel) {
    const Node& frame = *view->Image_sjlm;
    Text& label = *view->label_ChatName;
    label.setAnchor(anchors::kLeft);
    label.setX(kInputStart);
    const double labelWidth = afterLabel ? label.size().width : 0;
    const double x = afterLabel ? kInputStart + labelWidth : kInputStart;
    auto& input = *view->TextField_1;
    input.setAnchor({0, input.anchor().y});
    input.setX(x);
    input.setWidth(std::max(0.0, frame.size().width - labelWidth - kLabelGap));
}

// Serves the first filling, the list signal and a pull past the top alike. Rows are trimmed before
// olderLines is asked, because it works from the number of rows that remain.
void Friends_ChatLogic::addOlderRows() {
    if (!channel_) return;
    l_profile->chat->askForChatList(*channel_);
    const auto records = l_profile->chat->getChatListByType(*channel_);
    ListView& list = *view->listView_bag;
    for (std::size_t trim = rowsToTrim(list.itemCount()); trim > 0; --trim)
        list.removeItem(0);
    const OlderLines older = olderLines(list.itemCount(), records.size());
    // Taken before the inserts, so that the growth can be added to the offset afterwards: an inner
    // height going from 600 to 780 moves it by 180.
    const double before = list.innerSize().height;
    const Vec2 offset = list.scrollOffset();
    // Inserting at k keeps the store's order: with first 4 and count 3, records 4, 5 and 6 become
    // rows 0, 1 and 2.
    for (std::size_t k = 0; k < older.count; ++k)
        list.insertItem(makeRow(records[older.first + k]), k);
    list.refreshView();
    // The lines come above those in view, which stay where the player sees them: the newest at the bottom
    // when the chat opens, the one at the top after a pull past it.
    list.scrollTo({offset.x, offset.y + list.innerSize().height - before});
}

// The trim counts the new row in advance, hence the + 1 that addOlderRows does without.
void Friends_ChatLogic::appendRow(const Shared<ChatRecord>& line) {
    ListView& list = *view->listView_bag;
    // The rows keep to the lines that the store keeps, and a pull past the top brings back what it holds.
    for (std::size_t trim = rowsToTrim(list.itemCount() + 1); trim > 0; --trim)
        list.removeItem(0);
    list.insertItem(makeRow(line), list.itemCount());
    list.refreshView();
    list.scrollToBottom();
}

std::unique_ptr<Node> Friends_ChatLogic::makeRow(const Shared<ChatRecord>& line) {
    // The row keeps the channel it was made for. The callback is bound to this window and reaches
    // setPrivatechat by way of the actions pop-up.
    const ChatLineArgs fill{.line = line,
                            .channel = channel_.value_or(ChatType::World),
                            .privateChat = {this, &Friends_ChatLogic::setPrivatechat}};
    if (line->isSelf == kChatFromSelf) return makeView<FriendsChat2_ItemControl>(fill).node;
    return makeView<FriendsChat1_ItemControl>(fill).node;
}

void Friends_ChatLogic::onListBack() {
    if (channel_) addOlderRows();
}

void Friends_ChatLogic::onScroll(ScrollviewEventType event) {
    if (event == ScrollviewEventType::SCROLLVIEW_EVENT_BOUNCE_TOP && channel_) addOlderRows();
}

// A line for a channel that is not in view gets no row here; showChannel reads that channel's
// lines from the store when it is picked. Only a private one is announced, through the badge.
void Friends_ChatLogic::onPushed(const Shared<UpdateChatMessage>& line) {
    const auto channel = chatChannelOf(line->chatType);
    if (!channel || !channel_) return;
    if (*channel == *channel_) return appendRow(line);
    if (*channel == ChatType::Private) drawBadge();
}

void Friends_ChatLogic::drawBadge() {
    const int unread = l_profile->chat->getNewChatNum();
    view->Image_red->setVisible(unread > 0);
    view->label_redNum->setText(std::to_string(unread));
}

// The checks run before anything is sent: empty text first, then a private chat without a partner
// or an alliance chat without an alliance, which shows as a leagueId of 0.
void Friends_ChatLogic::onButton_14Click() {
    l_audioUtils->playEffect(sounds::kButton);
    std::string content = view->TextField_1->text();
    if (content.empty()) return refuse("CHAT_CONTENT_ISNIL");
    switch (channel_.value_or(ChatType::World)) {
        case ChatType::Private:
            if (!chatObjectId_) return refuse("NO_CHAT_OBJECT");
            return send(ChatType::Private, *chatObjectId_, std::move(content));
        case ChatType::Alliance:
            if (l_profile->union_->getUnionInfo().leagueId == 0) return refuse("PLEASE_INTO_UNION");
            return send(ChatType::Alliance, 0, std::move(content));
        case ChatType::World: return send(ChatType::World, 0, std::move(content));
    }
}

void Friends_ChatLogic::send(ChatType channel, Long target, std::string content) {
    ask(CG_SENDCHAT, {.chatType = toInt(channel), .tarRoleId = target, .content = std::move(content)},
        &Friends_ChatLogic::onSent, &Friends_ChatLogic::onRefused);
}

// The field is emptied only here, so a refused message stays in it for another try.
void Friends_ChatLogic::onSent() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_SENDCHAT_RESULT_1"), SHOWTYPE::UP);
    view->TextField_1->setText("");
}

// These two results have texts under keys of their own, starting with GC_, and so are picked out
// before the general CG_ path.
void Friends_ChatLogic::onRefused(const Refusal& refusal) {
    if (refusal.is(SendChatResult::Blocked)) return refuse("GC_SENDCHAT_RESULT_4");
    if (refusal.is(SendChatResult::TooFast)) return refuse("GC_SENDCHAT_RESULT_8");
    toastRefusal("CG_SENDCHAT_RESULT_", refusal);
}

void Friends_ChatLogic::refuse(std::string_view key) const {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

// The partner's name, id and relation are all set before the channel is shown, since drawPartner
// reads them. The true is needed when the private channel is already in view: without it
// showChannel would return early and leave the former partner's name above messages that go to the
// new one.
void Friends_ChatLogic::setPrivatechat(const Shared<ChatRecord>& line) {
    if (!line) return;
    sendName_ = addressee(*line);
    chatObjectId_ = line->chatRoleId;
    Profile_Chat::askForRelationOf(line->chatRoleId);
    relation_ = Profile_Chat::getRelationById(line->chatRoleId).relation;
    showChannel(ChatType::Private, true);
}

void Friends_ChatLogic::offerActions(const ChatLineArgs& line) {
    openChild(modules::FriendsChat_Operating, line);
}

void Friends_ChatLogic::onButton_backClick() {
    slideOut(&Friends_ChatLogic::goBack);
}

void Friends_ChatLogic::onButton_closeClick() {
    slideOut(&Friends_ChatLogic::closeAll);
}

// Starts from wherever the window is, even halfway through sliding in, whose remaining steps are
// dropped. It rises to 50 above its rest, then sinks until its top edge is at 0: a height of 1180
// ends with the centre at -590.
void Friends_ChatLogic::slideOut(void (Friends_ChatLogic::*then)()) {
    Node& root = node();
    root.stopAllActions();
    const double x = root.position().x;
    const double height = root.size().height;
    root.run(act::sequence(act::moveTo(kShortSlide, {x, posy_ + kOvershoot}),
                           act::moveTo(kLongSlide, {x, -height / 2}), act::call([this, then] {
                               // Hidden first and handed on last, as `then` leaves the window and
                               // nothing may touch it afterwards.
                               node().setVisible(false);
                               (this->*then)();
                           })));
}

}  // namespace qf
