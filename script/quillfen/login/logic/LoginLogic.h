#pragma once

#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/control/LoginControl.h"

namespace qf {

struct GetGuidesBackMessage;
struct ServerChoice;

/// Shows the chosen server, connects to it, and follows its answers to role creation or into the game.
class LoginLogic final : public Logic<LoginControl, std::optional<LoginArgs>> {
public:
    void requestMsg() override;
    void addSlot() override;
    void updateView(const std::optional<LoginArgs>& given) override;

    void onServerListButtonClick();
    void onLoginButtonClick();

private:
    void useServer(const ServerChoice& server);
    void chooseServer(const ServerChoice& server);
    void lookUpDefaultServer();

    void onLoginResult();
    void onRoleCreated();
    void onRoleInfo();
    void onGuides(const GetGuidesBackMessage& message);
};

}  // namespace qf
