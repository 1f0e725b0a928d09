#include "script/quillfen/battle/logic/Pve_DialogLogic.h"

#include "script/mvc/instance/model/cfg2profile/Cfg2Profile.h"
#include "script/quillfen/battle/logic/BattleEngine.h"

namespace qf {
namespace {

constexpr int kSpeaking = 255;
constexpr int kListening = 125;
constexpr int kLeftSpeaker = 1;

}  // namespace

void Pve_DialogLogic::updateView(const DialogArgument& argument) {
    argument_ = argument;
    dialogue(l_cfg2profile->stage_stage_detail.getLevelDialog<std::int64_t>(argument.pointId));
}

void Pve_DialogLogic::dialogue(std::int64_t row) {
    const auto& lines = l_cfg2profile->dialog_dialog;
    if (!lines.hasRow(row)) {
        link_ = kLastLine;
        return;
    }
    link_ = lines.getLevelDialog<std::int64_t>(row);
    setRolePosition(lines.getRolePosition<int>(row));
    view->Text_2->setText(std::string{lines.getRoleSpeak(row)});
    view->Text_1->setText(std::string{lines.getRoleName(row)});
}

void Pve_DialogLogic::setRolePosition(int position) {
    const bool left = position == kLeftSpeaker;
    view->Image_left->setOpacity(left ? kSpeaking : kListening);
    view->Image_right->setOpacity(left ? kListening : kSpeaking);
}

void Pve_DialogLogic::onButton_17Click() {
    if (link_ != kLastLine && l_cfg2profile->dialog_dialog.hasRow(link_)) return dialogue(link_);
    resumeBattle(argument_.roundInfo);
}

void Pve_DialogLogic::resumeBattle(const std::string& round) {
    if (BattleEngine* engine = argument_.engine.get()) engine->resumeBattle(round);
    node().remove();
}

}  // namespace qf
