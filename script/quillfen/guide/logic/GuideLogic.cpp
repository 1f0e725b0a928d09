/*
 * Decides which tutorial step is active, which is the one in the model's guideId. A report from
 * the game may complete the running step, then end its group, then start another group. Each of
 * these asks startGuid() for a change, which waits in waitGuidId_ until the display has cleared
 * the last step and calls back. Steps that were interrupted or came too early lie on guideStatck_
 * until a group ends. Saving a finished group can close the whole tutorial, so retired() is
 * checked before work goes on.
 */
#include "script/quillfen/guide/logic/GuideLogic.h"

#include <fmt/format.h>

#include "script/framework/Framework.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/guide/logic/GuideDisplay.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Common.h"

namespace qf {
namespace {

constexpr double kEndReportDelay = 1.0 / 30;
/// From this step on, the galaxy map frames its monsters.
constexpr int kMonsterHuntStep = 901;

int activeStep() {
    return l_guideModel->guideId;
}

bool isFinished(int groupId) {
    return std::ranges::count(l_guideModel->guideInfo, groupId) > 0;
}

/// Whether a change ends the running group or stays within it.
bool staysInGroup(int stepId) {
    return stepId == kNoGuideStep || groupOfStep(stepId).id == groupOfStep(activeStep()).id;
}

void closePanelsFor(const GuideGroup& group) {
    if (group.closesPanels) l_framework->closeAllPanel();
}

}  // namespace

void GuideLogic::setView() {
    // The display calls this each time one of its effects has gone. The id is passed by value, so
    // startGuid() may reset waitGuidId_ on the way.
    const auto retry = [this] {
        if (waitGuidId_) startGuid(*waitGuidId_);
    };
    display_ = &view->markLayer->add<GuideDisplay>(*view->uiLayer, Callback<void()>{this, retry});
    for (const int id : l_cfg2profile->guide_group.sortedIds()) {
        if (!isFinished(id)) guideGroup_.push_back(guideGroupOf(id));
    }
}

void GuideLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signale_Guide_Trigger, &GuideLogic::triggerHandler);
}

void GuideLogic::updateView() {
    checkGuideEnd();
    // A group that follows one from an earlier visit can start now.
    double delay = 0;
    // The reports are spread out: three finished groups are announced after 1/30, 2/30 and 3/30 of
    // a second.
    for (const int groupId : l_guideModel->guideInfo) {
        announceEnd(groupId, delay += kEndReportDelay);
    }
}

void GuideLogic::onScreenResized() {
    display_->followScreen();
}

void GuideLogic::triggerHandler(const GuideReport& report) {
    if (l_guideModel->isStepRunning()) {
        const GuideStep step = guideStepOf(activeStep());
        if (step.done.matches(report)) leaveStepFor(step.nextId);
    }
    // The active step is read anew, since the lines above may have moved on to another step or
    // ended the group.
    if (l_guideModel->isStepRunning() && groupOfStep(activeStep()).end.matches(report)) {
        leaveStepFor(kNoGuideStep);
    }
    startMatchingGroups(report);
}

void GuideLogic::leaveStepFor(int stepId) {
    // A step that was completed or ended must not come back from the stack later.
    std::erase(guideStatck_, activeStep());
    startGuid(stepId);
}

void GuideLogic::startMatchingGroups(const GuideReport& report) {
    for (const GuideGroup& group : guideGroup_) {
        // The change of step that came before this loop may have closed the tutorial.
        if (retired()) return;
        if (!isFinished(group.id) && group.start.matches(report) && offerGroup(group)) return;
    }
}

bool GuideLogic::offerGroup(const GuideGroup& group) {
    const int running = activeStep();
    if (running == kNoGuideStep) {
        // Such a group is passed over when nothing runs, and it is not queued either.
        if (!group.startsWhenIdle) return false;
        closePanelsFor(group);
    } else if (const GuideGroup current = groupOfStep(running); group.priority > current.priority) {
        closePanelsFor(group);
        // Closing the panels may take away what the running step points at, so its group will
        // start over from its first step. Otherwise it resumes at the step where it was
        // interrupted.
        push(group.closesPanels ? current.startStepId : running);
    } else {
        // A group of equal or lower priority waits on the stack instead of interrupting.
        push(group.startStepId);
        return false;
    }
    startGuid(group.startStepId);
    return true;
}

void GuideLogic::startGuid(int stepId) {
    // interruptSpeech() comes last because asking it cuts the typing short, which a request that
    // changes nothing should not do.
    if (retired() || stepId == activeStep() || display_->interruptSpeech()) return;
    // A group that was told to end does so, whatever else its last step still hears.
    if (waitGuidId_ == kNoGuideStep && staysInGroup(stepId)) stepId = kNoGuideStep;
    if (display_->clearAway()) return hold(stepId);

    // This comes first because endGroup() can call startGuid() again, and a request left here
    // would win over the new one in hold().
    waitGuidId_.reset();
    if (stepId == kNoGuideStep) return endGroup();
    beginStep(stepId);
}

/// The first request wins, except that a group's end overtakes its next step: what that step points at may
/// be gone for good.
void GuideLogic::hold(int stepId) {
    if (!waitGuidId_ || (stepId == kNoGuideStep && staysInGroup(*waitGuidId_))) waitGuidId_ = stepId;
}

void GuideLogic::beginStep(int stepId) {
    const int previous = std::exchange(l_guideModel->guideId, stepId);
    if (stepId == kMonsterHuntStep) l_profile->world->showMonsterFrame = true;
    l_framework->emit(g_signale_HIDE_HOME_RIGHT);
    view->skipbutton->setVisible(true);

    if (previous != kNoGuideStep) {
        const GuideGroup left = groupOfStep(previous);
        // A group counts as finished when it is left from its last step. One that is interrupted
        // earlier is not recorded and can come back.
        if (previous == left.lastStepId) saveFinishedGuide(left);
        // A step that leads into another group starts that group, as a clear screen if it asks for one:
        // what the last group left open would cover the next one's targets.
        if (const GuideGroup entered = groupOfStep(stepId); !retired() && entered.id != left.id)
            closePanelsFor(entered);
    }
    // Saving the group above may have closed the tutorial.
    if (!retired()) display_->showStep(guideStepOf(stepId));
}

void GuideLogic::endGroup() {
    // The active step is cleared before the next one is asked for, so that beginStep() does not
    // take the ended group for one it has just left.
    const GuideGroup ended = groupOfStep(std::exchange(l_guideModel->guideId, kNoGuideStep));
    l_framework->emit(g_signale_SHOW_HOME_RIGHT);
    view->skipbutton->setVisible(false);

    // The ended group is not recorded yet, so pop() is told of it and can drop its leftover steps.
    // The waiting step starts before the record is saved, as saving may close the tutorial.
    if (const int waiting = pop(ended); waiting != kNoGuideStep) {
        closePanelsFor(groupOfStep(waiting));
        startGuid(waiting);
    } else {
        display_->showNothing();
    }
    saveFinishedGuide(ended);
    announceEnd(ended.id, kEndReportDelay);
}

void GuideLogic::push(int stepId) {
    if (isFinished(groupOfStep(stepId).id) || std::ranges::count(guideStatck_, stepId) > 0) return;
    guideStatck_.push_back(stepId);
}

int GuideLogic::pop(const GuideGroup& ending) {
    while (!guideStatck_.empty()) {
        const int stepId = guideStatck_.back();
        guideStatck_.pop_back();
        const int groupId = groupOfStep(stepId).id;
        // A repeating group may be resumed even from its own end.
        const bool over = isFinished(groupId) || (groupId == ending.id && !ending.repeats());
        if (!over) return stepId;
    }
    return kNoGuideStep;
}

void GuideLogic::saveFinishedGuide(const GuideGroup& group) {
    if (retired() || isFinished(group.id) || group.repeats()) return;
    l_guideModel->guideInfo.push_back(group.id);
    // The whole list is sent each time: once group 12 is done after 3 and 7, the text is "3,7,12".
    l_msgSender->sendMessage(CG_SAVE_GUIDES, {fmt::to_string(fmt::join(l_guideModel->guideInfo, ","))});
    checkGuideEnd();
}

void GuideLogic::checkGuideEnd() {
    // Repeating groups are not recorded as finished, so they must not keep the tutorial open.
    const auto isLeft = [](const GuideGroup& group) { return !group.repeats() && !isFinished(group.id); };
    if (std::ranges::any_of(guideGroup_, isLeft)) return;

    l_guideModel->guideOpen = false;
    // The signal is sent just when a step was active, as beginStep() had hidden that part of the
    // home screen.
    if (std::exchange(l_guideModel->guideId, kNoGuideStep) != kNoGuideStep) {
        l_framework->emit(g_signale_SHOW_HOME_RIGHT);
    }
    close();
}

void GuideLogic::announceEnd(int groupId, double delay) {
    if (retired()) return;
    after(delay, [groupId] { l_guideModel->trigger(GuideCondition::GROUP_GUIDE_EDN, groupId); });
}

}  // namespace qf
