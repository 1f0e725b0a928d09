/*
 * Resizes screens around their list, pops them in and keeps the order in which panels cover one
 * another. setPanelSize() starts the animation, and its end calls finishPopIn(), which stacks and
 * hides the former current panel before the new one takes its place. popPanel() goes the other
 * way. Entries hold weak references, so a panel may be closed while stacked; it is then skipped
 * when its turn comes.
 */
#include "script/framework/PanelStack.h"

#include <cmath>

#include "platform/scene/Director.h"
#include "platform/widget/ListView.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/Screens.h"
#include "script/framework/control/BaseControl.h"

namespace qf {
namespace {

constexpr double kPopInStartScale = 0.2;
constexpr double kFirstShowDelay = 1.0 / 60;

// Overshoots to 1.1 in 0.15 s, then settles at full size in 0.05 s.
Action popIn() {
    return act::sequence(act::scaleTo(0.15, 1.1), act::scaleTo(0.05, 1));
}

/// The background goes with its panel: on a higher layer, it would take every touch from the next one.
void setShown(IControl& panel, bool shown) {
    panel.node().setVisible(shown);
    if (panel._sys_bg) panel._sys_bg->setVisible(shown);
}

/// Keeps the node's bottom edge where it is.
void shorten(Node& node, double newHeight, double amount) {
    // With the anchor at 0.5, a node of height 600 at y 400 that loses 100 moves to y 350: its
    // bottom edge stays at 100.
    node.setHeight(newHeight);
    node.setY(node.position().y - std::floor(amount * node.anchor().y));
}

/// Shrinks or stretches the first scroll view, or else the first list, and everything around it.
/// False when there is neither.
bool fit(Node& root, double height, double from) {
    Node* list = root.findKind<ScrollView>();
    if (!list) list = root.findKind<ListView>();
    if (!list) return false;

    // From 900 to 700 the excess is 200, taken off the list and off each parent up to the root. A
    // negative excess stretches them instead.
    const double excess = std::floor(from - height);
    shorten(*list, list->size().height - excess, excess);
    for (Node* changed = list; changed != &root; changed = changed->parent()) {
        relayout(*changed->parent(), *changed, excess);
    }
    return true;
}

}  // namespace

void relayout(Node& parent, const Node& changeView, double changehieght) {
    // A parent without a height is left alone, and so are its children.
    if (parent.size().height <= 0) return;
    shorten(parent, std::floor(parent.size().height - changehieght), changehieght);
    for (const auto& child : parent.children()) {
        // Child order decides here, not position: children after `changeView` keep their place.
        if (child.get() == &changeView) break;
        child->setY(std::floor(child->position().y - changehieght));
    }
}

PanelStack::Entry::Entry(IControl& view) : name(view.getoduleName()), control(&view) {}

IControl* PanelStack::Entry::open() const {
    // A control can be closed and still be alive, so both are checked.
    return control && !control->closed() ? control.get() : nullptr;
}

IControl* PanelStack::panel() const {
    return panel_ ? panel_->open() : nullptr;
}

void PanelStack::setPanel(IControl& view) {
    panel_.emplace(view);
}

bool PanelStack::canResize(const IControl& view) const {
    // Refuses a view that is still popping in, so the animation cannot start twice, and the
    // current panel, which must not be stacked upon itself.
    return view.isTransitionFinished && &view != panel();
}

void PanelStack::fitToHeight(IControl& view, double height) {
    if (canResize(view)) fit(view.node(), height, view.node().bounds().height);
}

void PanelStack::setPanelSize(IControl& view, std::optional<double> panelHeight, std::optional<double> cy) {
    if (!canResize(view)) return;
    view.isPanel = true;
    view.isTransitionFinished = false;

    const Size screen = l_director->screenSize();
    const double height = panelHeight.value_or(l_global->MAIN_PANEL_HEIGHT);
    Node& root = view.node();
    const bool fitted = fit(root, height, root.bounds().height);

    root.setAnchor(anchors::kCenter);
    // On a screen 1280 high, a panel of 900 gets its centre at 830, which puts its top edge at
    // 1280.
    root.setPosition(
        {screen.width / 2, fitted ? cy.value_or(screen.height - height / 2) : screen.height / 2});
    // Must follow fit(), which was given the height of the bounds: scaled first, the panel would
    // measure a fifth of its size.
    root.setScale(kPopInStartScale);
    root.setTextRestScale(1);
    root.run(act::sequence(popIn(), act::call([this, &view] { finishPopIn(view); })));
}

void PanelStack::refit(IControl& view, double height, double cy) {
    Node& root = view.node();
    // By its size, not its bounds: a panel that is popping in is smaller than it will be.
    const bool fitted = fit(root, height, root.size().height);
    const Size screen = l_director->screenSize();
    root.setPosition({screen.width / 2, fitted ? cy : screen.height / 2});
}

void PanelStack::finishPopIn(IControl& view) {
    // The exchange yields the old flag, so a second call returns here and the panel is not stacked
    // twice.
    if (std::exchange(view.isTransitionFinished, true)) return;
    view.node().setTextRestScale(0);
    view.node().after(kFirstShowDelay, [&view] { view.onEnterTransitionFinish(); });
    view.reportOpened(kFirstShowDelay);
    if (view.panelType == PanelType::PANEL_ALERT) return;
    // Must come before setPanel(), which overwrites the entry that panel() reads. Without a
    // current panel this passes null, which pushPnale() ignores.
    pushPnale(panel());
    setPanel(view);
}

void PanelStack::pushPnale(IControl* panel) {
    const Screens* screens = l_framework->screens();
    // A panel that the screen manager does not find under its name is neither hidden nor stacked.
    if (!panel || panel->closed() || !screens || !screens->getModuleByName(panel->getoduleName())) return;
    panels_.emplace_back(*panel);
    setShown(*panel, false);
}

IControl* PanelStack::popPanel() {
    panel_.reset();
    // Drops closed entries until an open one turns up: with A open below a closed B, B is
    // discarded and A is shown. If none is open, the result is null.
    while (!panels_.empty() && !panel_) {
        if (IControl* revealed = panels_.back().open()) {
            setShown(*revealed, true);
            setPanel(*revealed);
        }
        panels_.pop_back();
    }
    return panel();
}

bool PanelStack::closeAllPanel() {
    Screens* screens = l_framework->screens();
    if (!screens) return false;
    bool closedAny = !panels_.empty();
    while (!panels_.empty()) {
        const std::string name = std::move(panels_.back().name);
        // Removed before the module is closed, so code that reaches the stack during the closing
        // no longer meets this entry.
        panels_.pop_back();
        screens->destoryModule(name);
    }
    const auto current = std::exchange(panel_, std::nullopt);
    if (current && screens->getModuleByName(current->name)) {
        screens->destoryModule(current->name);
        closedAny = true;
    }
    return closedAny;
}

}  // namespace qf
