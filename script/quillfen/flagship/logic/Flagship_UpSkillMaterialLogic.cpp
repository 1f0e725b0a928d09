/*
 * Lists the skills that the player holds and asks the server to teach the chosen one to a
 * flagship. requestMsg fetches the list, onHeldSkills rebuilds the grid from it, and taps move
 * selected_, an index into held_ and cells_ alike. One study request is out at a time; onStudied
 * closes the screen on success and otherwise leaves it open for another try.
 */
#include "script/quillfen/flagship/logic/Flagship_UpSkillMaterialLogic.h"

#include "script/component/Grid.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/rules/flagship/SkillResults.h"
#include "script/stores/signal/Signal_Login.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 4;

}  // namespace

void Flagship_UpSkillMaterialLogic::requestMsg() {
    ask(CG_GETALLROLESKILLS, &Flagship_UpSkillMaterialLogic::onHeldSkills);
}

void Flagship_UpSkillMaterialLogic::addSlot() {
    // An answer lost with the link never comes: learning may be tried again.
    l_framework->addSlot2Signal(this, g_signal_Socket_Closed, &Flagship_UpSkillMaterialLogic::onLinkLost);
}

void Flagship_UpSkillMaterialLogic::onLinkLost() {
    sending_ = false;
}

void Flagship_UpSkillMaterialLogic::onHeldSkills(const GetAllRoleSkillsBackMessage& message) {
    held_ = message.skillList;
    // The choice, the cells and the first cell all belong to the old list, so they go before the
    // refill. A firstCell_ left standing would be cloned after removeAllChildren had taken its
    // node out.
    selected_.reset();
    cells_.clear();
    firstCell_ = nullptr;
    ListView& list = *view->listView_bag;
    list.removeAllChildren();
    list.setShowScrollBar(true);
    view->tishi_1->setVisible(held_.empty());
    fillGridByRows(list, held_.size(), kColumns, {this, &Flagship_UpSkillMaterialLogic::addCell});
}

// Builds a cell's data afresh from held_ and selected_, so refilling a cell is enough to move the
// mark. An empty selected_ equals no index.
ItemCell Flagship_UpSkillMaterialLogic::fillOf(std::size_t index) {
    const WireRoleSkill& skill = held_.at(index);
    return {.skillId = skill.skillId,
            .num = skill.num,
            .selected = selected_ == index,
            .selectCallback = {this, [this, index](const ItemCell&) { select(index); }}};
}

void Flagship_UpSkillMaterialLogic::addCell(std::size_t index) {
    // The first cell is the chosen one until the player taps another.
    if (!selected_) selected_ = index;
    ListView& list = *view->listView_bag;
    // The cells carry this screen's name, under which the tutorial looks for them.
    Node& node = addGridCell(list, kColumns,
                             firstCell_ ? firstCell_->clone() : l_command->createView(modules::MapSP_Item));
    if (!firstCell_) firstCell_ = &node;
    BaseControl* cell = adoptPart(node, modules::MapSP_Item, fillOf(index), moduleName());
    fillPart(cell, modules::MapSP_Item, fillOf(index));
    // Keeps cells_[i] in step with held_[i]; entries not reached yet stay null.
    cells_.resize(std::max(cells_.size(), index + 1));
    cells_[index] = cell;
}

void Flagship_UpSkillMaterialLogic::select(std::size_t index) {
    if (selected_ == index) return;
    const auto previous = selected_;
    selected_ = index;
    // Only the two cells that change are refilled: from 2 to 5, those are 2 and 5. One that is not
    // added yet is skipped and gets its state in addCell.
    for (const auto changed : {previous, std::optional{index}}) {
        if (changed && *changed < cells_.size())
            fillPart(cells_[*changed].get(), modules::MapSP_Item, fillOf(*changed));
    }
}

void Flagship_UpSkillMaterialLogic::onButton_8Click() {
    // sending_ stays set until onStudied or onLinkLost clears it, so a second tap sends nothing.
    if (!selected_ || *selected_ >= held_.size() || sending_) return;
    sending_ = true;
    ask(CG_STUDYHEROSKILLS,
        {.heroId = argu().heroId, .index = argu().index, .skillId = held_[*selected_].skillId},
        &Flagship_UpSkillMaterialLogic::onStudied);
}

void Flagship_UpSkillMaterialLogic::onStudied(const CommonResultMsgMessage& answer) {
    sending_ = false;
    if (answer.is(StudySkillResult::Learned)) {
        // The answer is not for this closing screen: Ship_InfoLogic listens for it and refills its
        // list.
        l_msgSender->sendMessage(CG_GETALLHEROSKILLS, {.heroId = argu().heroId});
        l_QvTipsLabel->alertResult("CG_STUDYHEROSKILLS_", answer.result);
        goBack();
        return;
    }
    l_QvTipsLabel->alertResult("CG_STUDYHEROSKILLS_", answer.result);
}

}  // namespace qf
