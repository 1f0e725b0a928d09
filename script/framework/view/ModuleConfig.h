#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/framework/Module.h"
#include "script/framework/PanelEnum.h"
#include "script/framework/Sound/SoundEnum.h"
#include "script/framework/TagEnum.h"
#include "script/framework/view/BgEnum.h"

namespace qf {

class BaseControl;
class Node;

/// How one module is built and where it goes.
struct ModuleInfo {
    using ControlFactory = std::unique_ptr<BaseControl> (*)(Node& node, std::string_view name);

    /// Gives the root of the module's layout its control, which is not initialised yet. `host` is the name
    /// the control reports: the module's own, or that of a screen that the view is embedded in.
    BaseControl& attachControl(Node& view, std::string_view host) const;
    BaseControl& attachControl(Node& view) const { return attachControl(view, name); }

    std::string_view name;
    std::string_view viewPath;
    ControlFactory makeControl = nullptr;
    LayerTag layerTag = LayerTag::uiTag;
    BgType bgType = BgType::BG_NONE;
    std::optional<PanelType> panelType;
    /// False for a part, which only lives inside another screen and is never opened as one.
    bool isScreen = true;
    /// Set for a dialog that waits for the player's answer, whose argument says so (see `Questions`): whether
    /// the question of an argument still matters, and whether two arguments ask the same.
    bool (*stillAsked)(const std::any& argument) = nullptr;
    bool (*sameQuestion)(const std::any& first, const std::any& second) = nullptr;

    // Recorded for every module, though nothing acts on them.
    bool isHide = false;
    std::string_view openSound = SoundEnum::OpenMusic_WINDOW;
    std::string_view closeSound = SoundEnum::CloseMusic_CLOSE;
};

template <class Control>
std::unique_ptr<BaseControl> makeControlOf(Node& node, std::string_view name) {
    return std::make_unique<Control>(node, name);
}

/// The argument of a dialog that waits for an answer: it tells whether its question still matters, and
/// whether another asks the same.
template <class Argument>
concept QuestionArgument = requires(const Argument& argument) {
    { argument.stillAsked() } -> std::convertible_to<bool>;
    { argument.sameAs(argument) } -> std::convertible_to<bool>;
};

/// An argument of another type than the dialog's, as the tools' default one, asks something of its own.
template <QuestionArgument Argument>
bool stillAskedIn(const std::any& argument) {
    const auto* question = std::any_cast<Argument>(&argument);
    return !question || question->stillAsked();
}

template <QuestionArgument Argument>
bool sameQuestionIn(const std::any& first, const std::any& second) {
    const auto* one = std::any_cast<Argument>(&first);
    const auto* other = std::any_cast<Argument>(&second);
    // Two of the tools' default arguments ask the same.
    if (!one || !other) return !one && !other;
    return one->sameAs(*other);
}

/// The row of a Module or Part constant, placed where the constant says.
template <class Control, class Constant>
ModuleInfo moduleRow(Constant constant, std::string_view viewPath) {
    const Placement& place = constant.placement;
    ModuleInfo row{.name = constant.name,
                   .viewPath = viewPath,
                   .makeControl = makeControlOf<Control>,
                   .layerTag = place.layer,
                   .bgType = place.background,
                   .panelType = place.panel,
                   .isScreen = Constant::kScreen};
    if constexpr (Constant::kScreen && QuestionArgument<typename Constant::Argument>) {
        row.stillAsked = stillAskedIn<typename Constant::Argument>;
        row.sameQuestion = sameQuestionIn<typename Constant::Argument>;
    }
    return row;
}

/// The row of a part that has no constant, because only its host, which knows its control, builds it.
template <class Control>
ModuleInfo partRow(std::string_view name, std::string_view viewPath) {
    return {.name = name, .viewPath = viewPath, .makeControl = makeControlOf<Control>, .isScreen = false};
}

/// One row for each layout that names a module. The build generates it.
[[nodiscard]] std::vector<ModuleInfo> ModuleConfigAuto();

/// The registry of modules: one row for each name.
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
