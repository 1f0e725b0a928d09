#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the two screens with a typed name and password share.
namespace qf {

class BaseLogic;
class TextField;

struct TypedAccount {
    /// Without the white space at their ends.
    TypedAccount(const TextField& nameField, const TextField& passwordField);

    /// The key of the text that asks for an empty field to be filled.
    [[nodiscard]] std::optional<std::string_view> missingField() const;

    std::string name;
    std::string password;
};

/// Asks the account server, and on success goes on from `screen` to the choice of a server.
void logInTyped(BaseLogic& screen, const TypedAccount& account);

}  // namespace qf
