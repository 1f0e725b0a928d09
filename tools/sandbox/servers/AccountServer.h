#pragma once

#include <string>
#include <vector>

#include "script/network/MessageType.h"
#include "tools/sandbox/core/WebRequest.h"

namespace qf::sandbox {

/// A login answers with a token, which is a hash of the password. Only a hash of that token is kept.
struct Account {
    std::string name;
    std::string salt;
    std::string tokenHash;
    WIRE_FIELDS(name, salt, tokenHash)
};

/// Serves "/passport/". A channel's player is trusted, and registered at the first login.
class AccountServer {
public:
    [[nodiscard]] WebAnswer serve(const WebRequest& request);

    /// `secret` is the account's token or its password.
    [[nodiscard]] bool accepts(const std::string& name, const std::string& secret) const;

    /// Returns why not, when the account cannot be made.
    std::optional<std::string> add(const std::string& name, const std::string& password);

    std::vector<Account> accounts;

private:
    [[nodiscard]] std::optional<std::string> objectionTo(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> tokenFor(const std::string& name,
                                                      const std::string& password) const;
    [[nodiscard]] std::string logIn(const std::string& name, const std::string& password) const;
};

}  // namespace qf::sandbox
