#include "script/framework/command/MvcEngine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/scene/Director.h"
#include "platform/widget/LayoutLoader.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/Layers.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/control/BaseControl.h"
#include "script/framework/control/BaseLogic.h"

namespace qf {
namespace {

constexpr double kPanelOpenDelay = 1.0 / 30;

struct PanelPlace {
    double height;
    double centerY;
};

PanelPlace placeOf(PanelType type, double ownHeight) {
    const double screen = l_director->screenSize().height;
    const auto between = [screen](double bottomBar, double topBar) {
        const double height = screen - bottomBar - topBar;
        return PanelPlace{height, screen - height / 2 - topBar};
    };
    switch (type) {
        case PanelType::PANEL_ALERT: return {ownHeight, screen / 2};
        case PanelType::PANEL_FULL: return between(0, 0);
        case PanelType::PANEL_SHOW_TOP: return between(0, l_global->HOME_TOP_HEIGHT);
        case PanelType::PANEL_SHOW_BOTTOM: return between(l_global->HOME_BOTTOM_HEIGHT, 0);
        case PanelType::PANEL_SHOW_TOP_AND_BOTTOM:
            return between(l_global->HOME_BOTTOM_HEIGHT, l_global->HOME_TOP_HEIGHT);
    }
    return {l_global->MAIN_PANEL_HEIGHT, screen / 2};
}

void centerOnScreen(Node& node, Size size) {
    node.setPosition(l_director->screenSize().center() - size.center());
}

/// Where centerOnScreen() left the node, if it is still there: the screen did not move it since.
std::optional<Vec2> stillCentred(const Node* node) {
    if (!node || node->position() != l_director->screenSize().center() - node->size().center()) return {};
    return node->position();
}

/// Centres it on the screen's new shape if it stood where it was centred on the old one.
void centerAgain(Node* node, std::optional<Vec2>& centred) {
    if (!node || !centred || node->position() != *centred) return;
    centerOnScreen(*node, node->size());
    centred = node->position();
}

/// Where a panel that is open already belongs on a screen of another shape.
PanelPlace placeAgain(const BaseControl& control) {
    if (control.panelType) return placeOf(*control.panelType, control.node().size().height);
    const double height = l_global->MAIN_PANEL_HEIGHT;
    return {height, l_director->screenSize().height - height / 2};
}

void addBackground(BaseControl& control, BgType type, Node& layer) {
    const auto path = getBgByType(type);
    if (!path) return;
    Node& background = layer.addChild(l_layouts->instantiate(*path));
    centerOnScreen(background, background.size());
    control._sys_bg = &background;
}

/// A panel of the stack, which takes the room that the bars leave and hides the one before it: by its
/// registry entry, or because it made itself a panel when it was built.
bool stacks(const BaseControl& control, std::optional<PanelType> panelType) {
    return control.isPanel && panelType != PanelType::PANEL_ALERT;
}

/// A pop-up or a dialog, which dims the screens under it and floats over them.
bool floats(const BaseControl& control) {
    return control._sys_bg && !stacks(control, control.panelType);
}

/// Null when the screen refuses the argument.
BaseControl* buildControl(const ModuleInfo& module, Node& view, const std::any& argument) {
    BaseControl& control = module.attachControl(view);
    if (module.panelType) {
        control.isPanel = true;
        control.isTransitionFinished = false;
    } else {
        centerOnScreen(view, control.getContentSize());
    }
    return control.init(argument) ? &control : nullptr;
}

/// Pops a panel in; reports any other screen as open, unless it started a pop-in itself.
void present(BaseControl& control, std::optional<PanelType> panelType) {
    if (panelType) {
        control.panelType = panelType;
        control.isTransitionFinished = true;
        const PanelPlace place = placeOf(*panelType, control.getContentSize().height);
        l_framework->setPanelSize(control, place.height, place.centerY);
    } else if (control.isTransitionFinished) {
        control.reportOpened(kPanelOpenDelay);
    }
}

}  // namespace

void MvcEngine::createModule(const ModuleInfo& module, const std::any& moduleArgu,
                             std::optional<LayerTag> layerTag) {
    if (BaseControl* open = getModuleByName(module.name)) {
        if (!currentModule_) {
            moduleTable_[module.name].argument = moduleArgu;
            return open->show(moduleArgu);
        }
        destoryModule(module);
    }
    Node* layer = layerTag ? findLayer(*layerTag) : nullptr;
    if (!layer) layer = findLayer(module.layerTag);
    if (!layer) {
        log::error("addView(), layerTag= {}, moduleName= {}", toInt(module.layerTag), module.name);
        return;
    }

    std::unique_ptr<Node> view = l_layouts->instantiate(module.viewPath);
    BaseControl* built = buildControl(module, *view, moduleArgu);
    if (!built) return;
    BaseControl& control = *built;
    addBackground(control, module.bgType, *layer);
    const std::optional<Vec2> centred = module.panelType ? std::nullopt : stillCentred(view.get());
    const bool closedItself = addToLayer(module, std::move(view), *layer);

    currentModule_ = module.name;
    Record record{&control, moduleArgu, ++openedCount_};
    record.centred = centred;
    record.backgroundCentred = stillCentred(control._sys_bg.get());
    if (stacks(control, module.panelType)) record.covered = coverPopups(*layer, control);
    moduleTable_.insert_or_assign(module.name, std::move(record));
    present(control, module.panelType);
    if (closedItself) destoryModule(module);
}

bool MvcEngine::addToLayer(const ModuleInfo& module, std::unique_ptr<Node> view, Node& layer) {
    openings_.push_back({module.name});
    const ScopeExit done{[this] { openings_.pop_back(); }};
    layer.addChild(std::move(view));
    return openings_.back().closeRequested;
}

void MvcEngine::destoryModule(const ModuleInfo& module) {
    for (Opening& opening : openings_) {
        opening.closeRequested |= opening.name == module.name;
    }
    if (currentModule_ == module.name) currentModule_.reset();
    const auto entry = moduleTable_.extract(module.name);
    if (!entry) return;
    if (entry.mapped().control) entry.mapped().control->destoryModule();
    for (const Weak<Node>& covered : entry.mapped().covered) {
        if (Node* node = covered.get()) node->setVisible(true);
    }
}

std::vector<Weak<Node>> MvcEngine::coverPopups(const Node& layer, const BaseControl& panel) const {
    // A panel in front of a pop-up would leave the pop-up's edges in sight around it, over the bars: the
    // pop-up steps aside while the panel is open, and is back in front, as it was, once the panel closes.
    std::vector<Weak<Node>> covered;
    for (const auto& [name, record] : moduleTable_) {
        BaseControl* control = getModuleByName(name);
        if (!control || control == &panel || !floats(*control) || control->node().parent() != &layer ||
            !control->node().visible())
            continue;
        for (Node* node : {&control->node(), control->_sys_bg.get()}) {
            if (!node) continue;
            node->setVisible(false);
            covered.emplace_back(node);
        }
    }
    return covered;
}

void MvcEngine::destoryModuleAll() {
    for (const auto& [name, record] : std::exchange(moduleTable_, {})) {
        if (record.control) record.control->destoryModule();
    }
}

BaseControl* MvcEngine::getModuleByName(std::string_view name) const {
    const auto found = moduleTable_.find(name);
    if (found == moduleTable_.end()) return nullptr;
    BaseControl* control = found->second.control.get();
    return control && !control->closed() ? control : nullptr;
}

void MvcEngine::followScreen() {
    for (const OpenScreen& screen : openScreens()) {
        BaseControl* control = getModuleByName(screen.name);
        if (!control) continue;
        Record& record = moduleTable_.find(screen.name)->second;
        // What the screen placed elsewhere itself, such as a pop-up over the bottom bar, stays there.
        centerAgain(&control->node(), record.centred);
        centerAgain(control->_sys_bg.get(), record.backgroundCentred);
        if (control->isPanel) {
            const PanelPlace place = placeAgain(*control);
            PanelStack::refit(*control, place.height, place.centerY);
        }
        control->baseLogic().onScreenResized();
    }
}

std::vector<OpenScreen> MvcEngine::openScreens() const {
    std::vector<const std::pair<const std::string_view, Record>*> open;
    for (const auto& entry : moduleTable_) {
        if (getModuleByName(entry.first)) open.push_back(&entry);
    }
    std::ranges::sort(open, {}, [](const auto* entry) { return entry->second.opened; });
    std::vector<OpenScreen> screens;
    for (const auto* entry : open)
        screens.push_back({entry->first, entry->second.argument});
    return screens;
}

}  // namespace qf
