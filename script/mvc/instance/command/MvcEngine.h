#pragma once

#include <any>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Owner.h"
#include "script/mvc/instance/view/ModuleConfig.h"

namespace qf {

/// Builds screens on their layers and remembers which are open. Everyone else goes through Command.
class MvcEngine {
public:
    void createModule(const ModuleInfo& module, const std::any& moduleArgu);
    void destoryModule(const ModuleInfo& module);
    void destoryModuleAll();

    /// Null for a module that is not open. One whose scene has ended counts as closed.
    [[nodiscard]] BaseControl* getModuleByName(std::string_view name) const;

private:
    /// A screen that is entering the scene, and is not recorded yet.
    struct Opening {
        std::string_view name;
        bool closeRequested = false;
    };

    /// Returns whether the screen asked to be closed meanwhile.
    bool addToLayer(const ModuleInfo& module, std::unique_ptr<Node> view, Node& layer);

    /// Names are the registry's, and live as long as the program.
    std::map<std::string_view, Weak<BaseControl>> moduleTable_;
    std::optional<std::string_view> currentModule_;
    std::vector<Opening> openings_;
};

}  // namespace qf
