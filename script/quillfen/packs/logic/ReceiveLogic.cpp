/*
 * Fills the layout's ready-made slots with the rewards received, then animates them in and, on
 * closing, out. Each entry is turned into a look and goes to the resource slots or the item slots;
 * resources_ and items_ hold the slots in use, in order. Only when both are complete can arrange
 * place the rows, size the background to them and keep the popup centred.
 */
#include "script/quillfen/packs/logic/ReceiveLogic.h"

#include <algorithm>
#include <cmath>

#include "script/base/util/Number.h"
#include "script/quillfen/packs/model/RewardLook.h"

namespace qf {
namespace {

constexpr std::size_t kItemsPerRow = 4;
constexpr double kRowHeight = 130;
constexpr double kMargin = 50;
constexpr double kShipIconWidth = 100;

constexpr double kBackgroundFade = 1;
constexpr double kItemEntrance = 0.2;
constexpr double kShutSeconds = 0.5;
constexpr double kShutRise = 70;

/// Counts from 0 in some sixty steps.
void countUp(Text& label, double amount) {
    constexpr double kTick = 1.0 / 30;
    constexpr double kSteps = 60;
    // The step is at least 1, so that small amounts still move. An amount of 1000 goes up by 16 a
    // tick; 5 goes up by 1 and is done after six ticks.
    const double step = std::max(1.0, std::floor(amount / kSteps));
    label.every(kTick, [&label, amount, step, running = 0.0]() mutable {
        label.setText(numberText(std::min(running, amount)));
        // The check comes after the text is set, so the last text is the exact amount: for 1000
        // the count reaches 1008 and is shown as 1000.
        if (running >= amount) label.stopAllActions();
        running += step;
    });
}

void riseAndFade(Node& node) {
    // A slot may still be waiting for its entrance or moving in, which would work against the way
    // out.
    node.stopAllActions();
    node.run(act::parallel(act::moveBy(kShutSeconds, {0, kShutRise}), act::fadeOut(kShutSeconds)));
}

}  // namespace

void ReceiveLogic::setView() {
    // Starts unseen, because arrange fades it in once its height is known.
    view->Image_di->setOpacity(0);
}

void ReceiveLogic::updateView(const std::vector<RewardEntry>& entries) {
    for (const RewardEntry& entry : entries) {
        const auto look = lookOf(entry);
        // An entry without a look uses up no slot, so the shown ones stay next to each other.
        if (!look) continue;
        if (look->kind == RewardLook::Kind::Resource) {
            addResource(*look, entry.num);
        } else {
            addItem(*look, entry.num);
        }
    }
    arrange();
}

void ReceiveLogic::addResource(const RewardLook& look, double amount) {
    const std::size_t index = resources_.size();
    if (index == view->all_Image_icon().size()) return;

    Image& slot = *resources_.emplace_back(view->all_Image_icon()[index]);
    slot.setVisible(true);
    slot.setImage(look.icon);
    countUp(*view->all_Text_num()[index], amount);
}

void ReceiveLogic::addItem(const RewardLook& look, double count) {
    const std::size_t index = items_.size();
    if (index == view->all_Image_daoju().size()) return;

    Image& slot = *items_.emplace_back(view->all_Image_daoju()[index]);
    slot.setVisible(true);
    if (!look.frame.empty()) slot.setImage(look.frame);

    Image& icon = *view->all_Image_item()[index];
    if (!look.icon.empty()) icon.setImage(look.icon);
    if (look.kind == RewardLook::Kind::Ship)
        icon.setFixedSize({kShipIconWidth, kShipIconWidth}, Image::Scaling::Fit);
    view->all_Item_num()[index]->setText("x" + numberText(count));
    view->all_Text_name()[index]->setText(look.name);
}

// Rows are laid downwards from the last resource, or from the background's own y if there is none.
// With that y at 300, no resources and five items, the row lines are 170 and 40, the items land at
// y 220 and 90, and the height is 300 - 40 + 50 = 310.
void ReceiveLogic::arrange() {
    Image& background = *view->Image_di;
    const double top = background.position().y;
    double rowLine = resources_.empty() ? top : resources_.back()->position().y;

    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i % kItemsPerRow == 0) rowLine -= kRowHeight;
        Image& slot = *items_[i];
        slot.setOpacity(0);
        // Each item waits one entrance longer than the one before, so it sets off as that one
        // arrives.
        slot.run(
            act::sequence(act::delay(kItemEntrance * static_cast<double>(i + 1)),
                          act::parallel(act::moveTo(kItemEntrance, {slot.position().x, rowLine + kMargin}),
                                        act::fadeIn(kItemEntrance))));
    }

    const double height = top - rowLine + kMargin;
    const double growth = height - background.size().height;
    background.setHeight(height);
    background.run(act::fadeIn(kBackgroundFade));
    view->Text_title->setY(view->Text_title->position().y + growth);
    // Still in the middle of the screen, on a window of another shape too.
    node().setY(node().position().y + growth / 2);
    node().setPositionGrowth({0.5, 0.5});
}

void ReceiveLogic::shut() {
    riseAndFade(*view->Image_di);
    for (const auto& slots : {resources_, items_}) {
        for (Image* slot : slots) {
            riseAndFade(*slot);
        }
    }
    // Closing waits as long as the fade takes, or the popup would vanish in the middle of it.
    after(kShutSeconds, [this] { close(); });
}

}  // namespace qf
