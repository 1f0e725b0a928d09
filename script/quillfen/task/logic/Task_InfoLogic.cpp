/*
 * Shows one mission and keeps it current: each push for the same mission runs show again with the
 * new record. Timed missions hand their button and countdown to a TimedAction, while the others
 * show counted progress with either a claim or a go button. The rewards are laid out only once,
 * after which the dialog grows to fit them. A claim is sent to the store and the dialog closes;
 * its answer is handled by TaskLogic, which calls getRewardEffect if the details show that
 * mission.
 */
#include "script/quillfen/task/logic/Task_InfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/task/logic/Task_Info_Item2Logic.h"
#include "script/quillfen/task/logic/Task_Info_ItemLogic.h"
#include "script/quillfen/task/model/MissionList.h"
#include "script/quillfen/task/model/MissionRewards.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Mission.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

/// The dialog grows once the reward rows have been laid out.
constexpr double kFitDelay = 1.0 / 30;
/// The room between the two item cells of a row.
constexpr double kItemGap = 56;

// Depends on the order of the enum: everything from Award4 to Award10, both included, is drawn
// with the resource cell.
bool isResource(AwardType type) {
    return type >= AwardType::Award4 && type <= AwardType::Award10;
}

/// Kinds whose progress nothing in the game leads to: there is no go button.
bool hasNoPlace(const MissionRecord& mission) {
    const int kind = mission.finishType.value_or(0);
    return kind >= 101 && kind <= 103;
}

/// Places the cells two to a row; `secondX` is where the second of each row starts.
template <class Control>
void addRewardRows(ListView& list, const std::vector<MissionReward>& rewards, double secondX) {
    // Five rewards make rows of two, two and one. The row takes its height from the first cell,
    // and the second is placed only if there is one.
    for (std::size_t i = 0; i < rewards.size(); i += 2) {
        auto row = std::make_unique<Node>();
        auto& first = addView<Control>(*row, rewards[i]);
        row->setSize({list.size().width, first.node().size().height});
        if (i + 1 < rewards.size()) {
            auto& second = addView<Control>(*row, rewards[i + 1]);
            second.node().setPosition({secondX, 0});
        }
        list.addChild(std::move(row));
    }
}

}  // namespace

void Task_InfoLogic::setView() {
    view->Text_Link->setVisible(false);
    view->LoadingBar_3->setVisible(false);
    // Kept from before any reward is added, as fitRewards measures the growth against it.
    listHeight_ = view->ListView_2->size().height;
    action_.bind(node(), {.button = view->Button_Ceate,
                          .label = view->Text_Receive,
                          .time = view->Text_ZD,
                          .bar = view->LoadingBar_1});
}

void Task_InfoLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Mission_Update, &Task_InfoLogic::updateTaskList);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &Task_InfoLogic::updateQueue);
}

void Task_InfoLogic::updateView(const Shared<MissionRecord>& mission) {
    if (!mission) return close();
    show(mission);
}

void Task_InfoLogic::show(const Shared<MissionRecord>& mission) {
    info_ = mission;
    view->Text_Title->setText(info_->name);
    view->Text_Desc->setText(info_->desc);
    view->LoadingBar_1->setVisible(true);
    if (info_->misType == TaskType::Time) {
        view->LoadingBar_1->setPercent(0);
        view->Text_ZD->setText(missionDuration(info_->goal));
        view->Button_Ceate->setVisible(true);
        view->Button_Ceate->setTouchable(true);
        view->Button_Ceate->setBright(true);
        view->Button_Link->setVisible(false);
        // Comes after the duration and the empty bar, so that the action can put the countdown of
        // a running mission in their place.
        action_.show(info_);
    } else {
        showCounted();
    }
    fillRewards();
}

void Task_InfoLogic::showCounted() {
    view->Text_ZD->setText(progressText(*info_));
    view->LoadingBar_1->setPercent(progressPercent(*info_));
    // Any status other than InProgress counts as done. Claim and go are never shown together, and
    // a goal without a place shows neither while in progress.
    const bool done = info_->status != MissionStatus::InProgress;
    Button& claim = *view->Button_Ceate;
    claim.setVisible(done);
    claim.setTouchable(done);
    claim.setBright(done);
    claim.setEffectByType(done);
    if (done) view->Text_Receive->setText(l_lang->getClientText("TASK_BUTTON_2"));
    const bool go = !done && !hasNoPlace(*info_);
    view->Button_Link->setVisible(go);
    view->Button_Link->setTouchable(go);
    view->Text_Link->setVisible(go);
}

void Task_InfoLogic::fillRewards() {
    // show runs again with every push for this mission. Without the flag each push would append
    // the same rewards once more.
    if (rewardsFilled_) return;
    rewardsFilled_ = true;
    std::vector<MissionReward> resources;
    std::vector<MissionReward> items;
    for (const MissionReward& reward : info_->rewardList) {
        (isResource(reward.rtype) ? resources : items).push_back(reward);
    }
    ListView& list = *view->ListView_2;
    const double half = list.size().width / 2;
    addRewardRows<Task_Info_Item2Control>(list, resources, half);
    // In a list 456 wide, an item cell gets (456 - 56) / 2 = 200, so the second one starts at 256.
    // Resource cells have no gap, and their second starts at 228.
    const double itemWidth = (list.size().width - kItemGap) / 2;
    addRewardRows<Task_Info_ItemControl>(list, items, itemWidth + kItemGap);
    after(kFitDelay, [this] { fitRewards(); });
}

void Task_InfoLogic::fitRewards() {
    ListView& list = *view->ListView_2;
    // If the list was 200 high and its content needs 260, everything grows by 60. Content that
    // fits leaves the dialog as it is.
    const double grow = list.innerSize().height - listHeight_;
    if (grow <= 0) return;
    Node& frame = *view->Image_15;
    Node& inner = *view->Image_Bg;
    frame.setSize({frame.size().width, frame.size().height + grow});
    // Half the growth downwards: for a frame placed by its centre, the top edge stays where it was
    // and the added room appears below.
    frame.setPosition({frame.position().x, frame.position().y - grow / 2});
    inner.setSize({inner.size().width, inner.size().height + grow});
    // Uses the frame's new height, so the frame has to be resized first.
    inner.setPosition({inner.position().x, (frame.size().height - inner.size().height) / 2});
    list.setSize({list.size().width, list.size().height + grow});
    // Positions count from the bottom edge, so the children move up by the growth to keep their
    // distance from the top. The list and Image_29 are left in place.
    for (const auto& child : inner.children()) {
        if (child.get() == view->Image_29 || child.get() == view->ListView_2) continue;
        child->setPosition({child->position().x, child->position().y + grow});
    }
    list.refreshView();
}

void Task_InfoLogic::updateTaskList(const Shared<MissionRecord>& pushed) {
    if (info_ && sameMission(*pushed, *info_)) show(pushed);
}

void Task_InfoLogic::updateQueue() {
    // Only timed missions depend on the queue; a counted one would have its progress overwritten
    // by the action.
    if (info_ && info_->misType == TaskType::Time) action_.show(info_);
}

bool Task_InfoLogic::claimable() const {
    // A timed mission is judged by its action, any other by its status alone.
    if (!info_) return false;
    return info_->misType == TaskType::Time ? action_.claimable()
                                            : info_->status != MissionStatus::InProgress;
}

void Task_InfoLogic::claim() {
    // The mission is sent before closing, while info_ is certain to be held.
    l_profile->task->sendCompleteTaskMess(info_);
    close();
}

void Task_InfoLogic::onButton_CeateClick() {
    // Tested at the moment of the tap, as a push may have finished the mission meanwhile.
    // Otherwise showTaskGuide decides between leading the player somewhere and pressing the timed
    // action.
    if (claimable()) return claim();
    showTaskGuide();
}

void Task_InfoLogic::onButton_LinkClick() {
    if (claimable()) return claim();
    showTaskGuide();
}

void Task_InfoLogic::getRewardEffect() {
    auto rewards = info_ ? rewardEntries(*info_) : std::vector<RewardEntry>{};
    // With nothing to play, no end of an effect would ever come to close the dialog, so it closes
    // right away.
    if (rewards.empty()) return close();
    // Nothing more can be done here while the rewards are shown.
    view->Button_Ceate->setTouchable(false);
    view->Button_Link->setTouchable(false);
    l_QvTipsLabel->playRewardEffect(std::move(rewards), {this, [this] { close(); }});
}

}  // namespace qf
