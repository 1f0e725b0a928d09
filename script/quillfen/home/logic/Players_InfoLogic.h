#pragma once

#include <optional>

#include "script/network/server2client/Common.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/home/control/Players_InfoControl.h"

namespace qf {

/// A commander's card, as the server tells of them. One's own leads to renaming, the base gains and the
/// leaderboards; another's to mail and to how the player stands towards them, or, from the blocked list, to
/// unblocking.
class Players_InfoLogic final : public Logic<Players_InfoControl, std::optional<PlayerArgs>> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const std::optional<PlayerArgs>& player) override;

    void onButton_UpdateClick();
    void onButton_zengyiClick();
    void onButton_RankClick();
    void onButton_MailClick();
    void onButton_FriendsClick();
    void onButton_off_FriendsClick();

private:
    void showOwn();
    void showOther(const PlayerArgs& player);
    void showArgumentPlace(const PlayerArgs& player);
    void onRoleInfo(const GetOneRoleInfoBackMessage& role);
    void showOwnCity();
    void showStats(const GetOneRoleInfoBackMessage& role);
    void onRemoved();
    void onRemoveRefused(const Refusal& refusal);
    [[nodiscard]] std::string shownName() const;

    Long roleId_ = 0;
    std::string roleName_;
    bool own_ = true;
    std::optional<GetOneRoleInfoBackMessage> info_;
};

}  // namespace qf
