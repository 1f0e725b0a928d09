/*
 * Runs the bar along the bottom: its main button leads between city and map, the other buttons
 * open or close screens, and its labels follow the stores and the server's messages. Whether the
 * player is in the city or on the map is not kept here but read from which modules are open.
 * Building the bar writes two heights into l_global, and the city's logic places itself by them,
 * so the bar has to come first. Mail is polled in a circle: a delayed request brings an answer,
 * and the answer schedules the next request.
 */
#include "script/quillfen/home/logic/HomeBottomLogic.h"

#include <cmath>

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/Badge.h"
#include "script/component/Slide.h"
#include "script/component/SystemConfig.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/Mail.h"
#include "script/network/client2server/Queue.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/chat/model/ChatLines.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/home/logic/ToggleScreen.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Chat.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

/// Panels may cover this much of the bar's top.
constexpr double kOverlap = 25;
// Ten minutes, counted from an answer about mail or from the first drawing of the bar.
constexpr double kPollSeconds = 600;
/// Lets the closing panels shrink away first.
constexpr double kChatOpenDelay = 0.25;
// With this tip the count in the message holds; with any other it is taken as zero.
constexpr int kHasNewMail = 1;
// The highest number written out: 99 reads "99", 100 reads "99+".
constexpr int kMostMailsCounted = 99;

// Leaves the main button as it is; its pictures change in onWorldOpen, when the signal about the
// map comes.
void enterWorld() {
    l_command->destoryModule(modules::HomeMain);
    l_command->createModule(modules::World);
    l_audioUtils->playBgm(music::kMap);
}

// The two map screens may or may not be open, hence the checks. They go before the map itself, and
// the city is created only once the map has been told to close.
void enterCity() {
    if (isOpen(modules::Galaxy_Sand2)) l_command->destoryModule(modules::Galaxy_Sand2);
    if (isOpen(modules::GalaxyArea)) l_command->destoryModule(modules::GalaxyArea);
    l_command->destoryModule(modules::World);
    l_command->createModule(modules::HomeMain);
    l_audioUtils->playMainBgm();
}

/// One step back from the world map: out of the monster search if that is open, else home.
void leaveWorld() {
    // Cleared on both ways out, whether only the monster search closes or the whole map does.
    l_profile->world->showMonsterFrame = false;
    // With the search open, one press closes just that, and it takes a second press to get home.
    if (isOpen(modules::Monster_Attack)) return l_command->destoryModule(modules::Monster_Attack);
    enterCity();
}

}  // namespace

void HomeBottomLogic::setView() {
    // Undoes a hide(), which leaves the bar below the screen's edge.
    node().setY(0);
    // A bar 125 high gives 100, so a panel that stands on this height covers the top 25 of the
    // bar.
    l_global->HOME_BOTTOM_HEIGHT = node().size().height - kOverlap;
    l_global->MAIN_PANEL_HEIGHT = mainPanelHeight(l_director->screenSize().height);

    // The world's overviews build the bar anew, and a new scene may open the map before the bar.
    showPlace(isOpen(modules::World) ? Place::World : Place::City);
    // Draws the count that the store already holds; later changes arrive through
    // g_signal_HELP_COUNT.
    upHelpCount();
    // The gift mark is not drawn here. It follows when the answer reaches updateMark.
    l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT_LIST);
}

void HomeBottomLogic::requestMsg() {
    l_msgSender->sendMessage(CG_NEWMAILTIPS);
    l_msgSender->sendMessage(CG_QUEUELISTCOUNT_TO_CLIENT);
}

void HomeBottomLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Chat_List, &HomeBottomLogic::updateFristChatBack);
    l_framework->addSlot2Signal(this, g_signal_Chat_Line, &HomeBottomLogic::updateChatBack);
    l_framework->addSlot2Signal(this, GC_NEWMAILTIPS, &HomeBottomLogic::setNewMailCount);
    l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_BOTTOM, &HomeBottomLogic::show);
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_BOTTOM, &HomeBottomLogic::hide);
    l_framework->addSlot2Signal(this, g_signal_Chat_Count, &HomeBottomLogic::setNewChatCount);
    l_framework->addSlot2Signal(this, g_signal_HELP_COUNT, &HomeBottomLogic::upHelpCount);
    // The alliance's screens and the home screen ask too.
    hear(CG_REQUEST_LEAGUE_GIFT_LIST, &HomeBottomLogic::updateMark);
    l_framework->addSlot2Signal(this, g_siganl_Update_Home_OnlineNum, &HomeBottomLogic::setOnLineCount);
    l_framework->addSlot2Signal(this, g_signal_World_Open, &HomeBottomLogic::onWorldOpen);
}

void HomeBottomLogic::updateView() {
    Profile_Chat::askForRelations();
    // Only a placeholder until g_signal_Chat_Count brings a number.
    setNewChatCount(0);
    setOnLineCount();
    schedulePoll();
    // The world's overviews build the bar anew, long after the first list came.
    const auto channel = l_profile->chat->getChatType().value_or(ChatType::World);
    // Without a chosen channel this is the world's. A list that arrives later is drawn by
    // updateFristChatBack, so the lines below are just those already in the store.
    l_profile->chat->askForChatList(channel);
    if (const auto lines = l_profile->chat->getChatListByType(channel); !lines.empty()) {
        showChatLine(*lines.back(), SystemConfig::WHITE_COLOR3B);
    }
}

void HomeBottomLogic::show() {
    slideTo(node(), {0, 0}, kQuickSlide);
}

// The bar moves down by its own height and stays alive, so its slots go on updating the labels
// while it is out of sight.
void HomeBottomLogic::hide() {
    slideTo(node(), {0, -node().size().height}, kQuickSlide);
}

// One delayed request, not a repeating timer: the next one is scheduled when the mail answer
// reaches setNewMailCount.
void HomeBottomLogic::schedulePoll() {
    after(kPollSeconds, [this] { requestMsg(); });
}

void HomeBottomLogic::setNewMailCount(const NewMailTipsBackMessage& message) {
    // Stands before the early return, so that an answer without new mail keeps the polling going
    // too.
    schedulePoll();
    const int unread = message.tip == kHasNewMail ? message.newMailNum : 0;
    view->Image_RedPoint->setVisible(unread > 0);
    if (unread <= 0) return;
    // Played for each answer that reports unread mail, whether or not the number has grown since
    // the last one.
    l_audioUtils->playEffect(sounds::kNewMail);
    view->label_num->setText(unread > kMostMailsCounted ? "99+" : std::to_string(unread));
}

void HomeBottomLogic::upHelpCount() {
    showBadge(*view->help_RedPoint, *view->help_num, l_profile->queue->getHepCount());
}

// Reads the store and not the answer, so it makes no difference which screen had asked for the
// list.
void HomeBottomLogic::updateMark() {
    view->Image_GiftPoint->setVisible(!l_profile->union_->getGiftList().empty());
}

void HomeBottomLogic::setOnLineCount() {
    view->Text_9->setText(std::to_string(l_profile->friend_->getFriendOnlineCount()));
}

void HomeBottomLogic::setNewChatCount(int count) {
    view->Text_10->setText(std::to_string(count));
}

// Of a whole list only the last line is shown, and its sender stays white, as no relation is
// looked up for it. An empty list leaves the ticker as it was.
void HomeBottomLogic::updateFristChatBack(const Records<ChatRecord>& lines) {
    if (!lines.empty()) showChatLine(*lines.back(), SystemConfig::WHITE_COLOR3B);
}

// A line is dropped if its type belongs to no channel, or to another than the one the player has
// chosen. Before any choice, only world lines pass.
void HomeBottomLogic::updateChatBack(const Shared<UpdateChatMessage>& line) {
    const auto channel = chatChannelOf(line->chatType);
    if (!channel || *channel != l_profile->chat->getChatType().value_or(ChatType::World)) return;
    Profile_Chat::askForRelationOf(line->chatRoleId);
    // Uses the relation known at this moment. No slot of the bar recolours the line if a different
    // one becomes known later.
    showChatLine(*line, relationColor(Profile_Chat::getRelationById(line->chatRoleId).relation));
}

void HomeBottomLogic::showChatLine(const WireChatLine& line, Color senderColor) {
    Text& sender = *view->label_ChatName;
    sender.setText(addressee(line) + l_lang->getClientText("PUBLIC_COLON"));
    sender.setColor(senderColor);
    // The ticker is a single row, so a message of several lines is joined with spaces.
    view->noticeText->setText(StringUtil::replaceAll(line.content, "\n", " "));
    // The message begins where the sender ends, so the sender's text has to be set first. A sender
    // at x 40 that is 120 wide puts the message at 160.
    view->noticeText->setX(sender.position().x + sender.size().width);
}

void HomeBottomLogic::showPlace(Place place) {
    if (place == Place::City) {
        view->mainbtn->setImages("image/panel/zhujiemianxiabu_anniu_15.png",
                                 "image/panel/zhujiemianxiabu_anniu_16.png");
    } else {
        view->mainbtn->setImages("image/panel/zhujiemianxiabu_anniu_1.png",
                                 "image/panel/zhujiemianxiabu_anniu_7.png");
    }
    // The caption names the destination, not the present place: on the map it offers the base, in
    // the city the galaxy.
    view->Text_main->setText(
        l_lang->getClientText(place == Place::World ? "HOME_TO_BASE" : "HOME_TO_GALAXY"));
}

/// The main button is not the only way in and out: the radar leads to the map, and the own planet back. A
/// scene that comes back from a battle opens its map before the old scene's map has gone, whose closing then
/// says nothing of where the player is.
void HomeBottomLogic::onWorldOpen(bool open) {
    showPlace(open || isOpen(modules::World) ? Place::World : Place::City);
}

void HomeBottomLogic::onMainbtnClick() {
    if (l_framework->closeAllPanel()) {
        enterCity();
    } else if (isOpen(modules::HomeMain)) {
        return enterWorld();
    } else {
        // Here no city is open, so the player is on the map and goes one step back.
        leaveWorld();
    }
}

void HomeBottomLogic::onTaskbtnClick() {
    toggleScreen(modules::Army);
}

void HomeBottomLogic::onBagbtnClick() {
    toggleScreen(modules::Bag);
}

void HomeBottomLogic::onUnitbtnClick() {
    if (!l_profile->union_->isHaveLeague()) return toggleScreen(modules::Alliance_Nothing);
    // Asked for only by the press that opens the menu. The test must come before the toggle, which
    // changes what isOpen answers.
    if (!isOpen(modules::Alliance_Menu)) l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT_LIST);
    toggleScreen(modules::Alliance_Menu);
}

void HomeBottomLogic::onFriendsbtnClick() {
    l_command->createModule(modules::Friends_List);
}

void HomeBottomLogic::onMailbtnClick() {
    toggleScreen(modules::MailPanel);
}

void HomeBottomLogic::onSetingbtnClick() {
    toggleScreen(modules::More);
}

// An open chat is closed as well and then created anew, so a press on the ticker ends with one
// chat on screen, whatever was open before. The profile and the chat are closed by name, ahead of
// the panels that closeAllPanel takes care of.
void HomeBottomLogic::onPanel_2Click() {
    if (isOpen(modules::Players_Info)) l_command->destoryModule(modules::Players_Info);
    if (isOpen(modules::Friends_Chat)) l_command->destoryModule(modules::Friends_Chat);
    l_framework->closeAllPanel();
    after(kChatOpenDelay, [] { l_command->createModule(modules::Friends_Chat); });
}

}  // namespace qf
