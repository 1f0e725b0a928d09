/*
 * Shows one event as a picture button and opens the event's screen when it is tapped. updateView
 * stores the type, and the tap handler uses it twice: first to ask whether the event is switched
 * on, then to choose the module.
 */
#include "script/quillfen/activity/logic/Activity_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void Activity_ItemLogic::updateView(const ActivityType& type) {
    type_ = type;
    const std::string_view picture = entryPicture(type);
    view->Button_17->setImages(picture, picture);
}

// Two kinds of test are used: the first three types pass unless CHARGE is reported closed, while
// types 4 and 6 pass only if their switch is reported open.
bool Activity_ItemLogic::switchedOn() const {
    const Profile_Role& role = *l_profile->role;
    switch (type_) {
        case ActivityType::Type1:
        case ActivityType::Type2:
        case ActivityType::Type3: return !role.isClosedAct(ActType::CHARGE);
        // Refused too while no switch list has arrived, or the list leaves the event out.
        case ActivityType::Type4: return role.isOpenAct(ActType::TOTAL_RECHARGE);
        case ActivityType::Type6: return role.isOpenAct(ActType::LUCKY_CAT);
        case ActivityType::Type5: return true;
    }
    // Reached only if `type_` holds a value outside the enum. Without a default case, compilers
    // can warn when a new type is left out.
    return false;
}

void Activity_ItemLogic::onButton_17Click() {
    // Asked on each tap, so a switch that changes while the menu is open takes effect.
    if (!switchedOn()) {
        l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_2"));
        return;
    }
    switch (type_) {
        case ActivityType::Type1: return l_command->createModule(modules::Pack_Continuity);
        case ActivityType::Type2: return l_command->createModule(modules::Packs_Recharge);
        case ActivityType::Type3: return l_command->createModule(modules::Packs_Welfare);
        case ActivityType::Type4: return l_command->createModule(modules::Packs_Total);
        case ActivityType::Type5: return l_command->createModule(modules::Packs_Seven);
        case ActivityType::Type6: return l_command->createModule(modules::PacksInv_ios);
    }
}

}  // namespace qf
