#pragma once

#include <any>

#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"

// Sub-views that a screen builds at run time, such as the rows of a list. They are not recorded as open
// screens, and end with the node that they are added to. A feature's own rows are built by their control
// (addView and the rest, with the row's logic header); a part of another feature is built by its Part
// constant (addPart and the rest, with that feature's Modules.h only).
namespace qf {

template <class Control>
using ArgumentOf = typename Control::LogicClass::Argument;

/// A sub-view that has no parent yet. Its first updateView runs when its node enters the scene.
template <class Control>
struct NewView {
    std::unique_ptr<Node> node;
    Control& control;
};

/// `module` picks another layout that shares the control.
template <class Control>
[[nodiscard]] NewView<Control> makeView(ArgumentOf<Control> argument = {},
                                        std::string_view module = Control::kModule) {
    std::unique_ptr<Node> node = l_command->createView(module);
    Control& control = BaseControl::attach<Control>(*node, module, std::move(argument));
    return {std::move(node), control};
}

/// Builds a sub-view and adds it to `parent`; in a list it becomes the last row.
///
///     addView<PropsControl>(*view->list, {.itemId = id});
template <class Control>
Control& addView(Node& parent, ArgumentOf<Control> argument = {},
                 std::string_view module = Control::kModule) {
    NewView<Control> made = makeView<Control>(std::move(argument), module);
    parent.addChild(std::move(made.node));
    return made.control;
}

/// Like addView, inside a plain container that is named by a record's id, so that the list's childByName
/// finds the row.
template <class Control>
Control& addRecordRow(Node& list, std::int64_t id, ArgumentOf<Control> argument) {
    auto row = std::make_unique<Node>();
    Control& control = addView<Control>(*row, std::move(argument));
    row->setName(std::to_string(id));
    row->setSize(control.node().size());
    list.addChild(std::move(row));
    return control;
}

/// Like addView, for a sub-view that carries its host's name as an embedded one does, and so closes the host.
template <class Control>
Control& addHostedView(Node& parent, std::string_view host, ArgumentOf<Control> argument = {}) {
    std::unique_ptr<Node> node = l_command->createView(Control::kModule);
    Control& control = BaseControl::attach<Control>(*node, host, std::move(argument));
    parent.addChild(std::move(node));
    return control;
}

/// Builds a control around a node that holds its layout already, such as a copy of another row.
template <class Control>
Control& adoptView(Node& node, ArgumentOf<Control> argument = {}, std::string_view name = Control::kModule) {
    return BaseControl::attach<Control>(node, name, std::move(argument));
}

/// Adds the named module's view, filled with `argument` when its node enters the scene. Null when the
/// module is not registered.
BaseControl* addRegisteredView(Node& parent, std::string_view name, const std::any& argument = {});

/// Gives `node`, which holds the named module's layout already (a copy of another row, say), that module's
/// control under the name `name`. Null when the module is not registered.
BaseControl* adoptRegisteredView(Node& node, std::string_view module, std::string_view name,
                                 const std::any& argument = {});

/// A part of another feature that has no parent yet. `control` is null while the part is not registered.
struct NewPart {
    std::unique_ptr<Node> node;
    BaseControl* control = nullptr;
};

/// A part of another feature, built from its constant and filled as addView fills a row of one's own:
///
///     addPart(*view->list, modules::Props, PropsArgs{.itemId = id});
///
/// The fill's type is the part's, checked where the part's logic is compiled. Null while the part is not
/// registered.
template <class Fill>
BaseControl* addPart(Node& parent, Part<Fill> part, Fill fill = {}) {
    return addRegisteredView(parent, part.name, std::any(std::move(fill)));
}

/// Fills anew a part of another feature that the layout embeds, typed by the part's constant:
///
///     fillPart(view->queue, modules::BuildQueue_Item, {.type = QueueType::Science});
template <class Fill>
void fillPart(BaseControl* control, Part<Fill> /*part*/, Fill fill) {
    if (control) control->updateView(std::any(std::move(fill)));
}

/// Like addPart, for a part that is placed by hand before it joins a parent.
template <class Fill>
[[nodiscard]] NewPart makePart(Part<Fill> part, Fill fill = {}) {
    NewPart made{l_command->createView(part.name)};
    made.control = adoptRegisteredView(*made.node, part.name, part.name, std::any(std::move(fill)));
    return made;
}

/// Like adoptView, for a part of another feature; `name` is the module that the part reports as its host.
template <class Fill>
BaseControl* adoptPart(Node& node, Part<Fill> part, Fill fill, std::string_view name) {
    return adoptRegisteredView(node, part.name, name, std::any(std::move(fill)));
}

/// A sub-view that is known only by its Part constant, because it belongs to another feature. While that
/// module is not registered, or after the view is gone, it is empty and its operations do nothing.
template <class Argument>
class SubView {
public:
    SubView() = default;

    /// The view gets no argument until updateView hands it one.
    SubView(Node& parent, Part<Argument> part) : control_(addRegisteredView(parent, part.name)) {}
    /// The view is filled with `fill` when it enters the scene, as addPart fills it.
    SubView(Node& parent, Part<Argument> part, Argument fill)
        : control_(addPart(parent, part, std::move(fill))) {}

    void updateView(const Argument& argument) const {
        if (control_) control_->updateView(argument);
    }
    void destoryModule() const {
        if (control_) control_->destoryModule();
    }
    [[nodiscard]] BaseControl* control() const { return control_.get(); }

private:
    Weak<BaseControl> control_;
};

}  // namespace qf
