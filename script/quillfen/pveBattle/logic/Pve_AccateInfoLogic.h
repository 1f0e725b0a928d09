#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "script/network/server2client/Campaign.h"
#include "script/quillfen/mail/model/BattleReport.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_AccateInfoControl.h"

namespace qf {

/// What each side of a campaign battle lost, read from its report.
class Pve_AccateInfoLogic final : public Logic<Pve_AccateInfoControl, AttackPointBackMessage> {
public:
    void updateView(const AttackPointBackMessage& result) override;

private:
    void onReport(const HttpEvent& event);
    void addLoseShips(const LostShips& losses);

    HttpRequest download_;
};

}  // namespace qf
