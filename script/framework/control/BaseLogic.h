#pragma once

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "script/framework/Framework.h"
#include "script/framework/Module.h"
#include "script/framework/control/BaseControl.h"
#include "script/network/MessageType.h"
#include "script/network/MsgSendAndRevFunc.h"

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

/// Whether a key of the bus is the number of a message from the server.
template <class Key>
inline constexpr bool kIsReply = false;
template <class Message>
inline constexpr bool kIsReply<Reply<Message>> = true;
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

    /// The window has changed shape. The screen stays as the player left it, and what its layout lets grow
    /// has moved and grown already (Growth); this places again what the screen itself placed by the screen's
    /// size, where a node's growth cannot say it. Panels have been fitted to their new room before.
    virtual void onScreenResized() {}

    /// Closes the screen by name. Layouts may name this and the next two as tap handlers.
    void close();
    /// A back button: closes the screen and reveals the panel under it.
    void goBack();
    /// A close button: closes the screen and every panel.
    void closeAll();

    [[nodiscard]] const std::string& moduleName() const { return control_->getoduleName(); }
    [[nodiscard]] Node& node() const { return control_->node(); }

    /// The logic of the open screen that this one is, or is inside of; this one if there is none. What a
    /// part starts that must outlast the part, such as waiting for an answer that may come after a rebuild
    /// has taken the part away, belongs to it.
    [[nodiscard]] BaseLogic& screenLogic();

protected:
    /// Timers on the view's node: they wait while it is out of the scene and end when the screen closes.
    Timer after(double delay, std::function<void()> function) {
        return node().after(delay, std::move(function));
    }

    template <class Tick>
    Timer every(double interval, Tick tick) {
        return node().every(interval, std::move(tick));
    }

    /// Sends `request` and calls `onAnswer` with its answer, once; with the generic result, only with the
    /// one that names this request. Each request waits for an answer of its own, and none is called once the
    /// screen has closed. With `onRefused` too, `onAnswer` hears only that the request was done, and
    /// `onRefused` a `Refusal`: the generic result's other codes, or the link lost before any answer, so that
    /// a screen that blocks its touches while it waits always unblocks.
    ///
    ///     ask(CG_GETLEAGUELIST, {.pageNo = 1}, &Alliance_JoinLogic::showList);
    ///     ask(CG_HERO_EQUIPITEM_LEVELUP, {.itemId = recipe_->first}, &EquipUpPanel_PopLogic::onResult,
    ///         &EquipUpPanel_PopLogic::onRefused);
    template <class Request, class OnAnswer, class OnRefused = NoHandler>
    void ask(Request request, const typename Request::Message& message, OnAnswer onAnswer,
             OnRefused onRefused = {}) {
        askRequest(handlerTarget<OnAnswer>(), request, message, std::move(onAnswer), std::move(onRefused),
                   Asking::Each);
    }

    template <class Request, class OnAnswer, class OnRefused = NoHandler>
    requires std::is_same_v<typename Request::Message, NoData>
    void ask(Request request, OnAnswer onAnswer, OnRefused onRefused = {}) {
        ask(request, {}, std::move(onAnswer), std::move(onRefused));
    }

    /// As ask(), for a request that makes the screen's earlier ones of its kind stale, such as a look-up
    /// that each keystroke makes anew: only the answer to the latest is heard.
    template <class Request, class OnAnswer, class OnRefused = NoHandler>
    void askLatest(Request request, const typename Request::Message& message, OnAnswer onAnswer,
                   OnRefused onRefused = {}) {
        askRequest(handlerTarget<OnAnswer>(), request, message, std::move(onAnswer), std::move(onRefused),
                   Asking::Latest);
    }

    /// Hears the answers to `request` whoever sends it, such as the rows or pop-ups of this screen: split as
    /// ask() splits them when `onRefused` is given. Call it in addSlot.
    ///
    ///     hear(CG_REPAIRSHIP, &RepairPlantInfoLogic::onRepaired);
    template <class Request, class OnAnswer, class OnRefused = NoHandler>
    void hear(Request request, OnAnswer onAnswer, OnRefused onRefused = {}) {
        hearRequest(handlerTarget<OnAnswer>(), request, std::move(onAnswer), std::move(onRefused));
    }

    /// Calls the screen's `redraw` after any of `signals`, at most once a frame however many arrive, and
    /// only while the screen is in the scene. Call it from addSlot; a screen may have several redraws, each
    /// on signals of its own. A request among them stands for its answers, whoever sent it, as hear() has
    /// them. A message's number is refused: a redraw reads a store, so it follows the signal with which the
    /// store tells that it has merged the message.
    ///
    ///     redrawOn(&BuildingItemLogic::draw, g_siganl_Update_Build_State, g_signal_UPDATE_QUEUE);
    ///     redrawOn(&Alliance_BoxLogic::fill, CG_REQUEST_LEAGUE_GIFT_LIST);
    template <class Self, class... Signals>
    void redrawOn(void (Self::*redraw)(), Signals... signals) {
        static_assert(sizeof...(Signals) > 0, "a redraw needs a signal");
        static_assert((!detail::kIsReply<Signals> && ...),
                      "a redraw follows the store's signal for a message, or the request that it answers");
        const std::size_t index = redrawIndex(
            EventBus::methodKey(redraw), [self = static_cast<Self*>(this), redraw] { (self->*redraw)(); });
        (redrawAfter(signals, index), ...);
    }

    /// Opens a screen that closes with this one, such as its pop-up; closing it first is as usual. What a
    /// part opens closes with the screen that holds the part.
    template <class Arg>
    void openChild(Module<Arg> module, std::type_identity_t<Arg> argument = {}) {
        openChildScreen(module.name, std::any{std::move(argument)});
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

    template <class Source>
    void redrawAfter(Source source, std::size_t index) {
        auto schedule = [this, index] { scheduleRedraw(index); };
        if constexpr (requires { Source::answer; }) {
            hearRequest(this, source, std::move(schedule), NoHandler{});
        } else {
            l_framework->addSlot2Signal(this, source, std::move(schedule));
        }
    }

    struct Redraw {
        EventBus::MethodKey method;
        std::function<void()> draw;
        Timer pending;
    };

    std::size_t redrawIndex(const EventBus::MethodKey& method, std::function<void()> draw);
    void scheduleRedraw(std::size_t index);
    void openChildScreen(std::string_view name, const std::any& argument);
    /// The logic of the open screen that this one is, or is inside of; this one if there is none.
    BaseLogic& holdingScreen(Screens& screens);
    /// Closes the children that are still open.
    void closeChildren();

    /// False, and logged, when the argument is of another type than the screen takes.
    virtual bool setArgument(const std::any& argument) = 0;
    virtual void firstUpdateView() = 0;
    virtual void updateViewWith(const std::any& argument) = 0;
    virtual void showWith(const std::any& argument) = 0;

    BaseControl* control_ = nullptr;
    std::vector<Redraw> redraws_;
    std::vector<std::pair<std::string_view, Weak<BaseControl>>> children_;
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
        if (!argument.has_value() || argument.type() == typeid(DefaultArgument)) return Arg{};
        return std::nullopt;
    }

    bool setArgument(const std::any& argument) final {
        auto given = unpack(argument);
        if (given) argu_ = std::move(*given);
        return given.has_value();
    }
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
    bool setArgument(const std::any& /*argument*/) final { return true; }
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
    bool setArgument(const std::any& argument) final {
        if (const auto* given = std::any_cast<Fill>(&argument)) pending_ = *given;
        return true;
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
    bool setArgument(const std::any& /*argument*/) final { return true; }
    void firstUpdateView() final { updateView(); }
    void updateViewWith(const std::any& /*argument*/) final { updateView(); }
    void showWith(const std::any& /*argument*/) final {}
};

/// The logic of a layout that has none of its own: its user fills it through the fields.
template <class Control, class Constant>
using PlainLogic = std::conditional_t<Constant::kScreen, Logic<Control, typename Constant::Argument>,
                                      PartLogic<Control, typename Constant::Argument>>;

}  // namespace qf
