#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Owner.h"
#include "script/framework/Module.h"

namespace qf {

enum class ResourceType;

struct AlertArgs {
    std::string msg;
    /// The buttons' titles, where the usual ones will not do.
    std::optional<std::string> confirm;
    std::optional<std::string> cancel;
    /// Hears true for confirm and false for cancel, once the dialog has begun to close. Without one, the
    /// dialog is a notice with a single button.
    Callback<void(bool)> callback;
    /// Asked while the question is up or waits its turn: once it says no, the question is withdrawn without
    /// an answer, as an offer that has lapsed.
    Callback<bool()> stillWanted;
    /// Names a question that its cause may ask again while it is still up, as each press of Back asks whether
    /// to leave: while one of that name is up or waits its turn, another of it is the same, and is dropped.
    std::string_view kind;

    /// A question whose asker has gone no longer matters; a notice does until it is read.
    [[nodiscard]] bool stillAsked() const {
        return (!callback || callback.alive()) && (!stillWanted || stillWanted());
    }
    /// Two notices in the same words are one, and two questions of one kind; any other question has an
    /// answer of its own.
    [[nodiscard]] bool sameAs(const AlertArgs& other) const {
        if (!kind.empty() || !other.kind.empty()) return kind == other.kind;
        return !callback && !other.callback && msg == other.msg && confirm == other.confirm;
    }
};

struct AlertInputArgs {
    std::string title;
    std::string text;
    /// What the server takes, in bytes; the field holds no more.
    std::optional<std::size_t> maxBytes;
    /// Hears which button was pressed and what was typed, just before the dialog closes.
    Callback<void(bool, const std::string&)> callback;

    [[nodiscard]] bool stillAsked() const { return !callback || callback.alive(); }
    [[nodiscard]] bool sameAs(const AlertInputArgs&) const { return false; }
};

struct ResourcesArgs {
    /// The resource whose items are listed first; by default the first of the four.
    ResourceType type{};
};

namespace modules {

/// A question or a notice, with OK and, where it asks, Cancel.
inline constexpr Module<AlertArgs> AlertPanel{"AlertPanel", placement::kTopDialog};
/// A question that asks the player to type an answer.
/// Title: {question}, as the screen that asks words it (New Name for a fleet)
inline constexpr Module<AlertInputArgs> AlertInputPanel{"AlertInputPanel"};
/// The four resources held, and the items that add to one of them, to use or to buy and use.
inline constexpr Module<ResourcesArgs> Resources{"Resources"};
/// A section heading in a list.
/// Filled with its text.
inline constexpr Part<std::string> Title{"Title"};

}  // namespace modules
}  // namespace qf
