/*
 * Fills the row of one incoming attack and keeps the attacker's galaxy for a tap on the portrait.
 */
#include "script/quillfen/security/logic/SecurityRight_ItemLogic.h"

#include <fmt/core.h>

#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/component/Portrait.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void SecurityRight_ItemLogic::updateView(const BattleInfoRecord& attack) {
    attackerGalaxy_ = attack.ackGalaxyId;
    showPortrait(*view->Image_face, attack.ackImg);
    view->Text_name->setText(attack.ackName);
    view->Text_fleet->setText(attack.armyName);
    // If the store does not know the galaxy, the place text is left as it is.
    if (const auto galaxy = l_profile->world->getGalaxy(attack.ackGalaxyId)) {
        view->Text_place->setText(StringUtil::coordinates(galaxy->posX, galaxy->posY, attack.ackPosZ));
    }
    // Captures the time by value, since the countdown goes on after this method has returned.
    countDown(*view->Text_time,
              [arrival = attack.queueEndTime] { return l_profile->role->secondsUntil(arrival); });
}

}  // namespace qf
