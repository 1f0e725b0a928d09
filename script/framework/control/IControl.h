#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"
#include "script/framework/PanelEnum.h"

namespace qf {

/// What the screen manager and the panel stack know of a screen. A control is the controller of the root node
/// of its layout: that node owns it, and a Weak to it turns null once the node is removed.
class IControl : public Owner, public SceneListener {
public:
    IControl(Node& node, std::string_view name) : node_(node), name_(name) {}

    /// The root of the layout.
    [[nodiscard]] Node& node() const { return node_; }

    /// The module's name; for an embedded sub-view, its host's.
    [[nodiscard]] const std::string& getoduleName() const { return name_; }

    /// The root's size, or its first child's when the root has none.
    [[nodiscard]] Size getContentSize() const;

    /// Says g_signal_Panel_Opened after `delay`, unless the screen has left the scene by then.
    void reportOpened(double delay);

    /// Closes the screen. Doing so again does nothing.
    virtual void destoryModule() = 0;
    /// True from then on, also while a panel is still shrinking away.
    [[nodiscard]] virtual bool closed() const = 0;

    bool isPanel = false;
    /// False while a panel is popping in.
    bool isTransitionFinished = true;
    std::optional<PanelType> panelType;
    /// The background laid under the screen, if it has one.
    Weak<Node> _sys_bg;

private:
    Node& node_;
    std::string name_;
};

}  // namespace qf
