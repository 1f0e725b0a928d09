/*
 * Decides from the switches in the player's role whether a ranking's screen opens or a notice
 * appears instead.
 */
#include "script/quillfen/activity/logic/RankingEntries.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/stores/Profile.h"

namespace qf {

namespace {

enum class Switch { Off = 0, On = 1 };

}  // namespace

void enterRanking(ActType type, Module<> screen) {
    // The scan does not stop at a match: each entry of this type is acted on.
    for (const WireActSwitch& entry : l_profile->role->getActSwitch()) {
        if (entry.actType != toInt(type)) continue;
        if (entry.onoff == toInt(Switch::On)) l_command->createModule(screen);
        if (entry.onoff == toInt(Switch::Off))
            l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_2"));
    }
}

}  // namespace qf
