#pragma once

#include <string>
#include <string_view>
#include <vector>

// The accounts that this device remembers. Their secrets are kept in the credential store alone.
namespace qf {

struct SavedAccount {
    /// The display name, which no two saved accounts share.
    std::string name;
    /// As in LoginArgs.
    std::string info;
    int loginType = 0;

    friend bool operator==(const SavedAccount&, const SavedAccount&) = default;
};

/// The parts of an account info string. One that is missing is empty.
struct AccountInfo {
    explicit AccountInfo(std::string_view info);

    std::string loginName;
    std::string secret;
    std::string displayName;
};

/// Whether the text can stand in an account info string and in the saved list, neither of which escapes.
[[nodiscard]] bool isStorable(std::string_view text);

/// The account that was used last. Its name is empty when there is none.
[[nodiscard]] SavedAccount lastAccount();

[[nodiscard]] bool hasSavedAccounts();
/// Oldest first, without the records that lack a field.
[[nodiscard]] std::vector<SavedAccount> savedAccounts();

/// Makes it the last account, and lists it in place of any of the same name. One without a name changes
/// nothing.
void saveUser(const SavedAccount& account);

/// Takes the account off the list, and forgets it as the last one.
void deleteUser(std::string_view name);

}  // namespace qf
