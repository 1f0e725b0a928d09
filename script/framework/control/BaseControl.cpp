/*
 * Runs a screen's life from init() to its removal, passing each step on to the logic object it
 * owns. Entering the scene connects slots and triggers the first fill, and leaving disconnects
 * them. Closing starts in destoryModule() and ends in finishClosing(), at once or after an
 * animation. The closed_ flag is shared by these paths and keeps a closed control from connecting,
 * filling or closing again.
 */
#include "script/framework/control/BaseControl.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/MissingContent.h"
#include "script/base/language/WidgetText.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/control/BaseLogic.h"

namespace qf {
namespace {

constexpr double kViewShowDelay = 0.2;

/// A closing panel swells a little, then shrinks away.
Action shrinkAway() {
    return act::sequence(act::scaleTo(0.15, 1.1), act::scaleTo(0.1, 0.2));
}

}  // namespace

BaseControl::BaseControl(Node& node, std::string_view name) : IControl(node, name) {}

BaseControl::~BaseControl() = default;

bool BaseControl::init(const std::any& argument) {
    createView();
    if (!logic_->setArgument(argument)) {
        log::error("{} was opened with an argument of another type ({})", getoduleName(),
                   argument.type().name());
        // With this set, entering the scene later neither adds slots nor fills the view, and
        // MvcEngine no longer counts the control as open.
        closed_ = true;
        return false;
    }
    logic_->setView();
    addCallBack();
    logic_->addCallBack();
    logic_->requestMsg();

    // A control built around a node that is already on screen has missed these.
    if (!node().running()) return true;
    onEnter();
    onEnterTransitionFinish();
    return true;
}

Node* BaseControl::findWidget(Node& parent, std::string_view name) {
    Node* found = parent.childByName(name);
    for (auto child = parent.children().begin(); !found && child != parent.children().end(); ++child) {
        // A child with a controller is matched by its own name but not searched, so a sub-view's
        // inner widgets stay out of its host's results.
        if (!(*child)->controller()) found = findWidget(**child, name);
    }
    setString(found);
    return found;
}

Node* BaseControl::keepStandIn(std::string_view name, std::unique_ptr<Node> standIn) {
    l_missing->report("widget", fmt::format("{}/{}", getoduleName(), name));
    // Under a parent of its own, for the screens that ask a widget for its parent.
    return &standIns_.emplace_back(std::make_unique<Node>())->addChild(std::move(standIn));
}

BaseLogic* BaseControl::keepLogic(std::unique_ptr<BaseLogic> logic) {
    logic_ = std::move(logic);
    logic_->control_ = this;
    return logic_.get();
}

void BaseControl::show(const std::any& argument) {
    node().setVisible(true);
    if (_sys_bg) _sys_bg->setVisible(true);
    logic_->showWith(argument);
}

void BaseControl::hide() {
    node().setVisible(false);
    logic_->hide();
}

void BaseControl::updateView(const std::any& argument) {
    logic_->updateViewWith(argument);
}

void BaseControl::onEnter() {
    addSlot();
}

void BaseControl::onEnterTransitionFinish() {
    // A panel comes through here with isTransitionFinished still false while it enters, so its
    // first fill waits until the flag is set and this runs again.
    if (!isTransitionFinished || closed_) return;
    node().after(kViewShowDelay,
                 [this] { l_framework->emit(g_signal_View_Shown, std::string(getoduleName())); });
    if (std::exchange(initViewed_, true)) return;
    logic_->firstUpdateView();
}

void BaseControl::onExit() {
    removeSlot();
}

void BaseControl::onCleanup() {
    closed_ = true;
    retire();
    logic_->retire();
}

void BaseControl::addSlot() {
    if (closed_ || slots_) return;
    // Ids taken before and after the logic connects bracket its slots, which lets removeSlot()
    // drop them as one range.
    const SlotId first = l_framework->nextSlotId();
    logic_->addSlot();
    slots_ = {first, l_framework->nextSlotId()};
}

void BaseControl::removeSlot() {
    // Emptied first, so the onExit() that follows a close finds nothing left to remove.
    const auto slots = std::exchange(slots_, std::nullopt);
    if (!slots) return;
    l_framework->removeSlotsOf(logic_.get(), slots->first, slots->last);
    logic_->removeSlot();
}

void BaseControl::destoryModule() {
    // Set before the sub-views and the logic are told, so a call back into this method returns at
    // once.
    if (std::exchange(closed_, true)) return;
    for (const auto& subView : subViews_) {
        if (subView) subView->destoryModule();
    }
    logic_->closeChildren();
    logic_->destoryModule();

    node().setInert(true);
    // Must come before the closing animation starts below, or it would stop that too and
    // finishClosing() would not run.
    node().stopAllActions();
    removeSlot();
    logic_->retire();

    if (isPanel && node().visible()) {
        node().setTextRestScale(1);
        node().run(act::sequence(shrinkAway(), act::call([this] { finishClosing(); })));
    } else {
        finishClosing();
    }
}

void BaseControl::finishClosing() {
    log::debug("closed {}", getoduleName());
    if (_sys_bg) _sys_bg->remove();
    l_framework->emit(g_signal_Panel_Closed, std::string(getoduleName()));
    node().remove();
}

}  // namespace qf
