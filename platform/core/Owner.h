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

/// Calls a lambda, or a member function of `owner`, with `args` if it takes them and with nothing otherwise,
/// and gives what it returns.
template <class Target, class Function, class... Args>
decltype(auto) callAsDeclared([[maybe_unused]] Target* owner, Function& function,
                              [[maybe_unused]] Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function(std::forward<Args>(args)...);
        } else {
            return function();
        }
    } else if constexpr (std::is_invocable_v<Function, Target*, Args...>) {
        return (owner->*function)(std::forward<Args>(args)...);
    } else {
        return (owner->*function)();
    }
}

template <class Signature>
class Callback;

/// A function to call later on behalf of an owner; calling it after the owner has gone does nothing, and
/// gives a default result when the function has one (false for a question that a lower layer asks a screen).
///
///     Callback<void(bool)> answer{this, &RemoveLogic::onAnswer};
///     Callback<void(bool)> answer{this, [this](bool yes) { ... }};
///     Callback<bool()> shown{this, &Panel::isShown};
///
/// The function may take no arguments at all when it has no use for them.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    template <std::derived_from<Owner> Target, class Function>
    Callback(Target* owner, Function function) : lifeline_(owner->lifeline()) {
        function_ = std::make_shared<std::function<Result(Args...)>>(
            [owner, function = std::move(function)](Args&&... args) mutable -> Result {
                if constexpr (std::is_void_v<Result>) {
                    callAsDeclared(owner, function, std::forward<Args>(args)...);
                } else {
                    return callAsDeclared(owner, function, std::forward<Args>(args)...);
                }
            });
    }

    /// True when a function was given, whether or not its owner is still there.
    explicit operator bool() const { return function_ != nullptr; }

    /// True while calling would do something.
    [[nodiscard]] bool alive() const { return lifeline_.alive(); }

    /// The function may replace or destroy this callback while it runs.
    Result operator()(Args... args) const {
        if (!alive()) return Result();
        const auto running = function_;
        return (*running)(std::forward<Args>(args)...);
    }

private:
    Lifeline lifeline_;
    std::shared_ptr<std::function<Result(Args...)>> function_;
};

}  // namespace qf
