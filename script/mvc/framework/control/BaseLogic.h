#pragma once

#include <any>
#include <functional>
#include <optional>
#include <type_traits>

#include "script/mvc/framework/Framework.h"
#include "script/mvc/framework/Module.h"
#include "script/mvc/framework/control/BaseControl.h"

namespace qf {

namespace detail {
template <class Method>
struct MethodClass {
    using type = void;
};
template <class Class, class Result, class... Args>
struct MethodClass<Result (Class::*)(Args...)> {
    using type = Class;
};
template <class Class, class Result, class... Args>
struct MethodClass<Result (Class::*)(Args...) const> {
    using type = Class;
};
}  // namespace detail

/// The behaviour of one screen or part of one. Screens derive from Logic, parts from PartLogic, below.
///
/// Opening runs setView, addCallBack and requestMsg; entering the scene runs addSlot; then updateView runs,
/// once: at once for a plain screen, after the pop-in for a panel. From the moment the screen is closed, no
/// slot, timer, answer or Callback that the logic owns is called any more. A handler may close its own
/// screen and go on.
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

    /// Sends `request` and calls `handler` with its answer, once; with the generic result, only with the one
    /// that names this request. Each request waits for an answer of its own, and none is called once the
    /// screen has closed.
    ///
    ///     ask(CG_DESTRUCTBUILDING, {.indexId = id, .destructType = 1}, &BuildInfoItemLogic::onDemolished);
    template <class Request, class Handler>
    void ask(Request request, const typename Request::Message& message, Handler handler) {
        l_framework->awaitAnswer(handlerTarget<Handler>(), request, std::move(handler));
        // Found beside the request's type, in the layer that sends: the framework does not.
        sendRequest(request, message);
    }

    template <class Request, class Handler>
    void ask(Request request, Handler handler) {
        ask(request, {}, std::move(handler));
    }

    /// Calls the screen's `redraw` after any of `signals`, at most once a frame however many arrive, and
    /// only while the screen is in the scene. Call it from addSlot.
    ///
    ///     redrawOn(&BuildingItemLogic::redraw, BUILDING_CHANGED, QUEUE_CHANGED, GC_GETBUILDING);
    template <class Self, class... Signals>
    void redrawOn(void (Self::*redraw)(), Signals... signals) {
        redraw_ = [self = static_cast<Self*>(this), redraw] { (self->*redraw)(); };
        (l_framework->addSlot2Signal(this, signals, [this] { scheduleRedraw(); }), ...);
    }

private:
    friend class BaseControl;

    /// This logic, as the class whose member `Handler` is, if it is one.
    template <class Handler>
    auto* handlerTarget() {
        using Self = typename detail::MethodClass<Handler>::type;
        if constexpr (std::is_void_v<Self>) {
            return this;
        } else {
            return static_cast<Self*>(this);
        }
    }

    void scheduleRedraw();

    virtual void setArgument(const std::any& argument) = 0;
    virtual void firstUpdateView() = 0;
    virtual void updateViewWith(const std::any& argument) = 0;
    virtual void showWith(const std::any& argument) = 0;

    BaseControl* control_ = nullptr;
    std::function<void()> redraw_;
    Timer pendingRedraw_;
};

/// The base of the logic of a screen for the generated `Control`, opened with an `Arg`, which is always
/// there.
template <class Control, class Arg = NoArgument>
class Logic : public BaseLogic {
public:
    using Argument = Arg;
    static constexpr bool kScreen = true;

    /// Fills the view with what the screen was opened with.
    virtual void updateView(const Arg& /*argu*/) {}
    /// The screen was opened again while it was open, and is shown again instead of being rebuilt.
    virtual void show(const Arg& /*argu*/) {}

    /// Set before setView.
    Control* view = nullptr;

protected:
    /// What the screen was opened with. A tool that opens it by name gives it the default value.
    [[nodiscard]] const Arg& argu() const { return argu_; }

private:
    static std::optional<Arg> unpack(const std::any& argument) {
        if (const auto* given = std::any_cast<Arg>(&argument)) return *given;
        if (argument.type() == typeid(DefaultArgument)) return Arg{};
        return std::nullopt;
    }

    void setArgument(const std::any& argument) final { argu_ = unpack(argument).value_or(Arg{}); }
    void firstUpdateView() final { updateView(argu_); }
    void updateViewWith(const std::any& argument) final {
        if (const auto given = unpack(argument)) updateView(*given);
    }
    void showWith(const std::any& argument) final {
        if (const auto given = unpack(argument)) show(*given);
    }

    Arg argu_{};
};

/// The same for a screen without an argument.
template <class Control>
class Logic<Control, NoArgument> : public BaseLogic {
public:
    using Argument = NoArgument;
    static constexpr bool kScreen = true;

    virtual void updateView() {}
    virtual void show() {}

    Control* view = nullptr;

private:
    void setArgument(const std::any& /*argument*/) final {}
    void firstUpdateView() final { updateView(); }
    void updateViewWith(const std::any& /*argument*/) final { updateView(); }
    void showWith(const std::any& /*argument*/) final { show(); }
};

/// The base of the logic of a part that lives inside a screen: a row, a card, an embedded view. It has no
/// argument; its host fills it with a `Fill` through updateView, directly or through Views.h, which holds
/// what it was built with until the part first enters the scene.
template <class Control, class Fill = NoArgument>
class PartLogic : public BaseLogic {
public:
    using Argument = Fill;
    static constexpr bool kScreen = false;

    virtual void updateView(const Fill& /*fill*/) {}

    Control* view = nullptr;

private:
    void setArgument(const std::any& argument) final {
        if (const auto* given = std::any_cast<Fill>(&argument)) pending_ = *given;
    }
    void firstUpdateView() final {
        if (auto fill = std::exchange(pending_, std::nullopt)) updateView(*fill);
    }
    void updateViewWith(const std::any& argument) final {
        if (const auto* given = std::any_cast<Fill>(&argument)) updateView(*given);
    }
    void showWith(const std::any& /*argument*/) final {}

    std::optional<Fill> pending_;
};

/// The same for a part that fills itself.
template <class Control>
class PartLogic<Control, NoArgument> : public BaseLogic {
public:
    using Argument = NoArgument;
    static constexpr bool kScreen = false;

    virtual void updateView() {}

    Control* view = nullptr;

private:
    void setArgument(const std::any& /*argument*/) final {}
    void firstUpdateView() final { updateView(); }
    void updateViewWith(const std::any& /*argument*/) final { updateView(); }
    void showWith(const std::any& /*argument*/) final {}
};

/// The logic of a layout that has none of its own: its user fills it through the fields.
template <class Control, class Constant>
using PlainLogic = std::conditional_t<Constant::kScreen, Logic<Control, typename Constant::Argument>,
                                      PartLogic<Control, typename Constant::Argument>>;

}  // namespace qf
