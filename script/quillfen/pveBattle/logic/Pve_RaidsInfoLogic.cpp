/*
 * Plays back the results of a sweep as a growing list. showRuns stores the runs, then showRound
 * adds a numbered heading and showItem4 the drops below it, each starting the other by a timer
 * until left_ is empty. The part logics at the end fill those two kinds of row.
 */
#include "script/quillfen/pveBattle/logic/Pve_RaidsInfoLogic.h"

#include "platform/scene/Action.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/pveBattle/logic/Pve_BoxInfoLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_RaidsInfo_Item2Logic.h"
#include "script/quillfen/pveBattle/logic/Pve_RaidsInfo_Item4Logic.h"

namespace qf {

namespace {

constexpr double kRowDelay = 1.0 / 60;
constexpr double kNextRun = 1;
constexpr double kScrollSeconds = 0.2;

}  // namespace

std::vector<std::pair<int, double>> runDrops(std::string_view drops) {
    std::vector<std::pair<int, double>> items;
    for (const auto& piece : StringUtil::split(drops, ';')) {
        const auto parts = StringUtil::split(piece, '|');
        // Also passes over the empty piece that a closing ';' may leave.
        if (parts.size() < 2) continue;
        const auto item = toId<int>(parts[0]);
        const auto count = toCount<Long>(parts[1]);
        if (!item || !count) continue;
        items.emplace_back(*item, static_cast<double>(*count));
    }
    return items;
}

void Pve_RaidsInfoLogic::showRuns(const std::vector<WireSweepReward>& runs) {
    left_ = runs;
    shown_ = 0;
    showRound();
}

void Pve_RaidsInfoLogic::showRound() {
    if (left_.empty()) return;
    ++shown_;
    addView<Pve_RaidsInfo_Item2Control>(*view->ListView_1, shown_);
    after(kRowDelay, [this] { showItem4(); });
}

void Pve_RaidsInfoLogic::showItem4() {
    if (left_.empty()) return;
    // Runs are taken from the back while shown_ counts up: for an answer A, B, C, round 1 shows C,
    // round 2 shows B and round 3 shows A.
    const WireSweepReward run = std::move(left_.back());
    left_.pop_back();
    addView<Pve_RaidsInfo_Item4Control>(*view->ListView_1, run);
    // Scrolls a moment after the row is added, so that the list's end includes it.
    after(kRowDelay, [this] { view->ListView_1->scrollToBottom(kScrollSeconds); });
    after(kNextRun, [this] { showRound(); });
}

void Pve_RaidsInfo_Item2Logic::updateView(const int& run) {
    view->Text_1->setText(l_lang->getClientText("SWEEP_ROUND_NUMBER", run));
}

void Pve_RaidsInfo_Item4Logic::updateView(const WireSweepReward& run) {
    addRewardCells(*view->ListView_1, runDrops(run.itemsIdAndNum));
}

}  // namespace qf
