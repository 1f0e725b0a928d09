/*
 * Lays the shortcuts, the recommended mission and the attack warning over the city, and keeps them
 * in step with the stores and the server's answers. The shortcuts share a column in which only
 * visible buttons take a slot, so a change of visibility is followed by a new layout, at once or a
 * moment later. Laying out the column also places the city again, around the spots where the
 * buttons will come to rest and not where they are in mid-slide. The heights in l_global must be
 * set before setView, as the whole node is placed by them.
 */
#include "script/quillfen/home/logic/HomeMainLogic.h"

#include <cmath>

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/Badge.h"
#include "script/component/Slide.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/Mission.h"
#include "script/network/client2server/Role.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/home/logic/HomeTopLogic.h"
#include "script/quillfen/home/logic/MainCityLayer.h"
#include "script/quillfen/home/logic/ToggleScreen.h"
#include "script/quillfen/home/model/HomeGeometry.h"
#include "script/quillfen/home/model/RecommendedTask.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/shop/Modules.h"
#include "script/quillfen/target/Modules.h"
#include "script/quillfen/task/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_Packs.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Mission.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

/// Lets every other slot of the same message run first.
constexpr double kAfterOtherSlots = 1.0 / 30;
constexpr double kServerTimeDelay = 10;

// The buttons begin this far below slot 0 and slide to their places from there: with slot 0 at
// 600, all of them start at 560.
constexpr double kColumnStartDrop = 40;
constexpr double kHelpButtonY = 50;
constexpr double kHiddenTaskMargin = 50;
// The top group rests at x 0, so this takes it 120 to the left.
constexpr double kHiddenTopGroupX = -120;
constexpr double kAttackWarningDrop = 70;

/// A button with its caption, as it will be once it has slid to `rest` in its parent.
Rect boundsAt(const Node& button, Vec2 rest) {
    // Measured where the button is now, possibly in mid-slide; the shift below corrects for that.
    Rect bounds = button.sceneBounds();
    for (const auto& child : button.children()) {
        // Only visible images among the direct children widen the bounds; other kinds of children
        // are passed over.
        if (child->visible() && dynamic_cast<const Image*>(child.get()))
            bounds = bounds.united(child->sceneBounds());
    }
    // A button now at x 700 whose bounds begin at 670, with its rest at 600, gets bounds that
    // begin at 570. The difference is in the parent's units, so it holds for a parent that is not
    // scaled, and a parent that is itself displaced has to be allowed for by the caller.
    const Vec2 move = rest - button.position();
    return Rect::of(bounds.size(), bounds.origin() + move);
}

}  // namespace

void HomeMainLogic::setView() {
    const Size screen = l_director->screenSize();
    node().setPosition({0, l_global->HOME_BOTTOM_HEIGHT});
    for (Node* button : column()) {
        button->setPosition({columnX(true), columnSlotY(0) - kColumnStartDrop});
    }
    // Takes back the node's own offset: with a bar height of 100 the node stands at 100 and the
    // ground at -100 within it, so the city starts at the screen's bottom edge.
    view->MainGround->setPosition({0, -l_global->HOME_BOTTOM_HEIGHT});
    // The ground holds the layer; city_ only points to it, and placeCity relies on it being set.
    city_ = &view->MainGround->add<MainCityLayer>(Rect::of(screen));
    city_->setGrowth(Growth::wholeScreen());
    // Rounded down to a whole pixel: a panel height of 901 gives 450.5 - 70 = 380.5, and so 380.
    view->AttackNode->setPosition(
        {screen.width / 2, std::floor(l_global->MAIN_PANEL_HEIGHT / 2 - kAttackWarningDrop)});

    l_msgSender->sendMessage(CG_GETBATTLEINFO);
    l_msgSender->sendMessage(CG_GETCHATLIST, {.chatType = toInt(ChatType::World)});
}

void HomeMainLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GETCITYINFO);
    for (const TaskType type : {TaskType::Main, TaskType::Daily, TaskType::Time}) {
        l_msgSender->sendMessage(CG_GET_MISSION_LIST, {.misType = toInt(type)});
    }
    ask(CG_GET_MONTH_CARDS, &HomeMainLogic::onMonthCards);
    // A single request, ten seconds after the others.
    after(kServerTimeDelay, [] { l_msgSender->sendMessage(CG_GET_SERVER_TIME); });
}

void HomeMainLogic::addSlot() {
    hear(CG_GET_ONLINE_GIFT, &HomeMainLogic::setOnLineGift);
    // What the side buttons' screens claim, and the missions claimed anywhere.
    hear(CG_GET_RECHARGE_REWARD,
         [this](const CommonResultMsgMessage& answer) { onCardResult(answer.succeeded()); });
    hear(CG_USE_ONLINE_GIFT, [this](const CommonResultMsgMessage& answer) {
        if (answer.succeeded()) onGiftClaimed();
    });
    hear(CG_COMPLETE_MISSION, [this](const CommonResultMsgMessage& answer) {
        // The recommendation is worked out from the task store, which at this moment could still
        // hold the mission just completed as open.
        if (answer.succeeded()) after(kAfterOtherSlots, [this] { setRecommendTask(); });
    });
    redrawOn(&HomeMainLogic::setRecommendTask, g_signal_Mission_List, g_signal_Mission_Update);
    hear(CG_GET_MONTH_CARDS, &HomeMainLogic::onMonthCards);
    // These two signals also move the bottom bar, and here they move everything that slides. The
    // two about the right side move only the column and the top group.
    l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_BOTTOM, &HomeMainLogic::show);
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_BOTTOM, &HomeMainLogic::hide);
    l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_RIGHT, &HomeMainLogic::showRight);
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_RIGHT, &HomeMainLogic::hideRight);
    hear(CG_GET_ACT_SWITCH, &HomeMainLogic::setActSwitch);
    l_framework->addSlot2Signal(this, g_signal_HELP_COUNT, &HomeMainLogic::setHelpQueueList);
    l_framework->addSlot2Signal(this, g_siganl_Update_World_BattleInfo, &HomeMainLogic::updateDefineState);
}

void HomeMainLogic::updateView() {
    playeAttackAni();
    l_profile->packs->askForOnLineGift();
    // Draws a gift that is already in the store. Otherwise the answer to the request above leads
    // to the same method through the slot in addSlot.
    if (l_profile->packs->getOnLineGift()) setOnLineGift();
    setHelpQueueList();
    setRecommendTask();
    // Comes after the calls that settle which buttons show, since the city is fitted around the
    // visible ones.
    placeCity();
    l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT_LIST);
}

void HomeMainLogic::show() {
    Button& task = *view->Button_Task;
    slideTo(task, {task.position().x, task.size().height}, kQuickSlide);
    slideTo(*view->Button_help, {columnX(true), kHelpButtonY}, kSlowSlide);
    showRight();
}

void HomeMainLogic::hide() {
    Button& task = *view->Button_Task;
    slideTo(task, {task.position().x, -l_global->HOME_BOTTOM_HEIGHT - kHiddenTaskMargin}, kQuickSlide);
    slideTo(*view->Button_help, {columnX(false), kHelpButtonY}, kSlowSlide);
    hideRight();
}

// The order here is the order of the slots.
std::array<Node*, 6> HomeMainLogic::column() const {
    return {view->codebtn, view->timepacks, view->Activity, view->target, view->turntable, view->shop};
}

void HomeMainLogic::slideColumn(double x, double seconds) {
    int slot = 0;
    for (Node* button : column()) {
        // The slot number advances only for visible buttons, so no gaps are left. With codebtn and
        // turntable hidden, timepacks takes slot 0, Activity 1, target 2 and shop 3.
        if (button->visible()) slideTo(*button, {x, columnSlotY(slot++)}, seconds);
    }
    // Need not wait for the slides to end, as restingButtons works out their destinations.
    placeCity();
}

void HomeMainLogic::showRight() {
    // Remembered for resetButton, which may run much later.
    columnShown_ = true;
    slideColumn(columnX(true), kSlowSlide);
    for (Node* button : column()) {
        // Invisible buttons take no slot but cross over too, so that one made visible later starts
        // from the column's side.
        if (!button->visible()) slideTo(*button, {columnX(true), button->position().y}, kQuickSlide);
    }
    slideTo(*view->node_top, {0, view->node_top->position().y}, kSlowSlide);
}

void HomeMainLogic::hideRight() {
    columnShown_ = false;
    slideColumn(columnX(false), kQuickSlide);
    for (Node* button : column()) {
        if (!button->visible()) slideTo(*button, {columnX(false), 0}, kQuickSlide);
    }
    slideTo(*view->node_top, {kHiddenTopGroupX, view->node_top->position().y}, kSlowSlide);
}

// Goes by columnShown_, so a message that arrives while the column is hidden rearranges it where
// it is and does not bring it back into view.
void HomeMainLogic::resetButton() {
    slideColumn(columnX(columnShown_), kSlowSlide);
    slideTo(*view->Button_help, {columnX(columnShown_), kHelpButtonY}, kSlowSlide);
    view->node_top->setX(0);
}

std::vector<Rect> HomeMainLogic::restingButtons() const {
    std::vector<Rect> buttons;
    int slot = 0;
    for (const Node* button : column()) {
        // The x of the shown column is used even while it is hidden, so hiding it does not shift
        // the city. The slots are counted as in slideColumn, and the two must agree.
        if (button->visible()) buttons.push_back(boundsAt(*button, {columnX(true), columnSlotY(slot++)}));
    }
    const Button& task = *view->Button_Task;
    // The same spot to which show() slides the button; a change to one has to be made in the
    // other. The same goes for Button_help below.
    buttons.push_back(boundsAt(task, {task.position().x, task.size().height}));
    if (view->Button_help->visible())
        buttons.push_back(boundsAt(*view->Button_help, {columnX(true), kHelpButtonY}));
    // Nothing here slides this button, so its present position is its resting one.
    if (view->Button_13->visible())
        buttons.push_back(boundsAt(*view->Button_13, view->Button_13->position()));
    // Allows for the group's own slide: hidden at x -120 it gives +120, and each child is measured
    // as if the group stood at 0.
    const Vec2 topGroupMove{-view->node_top->position().x, 0};
    for (const auto& button : view->node_top->children()) {
        if (button->visible()) buttons.push_back(boundsAt(*button, button->position() + topGroupMove));
    }
    // The running jobs' strip hangs from the top bar over the city, as the buttons stand over it.
    if (const auto* top = l_command->getLogic<HomeTopLogic>(modules::HomeTop)) {
        for (const Rect& strip : top->queueStripAtRest())
            buttons.push_back(strip);
    }
    return buttons;
}

void HomeMainLogic::placeCity() {
    const Size between = areaBetweenBars();
    // The free area is given in screen coordinates, hence the bar's height as its lower edge,
    // although this node's own heights count from the bar.
    city_->placeAtStart(restingButtons(), Rect::of(between, {0, l_global->HOME_BOTTOM_HEIGHT}));
}

void HomeMainLogic::resetButtonSoon() {
    after(kAfterOtherSlots, [this] { resetButton(); });
}

void HomeMainLogic::setActSwitch() {
    view->turntable->setVisible(false);
    resetButton();
}

void HomeMainLogic::setRecommendTask() {
    const auto mission = recommendedTask(*l_profile->task);
    // Kept for the press on the button, which opens the task screen on this type. With nothing to
    // recommend it falls back to the main missions.
    taskType_ = mission ? mission->misType : TaskType::Main;
    view->Task_Info->setText(mission ? mission->name : l_lang->getClientText("NOT_RECOMMEND_TASK"));
    // Without a mission the button has its ordinary look, the same as for one still in progress.
    playTaskEffectByType(mission && mission->status == MissionStatus::Finished);
}

void HomeMainLogic::playTaskEffectByType(bool completed) {
    view->Button_Task->setImages(completed ? "image/panel/zhujiemian_renwuwancheng_di.png"
                                           : "image/panel/tuijianrenwu_di.png");
    view->taskEffect->play(completed ? "wanchengrenwu" : "tuijianrenwu");
}

void HomeMainLogic::setHelpQueueList() {
    // The button itself is passed as the badge's background, so a new count can change which
    // buttons show, and the layout is redone.
    showBadge(*view->Button_help, *view->Help_Num, l_profile->queue->getHepCount());
    resetButtonSoon();
}

void HomeMainLogic::playeAttackAni() {
    view->attackEffect->play("xunhuan");
}

// Distinguishes two degrees. A battle in the list shows both the button and the large warning;
// having merely been scouted shows the button alone. The alarm sounds in both cases, at each
// update for as long as the threat lasts.
void HomeMainLogic::updateDefineState() {
    l_profile->world->askForBattleInfoList();
    const bool attacked = !l_profile->world->getBattleInfoList().empty();
    const bool threatened = attacked || l_profile->world->getDetectStateNow() == DetectState::Scouted;
    if (threatened) l_audioUtils->playEffect(sounds::kAlarm);
    view->Button_13->setVisible(threatened);
    view->AttackNode->setVisible(attacked);
}

void HomeMainLogic::onButton_TaskClick() {
    toggleScreen(modules::Task, taskType_);
}

void HomeMainLogic::onButton_helpClick() {
    l_command->createModule(modules::Queue_help);
}

void HomeMainLogic::onButton_13Click() {
    // Without a radar there is no panel to open, so the press only explains what is lacking.
    if (!l_profile->building->hasBuilding(toInt(BuildingType::Radar), 1)) {
        return l_QvTipsLabel->alert(l_lang->getClientText("CG_RECONNOITRE_NO_QINGBAOZHAN"), SHOWTYPE::DOWN);
    }
    for (const auto& radar : l_profile->building->getBuildingByID(toInt(BuildingType::Radar))) {
        // The list can contain buildings that have been removed, and those get no panel.
        if (!radar->removed()) l_command->createModule(modules::BuildingPanel, *radar);
    }
}

void HomeMainLogic::onButton_plunderClick() {
    // The activity can also be neither open nor closed, and then the press does nothing.
    if (l_profile->role->isOpenAct(ActType::PLUNDER)) {
        l_command->createModule(modules::PacksPlunder_ios1);
    } else if (l_profile->role->isClosedAct(ActType::PLUNDER)) {
        l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_2"));
    }
}

void HomeMainLogic::onButton_fitClick() {
    l_command->createModule(modules::PacksFIt_Menu);
}

void HomeMainLogic::onActivityClick() {
    l_command->createModule(modules::Activity_Menu);
}

void HomeMainLogic::onTargetClick() {
    l_command->createModule(modules::Target_Menu);
}

void HomeMainLogic::onShopClick() {
    l_command->createModule(modules::Shop);
}

}  // namespace qf
