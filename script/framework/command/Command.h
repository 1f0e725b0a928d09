#pragma once

#include <any>
#include <type_traits>

#include "script/framework/Module.h"
#include "script/framework/Screens.h"
#include "script/framework/command/MvcEngine.h"
#include "script/framework/command/Questions.h"

namespace qf {

class BaseLogic;

/// Opens and closes screens. A Module converts to its name wherever only that is needed.
class Command final : public Screens {
public:
    explicit Command(std::span<const ModuleInfo> modules);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command();

    /// Opens a screen on its layer of the running scene. One that is open already is built anew, or only
    /// shown again when the screen built last has since been closed by name. A module that is not registered
    /// is logged. A dialog that waits for an answer is never replaced: a second one waits its turn (see
    /// Questions).
    template <class Argument>
    void createModule(Module<Argument> module, std::type_identity_t<Argument> moduleArgu = {}) {
        open(module.name, std::any{std::move(moduleArgu)});
    }

    /// Opens a screen as createModule() does, for a question that the player must answer before anything
    /// else: above every layer of the game, the tutorial's mask included, where the scene has that layer.
    /// It goes before every ordinary question of its kind, the one on screen included.
    template <class Argument>
    void createQuestion(Module<Argument> module, std::type_identity_t<Argument> moduleArgu = {}) {
        open(module.name, std::any{std::move(moduleArgu)}, LayerTag::questionTag);
    }

    /// Opens a screen anew: one that is open is closed first, and built again from `moduleArgu`.
    template <class Argument>
    void reopenModule(Module<Argument> module, std::type_identity_t<Argument> moduleArgu = {}) {
        destoryModule(module.name);
        createModule(module, std::move(moduleArgu));
    }

    void openModule(std::string_view name, const std::any& moduleArgu) override { open(name, moduleArgu); }

    /// For tools, which know a module only by name: opens it with a default argument.
    void createModuleByName(std::string_view name) { open(name, DefaultArgument{}); }

    void destoryModule(std::string_view name) override;
    /// Closes every screen. The questions that wait for an answer come back on the next scene.
    void destoryModuleAll() { engine_.destoryModuleAll(); }
    /// Forgets every question that waits for an answer, on screen or not, as the player's account is left.
    void dropQuestions() { questions_.drop(); }

    /// The open screen of that name, or null.
    [[nodiscard]] BaseControl* getModuleByName(std::string_view name) const override {
        return engine_.getModuleByName(name);
    }

    /// The open screens in the order they were opened.
    [[nodiscard]] std::vector<OpenScreen> openScreens() const { return engine_.openScreens(); }

    /// Fits the open screens to the window's new shape (MvcEngine::followScreen()).
    void followScreen() { engine_.followScreen(); }

    /// The logic of the open screen of that name, or null.
    template <class LogicClass>
    [[nodiscard]] LogicClass* getLogic(std::string_view name) const {
        return dynamic_cast<LogicClass*>(baseLogicOf(name));
    }

    /// A module's bare layout, for a control to be built around (see Views.h).
    [[nodiscard]] std::unique_ptr<Node> createView(std::string_view name) const;

    void setCurrentScene(Node& scene);
    /// What the phone's back key does on every scene; the game decides.
    void setBackKeyHook(Callback<void()> hook) { backKeyHook_ = std::move(hook); }
    void backKey() const {
        if (backKeyHook_) backKeyHook_();
    }
    void addViewToLayer(std::unique_ptr<Node> node, LayerTag layerTag) const;

    [[nodiscard]] const ModuleConfig& registry() const { return registry_; }

private:
    void open(std::string_view name, const std::any& moduleArgu,
              std::optional<LayerTag> layer = std::nullopt);
    [[nodiscard]] BaseLogic* baseLogicOf(std::string_view name) const;

    ModuleConfig registry_;
    MvcEngine engine_;
    Questions questions_{engine_};
    Weak<Node> currentScene_;
    /// The screen manager that this one stands in for, as a test's does.
    Screens* replaced_;
    Callback<void()> backKeyHook_;
};

inline Command* l_command = nullptr;

}  // namespace qf
