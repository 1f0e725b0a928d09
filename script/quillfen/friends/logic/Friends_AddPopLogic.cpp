/*
 * Takes a typed name through local checks and then sends it to the server with the list to add it
 * to. A name stopped by a check or refused by the server only brings up a message and leaves the
 * dialog open; the server's acceptance alone closes it. The title and the request both take the
 * list from the same function, so they agree.
 */
#include "script/quillfen/friends/logic/Friends_AddPopLogic.h"

#include <algorithm>

#include "script/base/enum/Enum_Social.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Friend.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/friends/model/AddRefusal.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

bool isFriendName(const std::string& name) {
    l_profile->friend_->askForList(FriendType::Friend);
    // Names must match exactly, letter case included, and only against the friends that the store
    // returns at this moment.
    return std::ranges::any_of(l_profile->friend_->getFriendList(FriendType::Friend),
                               [&name](const auto& record) { return record->roleName == name; });
}

}  // namespace

void Friends_AddPopLogic::setView() {
    view->label_title->setText(l_lang->getClientText("FRIEND_ADD_TITLE_" + std::to_string(toInt(list()))));
}

FriendType Friends_AddPopLogic::list() const {
    // Requests are not added by hand; anything but the three lists counts as the friends.
    const FriendType given = argu();
    // An argument of Apply, for example, gives Friend.
    return given == FriendType::Enemy || given == FriendType::Black ? given : FriendType::Friend;
}

void Friends_AddPopLogic::onButton_tjClick() {
    const std::string name = view->TextField_1->text();
    // The first failing check ends the click, so one message shows and nothing is sent.
    if (name.empty()) return refuse("ROLE_NAME_4");
    if (name == l_profile->role->getRoleName()) return refuse("CG_ADDFRIEND_2");
    if (isFriendName(name)) return refuse("CG_ADD_BLACKLIST_IS_FRIEND");
    ask(CG_ADDFRIEND, {.friType = toInt(list()), .tarRoleName = name}, &Friends_AddPopLogic::onAdded,
        &Friends_AddPopLogic::onRefused);
}

void Friends_AddPopLogic::onAdded() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_ADDFRIEND_1"), SHOWTYPE::UP);
    close();
}

void Friends_AddPopLogic::onRefused(const Refusal& refusal) {
    toastAddRefusal(refusal);
}

void Friends_AddPopLogic::refuse(std::string_view key) const {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

}  // namespace qf
