/*
 * Plays a stage's opening conversation over the paused replay. updateView stores the argument,
 * fills both portraits and shows the first line; from then on each tap moves along the chain of
 * rows in the dialog sheet. link_ carries the state between taps: it holds the row to show next,
 * or kLastLine when there is none. When the chain ends, the engine resumes the round and the panel
 * removes itself.
 */
#include "script/quillfen/battle/logic/Pve_DialogLogic.h"

#include <fmt/format.h>

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/quillfen/battle/logic/BattleEngine.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

// Opacities out of 255, so the listener's portrait is dimmed to about half.
constexpr int kSpeaking = 255;
constexpr int kListening = 125;
constexpr int kLeftSpeaker = 1;

}  // namespace

void Pve_DialogLogic::updateView(const DialogArgument& argument) {
    argument_ = argument;
    const auto first = l_cfg2profile->stage_stage_detail.getLevelDialog<std::int64_t>(argument.pointId);
    showFirstPortraits(first);
    dialogue(first);
}

void Pve_DialogLogic::showFirstPortraits(std::int64_t row) {
    // Both speakers are in sight from the first line, each with the portrait of her first line, so the one
    // who listens is known before she speaks. A chain that loops is followed no further than its rows.
    const auto& lines = l_cfg2profile->dialog_dialog;
    bool left = false;
    bool right = false;
    const std::size_t rows = lines.getKeyList().size();
    for (std::size_t seen = 0; seen < rows && lines.hasRow(row) && !(left && right); ++seen) {
        const bool speaksLeft = lines.getRolePosition<int>(row) == kLeftSpeaker;
        bool& shown = speaksLeft ? left : right;
        // A row without a picture leaves its side open, so a later line of the same side can still
        // fill it.
        if (!shown) shown = showPortrait(row);
        row = lines.getLevelDialog<std::int64_t>(row);
    }
}

bool Pve_DialogLogic::showPortrait(std::int64_t row) {
    const auto& lines = l_cfg2profile->dialog_dialog;
    const std::string_view picture = lines.getRoleImg(row);
    if (picture.empty()) return false;
    Image& portrait =
        lines.getRolePosition<int>(row) == kLeftSpeaker ? *view->Image_left : *view->Image_right;
    portrait.setImage(fmt::format("image/battle/dialog_{}.png", picture));
    return true;
}

void Pve_DialogLogic::dialogue(std::int64_t row) {
    const auto& lines = l_cfg2profile->dialog_dialog;
    if (!lines.hasRow(row)) {
        // The panel keeps its present text here, and the next tap resumes the battle.
        link_ = kLastLine;
        return;
    }
    link_ = lines.getLevelDialog<std::int64_t>(row);
    const int position = lines.getRolePosition<int>(row);
    setRolePosition(position);
    // A row that names no picture keeps the portrait already on that side.
    showPortrait(row);
    view->Text_2->setText(std::string{lines.getRoleSpeak(row)});
    view->Text_1->setText(std::string{lines.getRoleName(row)});
    // The name stands on the speaker's side, under her portrait.
    view->Text_1->setHorizontalAlign(position == kLeftSpeaker ? HorizontalAlign::Left
                                                              : HorizontalAlign::Right);
}

void Pve_DialogLogic::setRolePosition(int position) {
    const bool left = position == kLeftSpeaker;
    view->Image_left->setOpacity(left ? kSpeaking : kListening);
    view->Image_right->setOpacity(left ? kListening : kSpeaking);
}

void Pve_DialogLogic::onButton_17Click() {
    // The row is looked up again because a link may point to a row that the sheet does not hold,
    // which also ends the conversation.
    if (link_ != kLastLine && l_cfg2profile->dialog_dialog.hasRow(link_)) return dialogue(link_);
    resumeBattle(argument_.roundInfo);
}

void Pve_DialogLogic::resumeBattle(const std::string& round) {
    // The panel goes even when the engine is already gone.
    if (BattleEngine* engine = argument_.engine.get()) engine->resumeBattle(round);
    node().remove();
}

}  // namespace qf
