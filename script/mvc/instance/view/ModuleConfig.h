#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/base/PanelEnum.h"
#include "script/base/TagEnum.h"
#include "script/mvc/instance/Sound/SoundEnum.h"
#include "script/mvc/instance/view/BgEnum.h"

namespace qf {

class BaseControl;
class Node;

/// How one module is built and where it goes.
struct ModuleInfo {
    using ControlFactory = std::unique_ptr<BaseControl> (*)(Node& node, std::string_view name);

    /// Gives the root of the module's layout its control, which is not initialised yet.
    BaseControl& attachControl(Node& view) const;

    std::string_view name;
    std::string_view viewPath;
    ControlFactory makeControl = nullptr;
    LayerTag layerTag = LayerTag::uiTag;
    BgType bgType = BgType::BG_NONE;
    std::optional<PanelType> panelType;

    // Recorded for every module, though nothing acts on them.
    bool isHide = false;
    std::string_view openSound = SoundEnum::OpenMusic_WINDOW;
    std::string_view closeSound = SoundEnum::CloseMusic_CLOSE;
};

template <class Control>
std::unique_ptr<BaseControl> makeControlOf(Node& node, std::string_view name) {
    return std::make_unique<Control>(node, name);
}

/// One row for each layout that names a module. The build generates it.
[[nodiscard]] std::vector<ModuleInfo> ModuleConfigAuto();

/// The registry of modules: the given rows, with the layer, background and panel type of those that need one.
class ModuleConfig {
public:
    explicit ModuleConfig(std::span<const ModuleInfo> rows);

    /// Null for a name that is not registered.
    [[nodiscard]] const ModuleInfo* find(std::string_view name) const;
    /// In alphabetical order.
    [[nodiscard]] std::vector<std::string_view> names() const;

private:
    std::unordered_map<std::string_view, ModuleInfo> modules_;
};

}  // namespace qf
