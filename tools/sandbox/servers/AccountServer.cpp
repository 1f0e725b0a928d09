/*
 * Answers the account requests of the web side and checks credentials for the game server, both
 * from the one `accounts` list. serve() picks the action by path; registration stores a salted
 * double hash, and a login recomputes the first hash, the token, and hands it to the client. The
 * client may later show that token in place of the password, which accepts() allows for.
 */
#include "tools/sandbox/servers/AccountServer.h"

#include <nlohmann/json.hpp>
#include <utf8cpp/utf8.h>

#include "platform/device/Random.h"
#include "platform/storage/PasswordHash.h"
#include "tools/sandbox/core/Slice.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::sandbox {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kSaltBytes = 16;

Json answer(bool accepted, const std::string& info) {
    return {{"result", accepted}, {"return_code", accepted ? 1 : 0}, {"info", info}};
}

// No objection means success: the answer then has result true, return_code 1 and an empty info.
std::string verdict(const std::optional<std::string>& objection) {
    return answer(!objection, objection.value_or("")).dump();
}

}  // namespace

WebAnswer AccountServer::serve(const WebRequest& request) {
    const std::string name = request.param("username");
    const std::string password = request.param("password");
    const std::string& path = request.path;

    if (path == "/passport/user/verifyusername.go") return verdict(objectionTo(name));
    if (path == "/passport/user/register.go") return verdict(add(name, password));
    if (path == "/passport/push/bindpushclientid.go") return verdict(std::nullopt);
    if (!path.starts_with("/passport/user/clientlogin")) return std::nullopt;

    // Any other ending after "clientlogin" marks a channel. The result of add() is ignored on
    // purpose: for a returning player it is "already taken", and logIn() still checks the
    // password.
    const bool byChannel = !path.ends_with("/clientlogin.go");
    if (byChannel) add(name, password);
    return logIn(name, password);
}

bool AccountServer::accepts(const std::string& name, const std::string& secret) const {
    const Account* account = findBy(accounts, &Account::name, name);
    // The stored value is hash(hash(password)), each with the account's salt. A token needs one
    // more hash to match it, a password two, which tokenFor() does.
    return account && (passwordHash(secret, account->salt) == account->tokenHash || tokenFor(name, secret));
}

std::optional<std::string> AccountServer::add(const std::string& name, const std::string& password) {
    if (auto objection = objectionTo(name)) return objection;
    if (password.empty()) return "Enter a password.";
    const std::string salt = wire::toHex(secureRandomBytes(kSaltBytes));
    accounts.push_back({name, salt, passwordHash(passwordHash(password, salt), salt)});
    return std::nullopt;
}

std::optional<std::string> AccountServer::objectionTo(const std::string& name) const {
    const bool isUtf8 = utf8::is_valid(name.begin(), name.end());
    // size() counts bytes, so a name of two-byte letters may have at most 32 of them.
    if (name.empty() || name.size() > kLongestName) return "That name is too short or too long.";
    // The login answer joins its fields with commas, so a comma in a name would shift them.
    // Invalid UTF-8 would make the JSON library's dump() throw.
    if (!isUtf8 || name.find_first_of(",|;") != name.npos)
        return "That name holds a character that is not allowed.";
    if (findBy(accounts, &Account::name, name)) return "That name is already taken.";
    return std::nullopt;
}

std::optional<std::string> AccountServer::tokenFor(const std::string& name,
                                                   const std::string& password) const {
    const Account* account = findBy(accounts, &Account::name, name);
    if (!account) return std::nullopt;
    std::string token = passwordHash(password, account->salt);
    if (passwordHash(token, account->salt) != account->tokenHash) return std::nullopt;
    return token;
}

std::string AccountServer::logIn(const std::string& name, const std::string& password) const {
    const auto token = tokenFor(name, password);
    if (!token) return verdict("Wrong account name or password.");
    // For the name "ann" and token T, info is "ann,T,ann".
    Json accepted = answer(true, name + ',' + *token + ',' + name);
    accepted["infoFor360"] = name + ',' + name + ',';
    return accepted.dump();
}

}  // namespace qf::sandbox
