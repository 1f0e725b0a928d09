#pragma once

#include <any>
#include <optional>

#include "script/mvc/framework/Module.h"
#include "script/mvc/framework/control/BaseControl.h"

namespace qf {

/// The behaviour of one screen or sub-view. Screens derive from Logic, below.
///
/// Opening runs setView, addCallBack and requestMsg; entering the scene runs addSlot; then updateView runs,
/// once: at once for a plain screen, after the pop-in for a panel. From the moment the screen is closed, no
/// slot, timer or Callback that the logic owns is called any more. A handler may close its own screen and go
/// on.
class BaseLogic : public Owner {
public:
    virtual ~BaseLogic() = default;

    /// The widgets are bound, but not yet in the scene.
    virtual void setView() {}
    /// For listeners beyond the layout's taps.
    virtual void addCallBack() {}
    virtual void requestMsg() {}
    /// The slots that the logic registers for itself in here come off by themselves whenever the view leaves
    /// the scene, and this runs again when it returns.
    virtual void addSlot() {}
    /// For whatever else must end when the view leaves the scene.
    virtual void removeSlot() {}
    virtual void hide() {}
    /// The screen is being closed.
    virtual void destoryModule() {}

    /// Closes the screen by name. Layouts may name this and the next two as tap handlers.
    void close();
    /// A back button: closes the screen and reveals the panel under it.
    void goBack();
    /// A close button: closes the screen and every panel.
    void closeAll();

    [[nodiscard]] const std::string& moduleName() const { return control_->getoduleName(); }
    [[nodiscard]] Node& node() const { return control_->node(); }

protected:
    /// Timers on the view's node: they wait while it is out of the scene and end when the screen closes.
    Timer after(double delay, std::function<void()> function) {
        return node().after(delay, std::move(function));
    }

    template <class Tick>
    Timer every(double interval, Tick tick) {
        return node().every(interval, std::move(tick));
    }

private:
    friend class BaseControl;

    virtual void setArgument(const std::any& argument) = 0;
    virtual void firstUpdateView() = 0;
    virtual void updateViewWith(const std::any& argument) = 0;
    virtual void showWith(const std::any& argument) = 0;

    BaseControl* control_ = nullptr;
};

/// The base of the logic for the generated `Control`, opened with an `Arg`.
template <class Control, class Arg = NoArgument>
class Logic : public BaseLogic {
public:
    using Argument = Arg;

    /// Fills the view. An embedded sub-view has no argument of its own, so only its host calls this.
    virtual void updateView(const Arg& /*argu*/) {}
    /// The screen was opened while it was open, and is shown again instead of being rebuilt.
    virtual void show(const Arg& /*argu*/) {}

    /// Set before setView.
    Control* view = nullptr;

protected:
    /// What the screen was opened with; nothing for an embedded sub-view.
    std::optional<Arg> argu;

private:
    static std::optional<Arg> unpack(const std::any& argument) {
        if (const auto* given = std::any_cast<Arg>(&argument)) return *given;
        if (argument.type() == typeid(DefaultArgument)) return Arg{};
        return std::nullopt;
    }

    void setArgument(const std::any& argument) final { argu = unpack(argument); }
    void firstUpdateView() final {
        if (argu) updateView(*argu);
    }
    void updateViewWith(const std::any& argument) final {
        if (const auto given = unpack(argument)) updateView(*given);
    }
    void showWith(const std::any& argument) final {
        if (const auto given = unpack(argument)) show(*given);
    }
};

/// The same for a module without an argument.
template <class Control>
class Logic<Control, NoArgument> : public BaseLogic {
public:
    using Argument = NoArgument;

    virtual void updateView() {}
    virtual void show() {}

    Control* view = nullptr;

private:
    void setArgument(const std::any& /*argument*/) final {}
    void firstUpdateView() final { updateView(); }
    void updateViewWith(const std::any& /*argument*/) final { updateView(); }
    void showWith(const std::any& /*argument*/) final { show(); }
};

}  // namespace qf
