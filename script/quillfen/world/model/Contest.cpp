#include "script/quillfen/world/model/Contest.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

std::string contestStateText(State_Enum state, ContestPanel panel) {
    const bool beacon = panel == ContestPanel::Beacon;
    switch (state) {
        case State_Enum::NONE:
            return l_lang->getClientText(beacon ? "Player_MineLogic_State_Enum_NONE"
                                                : "Alliance_MineLogic_State_Eunm_NONE");
        case State_Enum::PREPARE:
            return l_lang->getClientText(beacon ? "Player_MineLogic_State_Enum_PREPARE"
                                                : "Alliance_MineLogic_State_Eunm_PREPARE");
        case State_Enum::WAR:
            return l_lang->getClientText(beacon ? "Player_MineLogic_State_Enum_WAR"
                                                : "Alliance_MineLogic_State_Eunm_WAR");
        // Both panels share the territory's word for peace.
        case State_Enum::PEACE: return l_lang->getClientText("Alliance_MineLogic_State_Eunm_PEACE");
    }
    return {};
}

std::string countdownText(Long lostTime, CountdownEnd end) {
    // In seconds as a fraction, which no end that a server names can overflow.
    const double left = l_profile->role->secondsUntil(lostTime);
    if (left <= 0) return end == CountdownEnd::Empty ? std::string{} : "00:00:00";
    return StringUtil::formatShortDuration(left);
}

std::string buffPercent(double hundredths) {
    // In its shortest form: whole numbers without a point, and fractions kept.
    return numberText(hundredths / 100);
}

}  // namespace qf
