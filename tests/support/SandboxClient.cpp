/*
 * Plays a client by passing messages straight to the sandbox over a connection that its game has
 * accepted.
 */
#include "tests/support/SandboxClient.h"

#include "script/network/client2server/Role.h"

namespace qf::test {

SandboxClient::SandboxClient(sandbox::Sandbox& sandbox)
    : sandbox_(sandbox), connection_(sandbox.game().accept()) {}

sandbox::Player& SandboxClient::enterGame(const std::string& account) {
    const std::string password = "open sesame";
    sandbox_.accounts().add(account, password);
    send(CG_LOGIN_MESSAGE, {.userName = account, .psw = password});
    // The login alone sets the player when the account already has a role; otherwise one is
    // created under the account's name.
    if (!connection_->player)
        send(CG_ROLE_CREATE_REV, {.roleName = account, .img = "1", .cityName = "Testport"});
    if (!connection_->player) throw std::runtime_error{"the sandbox does not let " + account + " in"};
    return *connection_->player;
}

}  // namespace qf::test
