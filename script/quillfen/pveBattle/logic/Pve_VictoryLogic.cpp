/*
 * Presents a won stage: the title comes in, four resource amounts count up together, and then the
 * dropped items slide in one by one. updateView stores the result and the rows before the title
 * starts, because the steps after it read them from callbacks. The last of the four counts starts
 * showNextRow, which calls itself again after each row. The buttons first ask for the chapter's
 * new state, then play the title out and close in its callback.
 */
#include "script/quillfen/pveBattle/logic/Pve_VictoryLogic.h"

#include <cmath>

#include "platform/scene/Action.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/DrawUI.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/pveBattle/logic/Pve_Victory_ItemLogic.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

constexpr double kCountTick = 1.0 / 60;
constexpr double kCountSteps = 30;
constexpr double kRowSeconds = 0.2;

/// Entry `index`, from 0, of a "|"-separated amount; a missing one is 0.
[[nodiscard]] Long amountAt(std::string_view cell, int index) {
    const auto entries = StringUtil::split(cell, '|');
    // For "100|200|300", index 1 gives 200, while -1 and 3 give 0.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return 0;
    return toCount<Long>(entries[static_cast<std::size_t>(index)]).value_or(0);
}

}  // namespace

std::vector<std::pair<int, Long>> dropRows(std::string_view drops) {
    std::vector<std::pair<int, Long>> rows;
    for (const auto& entry : StringUtil::split(drops, ';')) {
        const auto parts = StringUtil::split(entry, '|');
        if (parts.size() < 2) continue;
        const auto item = toId<int>(parts[0]);
        const auto count = toCount<Long>(parts[1]);
        if (!item || !count) continue;
        rows.emplace_back(*item, *count);
    }
    // The last drop of the text is shown first: "5|2;7|1" gives item 7 with count 1, then item 5
    // with count 2.
    std::ranges::reverse(rows);
    return rows;
}

void Pve_VictoryLogic::setView() {
    view->Image_68->setVisible(false);
    for (Text* figure : {view->ziyuan1, view->ziyuan2, view->ziyuan3, view->Text_127})
        figure->setText("");
    l_audioUtils->playEffect(sounds::kVictory);
    addResultBackdrop(node());
    title_ = std::make_unique<ResultTitle>(*view->Image_68,
                                           DrawUI::getAniFilePath(EFF_TYPE::BATTLE_TYPE, "zhangou-shengli"));
}

void Pve_VictoryLogic::updateView(const AttackPointBackMessage& result) {
    result_ = result;
    // A fleet that came home only needs rest; one that was beaten needs more ships.
    using Advice = Pve_VictoryControl::Advice;
    view->show(result.solderStatus == AttackPointBackMessage::kPlainNote ? Advice::Rest : Advice::Shipyard);
    rows_ = dropRows(result.itemsIdAndNum);
    title_->comeIn([this] {
        const auto& stages = l_cfg2profile->stage_stage_detail;
        const int id = result_->pointId;
        const int index = result_->difficultyType;
        countDown(*view->ziyuan1, amountAt(stages.getDorpResourceA(id), index), [] {});
        countDown(*view->ziyuan2, amountAt(stages.getDorpResourceB(id), index), [] {});
        countDown(*view->ziyuan3, amountAt(stages.getDorpResourceC(id), index), [] {});
        // Only this count leads on to the rows. If its amount is 0, they start at once, while the
        // other three may still be counting.
        countDown(*view->Text_127, amountAt(stages.getDorpResourceD(id), index), [this] { showNextRow(0); });
    });
}

void Pve_VictoryLogic::destoryModule() {
    // The stage's own window goes together with this one.
    l_command->destoryModule(modules::Pve_LevelInfo);
}

// Counts a figure up from 0 in about half a second at most and then calls `then` once. An amount
// of 0 or less calls it straight away.
void Pve_VictoryLogic::countDown(Text& figure, Long amount, std::function<void()> then) {
    figure.setText("0");
    if (amount <= 0) return then();
    // Rounded up, so that small amounts still move by at least 1. For 100 the step is 4: tick 25
    // shows 100, and tick 26 passes it, writes the exact amount and stops.
    const Long step = static_cast<Long>(std::ceil(static_cast<double>(amount) / kCountSteps));
    auto value = std::make_shared<Long>(0);
    // Shared with the callback, which needs the timer to cancel itself and is created before the
    // timer is assigned.
    auto timer = std::make_shared<Timer>();
    *timer = every(kCountTick, [&figure, amount, step, value, timer, then] {
        *value += step;
        if (*value > amount) {
            figure.setText(std::to_string(amount));
            timer->cancel();
            then();
            return;
        }
        figure.setText(std::to_string(*value));
    });
}

void Pve_VictoryLogic::showNextRow(std::size_t index) {
    if (index >= rows_.size()) return;
    ListView& list = *view->ListView_1;
    auto [node, row] = makeView<Pve_Victory_ItemControl>(rows_[index]);
    const Size size = node->size();
    // The list lays out the empty holder, already at full size, so the row inside can move without
    // shifting its neighbours.
    auto& holder = list.add<Node>();
    holder.setSize(size);
    Node& shown = holder.addChild(std::move(node));
    shown.setY(-size.height);
    shown.setOpacity(0);
    shown.run(act::sequence(act::parallel(act::moveTo(kRowSeconds, {0, 0}), act::fadeIn(kRowSeconds)),
                            act::call([this, index] { showNextRow(index + 1); })));
}

void Pve_VictoryLogic::askPoints() const {
    // A stage's id is its chapter's id followed by two digits: 100105 / 100 gives 1001.
    // Pve_Level_PopLogic hears the answer and redraws its map and boxes.
    if (result_) l_msgSender->sendMessage(CG_GETPOINTSTATUS, {.chapterId = result_->pointId / 100});
}

void Pve_VictoryLogic::onButton_9Click() {
    askPoints();
    title_->goOut([this] {
        l_battle->openShipyardSoon();
        closeAll();
    });
}

void Pve_VictoryLogic::onButton_7Click() {
    l_audioUtils->playEffect(sounds::kButton);
    askPoints();
    // Read now and captured by value, so the callback does not depend on result_ after the title
    // has gone out.
    const bool armyBack = result_ && result_->armyStatus == AttackPointBackMessage::kArmyBack;
    title_->goOut([this, armyBack] {
        close();
        if (armyBack) l_battle->closePanelsSoon();
    });
}

void Pve_VictoryLogic::onButton_8Click() {
    if (result_) l_command->createModule(modules::Pve_AccateInfo, *result_);
}

}  // namespace qf
