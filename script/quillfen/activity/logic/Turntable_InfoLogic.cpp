/*
 * Runs the lottery wheel. A confirmed tap sends the draw and sets the light moving at once; the
 * answer only records the box to stop at, and the light keeps stepping until wheel::advance
 * reports the stop. The methods share spin_, the state of the light, and price_, which must hold
 * text before a spin is offered. Each step is scheduled as an action on the lit box, so stopping
 * the actions of the boxes also ends the run. Button_36 stays disabled from the start of a spin
 * until stopOn or endLight.
 */
#include "script/quillfen/activity/logic/Turntable_InfoLogic.h"

#include <fmt/format.h>

#include "platform/device/Random.h"
#include "platform/widget/Button.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"

namespace qf {

namespace {

/// The prize is named this long after the light stops on it.
constexpr double kPrizeToastDelay = 0.5;
/// Half a blink of the prize's box.
constexpr double kBlink = 0.2;

// Gives the key of the wheel whose window covers the present, or nothing when none does.
std::optional<std::string> wheelNow() {
    const auto& sheet = l_cfg2profile->lottery_lottery;
    std::vector<wheel::Window> windows;
    for (const std::string& key : sheet.getKeyList()) {
        windows.push_back({key, std::string{sheet.getStartTime(key)}, std::string{sheet.getEndTime(key)}});
    }
    // The role's timestamp is in milliseconds and time_t counts seconds: 5000 becomes 5.
    const auto now = static_cast<std::time_t>(l_profile->role->getCurTimestamp() / 1000);
    return wheel::currentWheel(windows, now);
}

int prizeItem(std::string_view key, int boxNumber) {
    return l_cfg2profile->lottery_lottery.numberAt<int>(key, fmt::format("Item_ID{}", boxNumber));
}

}  // namespace

void Turntable_InfoLogic::setView() {
    // setView must run before the light moves, since box and endLight dereference these pointers
    // and they are null until then.
    boxes_ = view->all_box();
}

void Turntable_InfoLogic::requestMsg() {
    ask(CG_GET_LOTTERY_INFO, &Turntable_InfoLogic::updateLottery);
}

void Turntable_InfoLogic::updateView() {
    spin_.startIndex = l_random->between(1, wheel::kBoxes);
    // The label's own text stands in as the price until showWheel finds a running wheel and
    // overwrites it.
    price_ = view->Text_81->text();
    showWheel();
    view->effect->play("daiji");
}

// A box's number on the wheel is not its place in boxes_: boxAt translates it to a place counted
// from 1, and the subtraction makes that an index.
Button& Turntable_InfoLogic::box(int number) const {
    return *boxes_[static_cast<std::size_t>(wheel::boxAt(number) - 1)];
}

void Turntable_InfoLogic::showWheel() {
    const auto key = wheelNow();
    // Without a running wheel, the icons, names and price stay as they are.
    if (!key || !l_cfg2profile->lottery_lottery.hasRow(*key)) return;
    const auto icons = view->all_jiangli();
    const auto names = view->all_name();
    for (int number = 1; number <= wheel::kBoxes; ++number) {
        const int itemId = prizeItem(*key, number);
        const auto index = static_cast<std::size_t>(number - 1);
        icons[index]->setImage(Profile_Item::getItemIcon(itemId));
        names[index]->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(itemId)});
    }
    price_ = StringUtil::format(l_cfg2profile->lottery_lottery.getLotteryCost(*key));
    view->Text_81->setText(price_);
}

void Turntable_InfoLogic::updateLottery(const GetLotteryInfoBackMessage& info) {
    view->number_text->setText(StringUtil::format(info.poolStone));
}

void Turntable_InfoLogic::onButton_36Click() {
    // A tap while the wheel still pops in comes before its first drawing: the price is read first.
    if (price_.empty()) showWheel();
    // Still empty means that no wheel runs, so there is no price to confirm and the tap does
    // nothing.
    if (price_.empty()) return;
    confirm(this, l_lang->getClientText("Lottery_ALERT", price_), [this] { spin(); });
}

void Turntable_InfoLogic::onButton_35Click() {
    l_command->createModule(modules::Turntable_Rank);
}

void Turntable_InfoLogic::onButton_34Click() {
    l_command->createModule(modules::Turntable_Rule);
}

void Turntable_InfoLogic::spin() {
    ask(CG_DO_LOTTERY, &Turntable_InfoLogic::doLottery, &Turntable_InfoLogic::onRefused);
    wheel::startSpin(spin_);
    view->effect->play("daiji");
    start();
    view->Button_36->setEnabled(false);
}

// One step of the light: it lights a box and schedules the next step, which calls this method
// again.
void Turntable_InfoLogic::start() {
    const wheel::Step step = wheel::advance(spin_);
    Button& lit = box(step.box);
    // Clears what an earlier pass left on this box: a pending switch-off, which would darken it
    // too soon, or the blinking of the last prize.
    lit.stopAllActions();
    lit.setHighlighted(true);
    // Leaves before anything is scheduled, so the last box stays lit and no further step follows.
    if (step.stops) return stopOn(step.box);
    lit.after(step.delay, [this] { start(); });
    // The box goes dark kTrail steps after it was lit, which leaves a tail behind the light if
    // kTrail is above 1.
    lit.after(step.delay * wheel::kTrail, [&lit] { lit.setHighlighted(false); });
}

void Turntable_InfoLogic::stopOn(int boxNumber) {
    view->effect->play("chouzhong");
    view->Button_36->setEnabled(true);
    // The names are indexed by the box's number directly, as showWheel fills them, and not through
    // boxAt. The text is copied now, so the delayed toast does not depend on the label.
    const std::string prize = view->all_name()[static_cast<std::size_t>(boxNumber - 1)]->text();
    after(kPrizeToastDelay, [prize] {
        l_QvTipsLabel->alert(l_lang->getClientText("GetLotteryInfoBack_RESULT_1", prize), SHOWTYPE::UP);
    });
    Button& prizeBox = box(boxNumber);
    // Starts from the lit box: dark after 0.2 seconds, lit again after 0.4, and so on until a
    // later pass of the light or endLight stops its actions.
    prizeBox.run(act::forever(
        act::sequence(act::delay(kBlink), act::call([&prizeBox] { prizeBox.setHighlighted(false); }),
                      act::delay(kBlink), act::call([&prizeBox] { prizeBox.setHighlighted(true); }))));
}

void Turntable_InfoLogic::doLottery(const DoLotteryBackMessage& answer) {
    // A prize outside the wheel gives the light nowhere to stop, so the spin ends without a prize
    // toast.
    if (!wheel::isBox(answer.prizeIndex)) return endLight();
    spin_.stopIndex = answer.prizeIndex;
}

void Turntable_InfoLogic::onRefused(const Refusal& refusal) {
    endLight();
    toastRefusal("GetLotteryInfoBack_RESULT_", refusal);
}

// Both halves are needed: stopping the actions cancels the pending step along with the pending
// switch-offs, and so each box must then be darkened by hand.
void Turntable_InfoLogic::endLight() {
    view->Button_36->setEnabled(true);
    for (Button* each : boxes_) {
        each->stopAllActions();
        each->setHighlighted(false);
    }
}

}  // namespace qf
