#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace qf {

/// Tells whether an Owner is still there. A default one belongs to nobody and is never alive.
class Lifeline {
public:
    Lifeline() = default;

    [[nodiscard]] bool alive() const { return !token_.expired(); }

private:
    friend class Owner;
    explicit Lifeline(std::weak_ptr<void> token) : token_(std::move(token)) {}

    std::weak_ptr<void> token_;
};

/// Base of everything on whose behalf work can run later: nodes, screen logic, stores and services.
/// Slots, timers and answers are registered with an owner and are dropped when it retires or is destroyed.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    [[nodiscard]] Lifeline lifeline() const {
        if (!token_ && !retired_) token_ = std::make_shared<char>();
        return Lifeline{token_};
    }

    [[nodiscard]] bool retired() const { return retired_; }

    /// Drops everything registered so far. The owner may register new work afterwards.
    void dropPendingWork() { token_.reset(); }

protected:
    /// Counts the owner as gone from now on, although its memory stays valid until it is destroyed.
    void retire() {
        retired_ = true;
        token_.reset();
    }

private:
    mutable std::shared_ptr<void> token_;
    bool retired_ = false;
};

/// A pointer that turns null when its target retires or is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target), lifeline_(target ? target->lifeline() : Lifeline{}) {}

    [[nodiscard]] T* get() const { return lifeline_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return lifeline_.alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

/// Calls a lambda, or a member function of `owner`, with `args` if it takes them and with nothing otherwise.
template <class Target, class Function, class... Args>
void callAsDeclared([[maybe_unused]] Target* owner, Function& function, [[maybe_unused]] Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function(std::forward<Args>(args)...);
        } else {
            function();
        }
    } else if constexpr (std::is_invocable_v<Function, Target*, Args...>) {
        (owner->*function)(std::forward<Args>(args)...);
    } else {
        (owner->*function)();
    }
}

template <class Signature>
class Callback;

/// A function to call later on behalf of an owner; calling it after the owner has gone does nothing.
///
///     Callback<void(bool)> answer{this, &RemoveLogic::onAnswer};
///     Callback<void(bool)> answer{this, [this](bool yes) { ... }};
///
/// The function may take no arguments at all when it has no use for them.
template <class... Args>
class Callback<void(Args...)> {
public:
    Callback() = default;

    template <std::derived_from<Owner> Target, class Function>
    Callback(Target* owner, Function function) : lifeline_(owner->lifeline()) {
        function_ = std::make_shared<std::function<void(Args...)>>(
            [owner, function = std::move(function)](Args&&... args) mutable {
                callAsDeclared(owner, function, std::forward<Args>(args)...);
            });
    }

    /// True when a function was given, whether or not its owner is still there.
    explicit operator bool() const { return function_ != nullptr; }

    /// True while calling would do something.
    [[nodiscard]] bool alive() const { return lifeline_.alive(); }

    /// The function may replace or destroy this callback while it runs.
    void operator()(Args... args) const {
        if (!alive()) return;
        const auto running = function_;
        (*running)(std::forward<Args>(args)...);
    }

private:
    Lifeline lifeline_;
    std::shared_ptr<std::function<void(Args...)>> function_;
};

}  // namespace qf
