#pragma once

#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_NothingControl.h"

namespace qf {

/// For a player in no alliance: found one or look for one. The moment the server gives the player a post, the
/// alliance's hub takes its place.
class Alliance_NothingLogic final : public Logic<Alliance_NothingControl> {
public:
    void addSlot() override;

    void onButton_CJClick();
    void onButton_JRClick();

private:
    void onPost();
};

/// Closes the screen above for a player who has just founded or joined an alliance.
void closeNoAllianceScreen();

}  // namespace qf
