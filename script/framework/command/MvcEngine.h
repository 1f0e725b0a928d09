#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Owner.h"
#include "script/framework/view/ModuleConfig.h"

namespace qf {

/// A screen that is open, with the argument it was last given.
struct OpenScreen {
    std::string_view name;
    std::any argument;
};

/// Builds screens on their layers and remembers which are open. Everyone else goes through Command.
class MvcEngine {
public:
    /// On `layer` where the scene has it, else on the module's own.
    void createModule(const ModuleInfo& module, const std::any& moduleArgu,
                      std::optional<LayerTag> layer = std::nullopt);
    void destoryModule(const ModuleInfo& module);
    void destoryModuleAll();

    /// Null for a module that is not open. One whose scene has ended counts as closed.
    [[nodiscard]] BaseControl* getModuleByName(std::string_view name) const;

    /// After the scenes have followed a change of the window's shape (followScreen()), fits each open panel
    /// to the room it now has and lets each open screen place again what it placed by code, in the order they
    /// were opened.
    void followScreen();

    /// The open screens in the order they were opened, so that opening them again in turn stacks them alike.
    [[nodiscard]] std::vector<OpenScreen> openScreens() const;

private:
    struct Record {
        Weak<BaseControl> control;
        std::any argument;
        std::uint64_t opened = 0;
        /// For a panel of the stack, what it hid of the pop-ups on its layer, to be shown again when it
        /// closes.
        std::vector<Weak<Node>> covered;
        /// Where a pop-up or dialog was centred on the screen, and its dimmed background, when it opened or
        /// the window last changed shape.
        std::optional<Vec2> centred;
        std::optional<Vec2> backgroundCentred;
    };

    /// A screen that is entering the scene, and is not recorded yet.
    struct Opening {
        std::string_view name;
        bool closeRequested = false;
    };

    /// Returns whether the screen asked to be closed meanwhile.
    bool addToLayer(const ModuleInfo& module, std::unique_ptr<Node> view, Node& layer);
    /// Hides the pop-ups and dialogs in sight on the panel's layer, and returns what it hid.
    std::vector<Weak<Node>> coverPopups(const Node& layer, const BaseControl& panel) const;

    /// Names are the registry's, and live as long as the program.
    std::map<std::string_view, Record> moduleTable_;
    std::uint64_t openedCount_ = 0;
    std::optional<std::string_view> currentModule_;
    std::vector<Opening> openings_;
};

}  // namespace qf
