#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/home/control/Plyaers_PopControl.h"
#include "script/stores/Profile_Chat.h"

namespace qf {

/// Befriends another player, makes an enemy of them or blocks them, or undoes it, each asked first. It reads
/// how the player stands towards them once, as it opens.
class Plyaers_PopLogic final : public Logic<Plyaers_PopControl, PlayerArgs> {
public:
    void setView() override;
    void updateView(const PlayerArgs& player) override;

    void onButton_hyClick();
    void onButton_drClick();
    void onButton_hmdClick();

private:
    void add(FriendType list, std::string_view question);
    void remove(FriendType list, std::string_view question);
    void confirmFirst(std::string_view question, std::function<void()> onYes);
    void onAdded();
    void onAddRefused(const Refusal& refusal);
    void onRemoved();
    void onRemoveRefused(const Refusal& refusal);
    void refuse(std::string_view key) const;

    RoleRelation relation_;
};

}  // namespace qf
