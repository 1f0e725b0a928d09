#pragma once

#include "script/mvc/framework/control/BaseControl.h"
#include "script/mvc/instance/command/Command.h"

// Sub-views that a screen builds at run time, such as the rows of a list. They are not recorded as open
// screens, and end with the node that they are added to. Include the sub-view's logic header to use them.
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

/// Adds the named module's view without an argument. Null when the module is not registered.
BaseControl* addRegisteredView(Node& parent, std::string_view name);

/// A sub-view that is known only by its Part constant, because it belongs to another feature. While that
/// module is not registered, or after the view is gone, it is empty and its operations do nothing.
template <class Argument>
class SubView {
public:
    SubView() = default;

    /// The view gets no argument until updateView hands it one.
    SubView(Node& parent, Part<Argument> part) : control_(addRegisteredView(parent, part.name)) {}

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
