#pragma once

#include "script/quillfen/login/control/Server_selectControl.h"

namespace qf {

/// The choice of a game server. It only announces the choice; `Login` keeps it.
class Server_selectLogic final : public Logic<Server_selectControl> {
public:
    void addCallBack() override;
    void updateView() override;

    void onLabel_13Click();

private:
    void selectArea(std::size_t area);
    void chooseServer(std::size_t server);

    std::size_t area_ = 0;
};

}  // namespace qf
