#pragma once

#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Packscopy_ios1Control.h"
#include "script/quillfen/activity/model/Rankings.h"

namespace qf {

/// The battle ranking: every band from the rules at once, and, once the server answers, when it runs and the
/// player's place, points and rewards.
class Packscopy_ios1Logic final : public Logic<Packscopy_ios1Control> {
public:
    void requestMsg() override;
    void updateView() override;

    void getBattlerInfo(const GetPointCompetitionBackMessage& answer);

private:
    void showView();

    rankings::Bands bands_;
};

}  // namespace qf
