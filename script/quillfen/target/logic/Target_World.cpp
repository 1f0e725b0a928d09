/*
 * Runs the world target's screen and two pages that it hosts. Target_WorldLogic requests the
 * target and the ranking, then fills one list with either a page or the ranking's rows, and keeps
 * the choice in tab_ and page_. The stages' and chapters' pages read the same world target from
 * the profile store, show none of its figures while it is absent, and redraw on
 * g_signal_Target_World. The ranking has no page of its own, so Target_WorldLogic redraws it when
 * the answer is heard.
 */
#include <algorithm>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mission.h"
#include "script/quillfen/target/Modules.h"
#include "script/quillfen/target/logic/TargetRows.h"
#include "script/quillfen/target/logic/TargetWorld_RankItemLogic.h"
#include "script/quillfen/target/logic/TargetWorld_RanktimeItemLogic.h"
#include "script/quillfen/target/logic/Target_ItemLogic.h"
#include "script/quillfen/target/logic/Target_ProgressLogic.h"
#include "script/quillfen/target/logic/Target_WorldLogic.h"
#include "script/quillfen/target/logic/Target_World_DescLogic.h"
#include "script/quillfen/target/logic/Target_World_Page1Logic.h"
#include "script/quillfen/target/model/MarkerLabel.h"
#include "script/quillfen/target/model/TargetGoals.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Target.h"
#include "script/stores/signal/Signal_Target.h"

namespace qf {
namespace {

/// The card's padding, within which its texts stay.
constexpr double kCardInset = 20;

/// Where a bar's left end lies in its parent, whatever its anchor.
double leftEnd(const Node& bar) {
    // A bar at x 200 with anchor 0.5 and width 300 starts at 50.
    return bar.position().x - bar.anchor().x * bar.size().width;
}

}  // namespace

void Target_WorldLogic::setView() {
    l_framework->setPanelSize(*view);
    // The order fixes the numbering: chagePage's tab 1 is the first button, index 0 in the strip.
    tabs_.bind({view->Button_mubiao, view->Button_shandian, view->Button_paiming});
}

void Target_WorldLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_WORLD_TARGET);
    l_msgSender->sendMessage(CG_GET_WORLD_HISRANK);
}

void Target_WorldLogic::addSlot() {
    // The store asks too, for a ranking that it lacks.
    hear(CG_GET_WORLD_HISRANK, [this] {
        // An answer that arrives on another tab must not replace its page; the ranking is read
        // from the store when its tab is chosen.
        if (tab_ == kRankingPage) updateWorldHISRank();
    });
}

void Target_WorldLogic::chagePage(int tab) {
    tabs_.select(tab - 1);
    ListView& list = *view->ListView_1;
    list.removeAllChildren();
    // Both are set before a page is built: fitPage reads tab_, and page_ must let go of the page
    // just removed, so that a resize on the ranking finds nothing to fit.
    tab_ = tab;
    page_ = nullptr;
    if (tab == kStagesPage) {
        auto page = makeView<Target_World_Page1Control>();
        fitPage(page.control);
        page_ = &page.control;
        list.addChild(std::move(page.node));
    } else if (tab == kRankingPage) {
        updateWorldHISRank();
    } else {
        auto page = makeView<Target_ProgressControl>();
        fitPage(page.control);
        page_ = &page.control;
        list.addChild(std::move(page.node));
    }
}

void Target_WorldLogic::fitPage(IControl& page) {
    const Size room = view->ListView_1->size();
    l_framework->fitToHeight(page, room.height);
    // The chapters' page takes the list's whole size, width included, after the fit; the stages'
    // page keeps what the fit gave it.
    if (tab_ == kChaptersPage) page.node().setSize(room);
}

void Target_WorldLogic::onScreenResized() {
    if (IControl* page = page_.get()) fitPage(*page);
}

void Target_WorldLogic::updateWorldHISRank() {
    ListView& list = *view->ListView_1;
    list.removeAllChildren();
    l_profile->target->askForWorldHISRank();
    const auto& ranking = l_profile->target->getWorldHISRank();
    // The list stays empty until a ranking is stored; the handler in addSlot then calls this
    // again.
    if (!ranking) return;
    addView<TargetWorld_RanktimeItemControl>(
        list, ranking->empty() ? std::nullopt : std::optional{ranking->front()});
    // One row is built from the layout; the rest are copies of it, so a long ranking reads the layout once.
    std::unique_ptr<Node> pattern;
    for (const WireWorldRank& entry : *ranking) {
        if (!pattern) {
            auto first = makeView<TargetWorld_RankItemControl>(entry);
            // Copied before the node moves into the list. The pattern carries the first entry's
            // texts, so each further row has to be given its own entry.
            pattern = first.node->clone();
            list.addChild(std::move(first.node));
            continue;
        }
        auto& row = list.addChild(pattern->clone());
        adoptView<TargetWorld_RankItemControl>(row, entry);
    }
}

void Target_World_Page1Logic::addCallBack() {
    l_framework->addSlot2Signal(this, g_signal_Target_World, &Target_World_Page1Logic::updateTarget);
}

void Target_World_Page1Logic::updateTarget() {
    ListView& list = *view->ListView_1;
    list.removeAllChildren();
    addTargetTitle(list, l_lang->getClientText("TARGET_XXSM"));
    addView<Target_World_DescControl>(list);
    const auto& target = l_profile->target->getWorldTarget();
    if (!target) return;

    const int branch = target->branchNum;
    const auto stages = goalIds([branch](int type) { return isWorldStage(type, branch); });
    // Rebuilt on every update, since a change of branch brings other stages and another top.
    const int top = buildStageMarkers(*view->Image_21, *view->jieduan, *view->jieduan_num, stages);
    const int total = std::min(target->worldTotalScore, top);
    const double share = std::clamp(divideOrZero(total, top), 0.0, 1.0);
    view->Text_Number->setText(std::to_string(total));
    view->Text_Time->setText(std::to_string(target->rank));
    view->LoadingBar_1->setPercent(share * 100);
    const LoadingBar& bar = *view->LoadingBar_1;
    // Only x follows the share: on a bar that starts at 50 and is 300 wide, a share of 0.4 puts
    // the pointer at 170.
    view->Image_46->setPosition({leftEnd(bar) + share * bar.size().width, view->Image_46->position().y});

    addTargetMissions(list, target->missionIds, true);
    // The bar measures the shared total, but these rewards go by the player's own score, uncut by
    // the top.
    const int own = target->selfWorldScore;
    addRewardTable(list, l_lang->getClientText("TARGET_JFJL"), stages,
                   [own](int threshold) { return threshold <= own; });
    // Here a smaller number is better: rank 5 reaches a threshold of 10 but not one of 3.
    const int rank = target->rank;
    addRewardTable(list, l_lang->getClientText("Target_World_Page1Logic_PaiHangJiangLi"),
                   goalIds([](int type) { return type == kRankReward; }),
                   [rank](int threshold) { return rankRewardReached(rank, threshold); });
}

void Target_ProgressLogic::addCallBack() {
    l_framework->addSlot2Signal(this, g_signal_Target_World, &Target_ProgressLogic::updateTarget);
}

void Target_ProgressLogic::updateTarget() {
    const auto& target = l_profile->target->getWorldTarget();
    if (!target) return;
    view->Text_dec->setText(std::string{l_cfg2profile->target_world_lv.getWorldDesc2(target->branchNum)});
    const auto chapters = goalIds([](int type) { return type == kChapter; });
    const int total = target->worldTotalScore;
    // With chapters at 100, 300 and 600, a total of 250 is measured against 300 and gives 83.33%.
    // Past the last chapter the total is measured against itself, which gives 100%.
    const int threshold = chapterThreshold(chapters, total);
    const double percent = std::clamp(divideOrZero(total, threshold) * 100, 0.0, 100.0);
    view->jieduan_num->setText(std::to_string(threshold));
    view->LoadingBar_1->setPercent(percent);
    view->Text_12->setText(fmt::format("{:3.2f}%", percent));
    Node& pointer = *view->Image_27;
    pointer.setPosition({leftEnd(*view->LoadingBar_1) + percent / 100 * view->LoadingBar_1->size().width,
                         pointer.position().y});
    // Near either end the share stays over the card.
    const Node& card = *pointer.parent();
    // The shift is worked out in the card's coordinates and added to the pointer's middle. On a
    // card 600 wide, a label 80 wide over a pointer at 30 would start at -10, so it moves 30 right
    // to clear the inset of 20.
    view->Text_12->setX(pointer.size().width / 2 + shiftIntoSpan(pointer.position().x,
                                                                 view->Text_12->size().width, kCardInset,
                                                                 card.size().width - kCardInset));
    view->Text_Number->setText(fmt::format("{}/{}", target->nowChapterNum, chapters.size()));

    ListView& list = *view->ListView_1;
    list.removeAllChildren();
    for (const int id : chapters) {
        // Judged by the full total, not by the chapter threshold shown on the bar.
        addView<Target_ItemControl>(list, {.goalId = id, .reached = total >= thresholdOf(id)});
    }
}

}  // namespace qf
