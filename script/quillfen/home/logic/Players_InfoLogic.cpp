/*
 * Fills a commander's card in two passes. First setView puts up what the opening argument or the
 * profile already holds and fixes roleId_; then updateView asks the server about that id, and
 * onRoleInfo writes the answer over the first pass. So setView has to run before updateView. Until
 * the answer comes info_ is empty, and the button handlers either fall back on the argument's id
 * and name or do nothing.
 */
#include "script/quillfen/home/logic/Players_InfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/Portrait.h"
#include "script/component/VipBadge.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Friend.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/basegain/Modules.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/home/model/BattleRecord.h"
#include "script/quillfen/login/Modules.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/rank/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

/// The slot that a place given without one stands for.
constexpr int kSlotUnknown = 5;

}  // namespace

void Players_InfoLogic::setView() {
    // Hidden at first, as the VIP level is not known until the role arrives.
    view->Image_39->setVisible(false);
    // Read before the card has popped in, since its buttons take taps from the start.
    if (argu()) {
        showOther(*argu());
    } else {
        showOwn();
    }
}

void Players_InfoLogic::addSlot() {
    // Also what the relation pop-up above this card removes.
    hear(CG_DELFRIEND, &Players_InfoLogic::onRemoved, &Players_InfoLogic::onRemoveRefused);
}

// The argument goes unread here: setView has already taken the id from it, or from the profile for
// one's own card.
void Players_InfoLogic::updateView(const std::optional<PlayerArgs>& /*player*/) {
    ask(CG_GET_ONE_ROLEINFO, {.roleId = roleId_}, &Players_InfoLogic::onRoleInfo);
}

void Players_InfoLogic::showOwn() {
    own_ = true;
    roleId_ = l_profile->role->getRoleId();
    view->show(Players_InfoControl::Actions::Own);
}

void Players_InfoLogic::showOther(const PlayerArgs& player) {
    own_ = false;
    roleId_ = player.roleId;
    roleName_ = player.roleName;
    view->show(Players_InfoControl::Actions::Other);
    // Mail and relation buttons on one side and the unblock button on the other are never shown
    // together, so a blocked player has to be unblocked before anything else can be done from this
    // card.
    const bool blocked = player.friType == FriendType::Black;
    view->Button_Mail->setVisible(!blocked);
    view->Button_Friends->setVisible(!blocked);
    view->Button_off_Friends->setVisible(blocked);
    showArgumentPlace(player);
}

// A star brings its own coordinates and wins over a galaxy id. A galaxy id alone gives a place
// only if the world store has that galaxy; otherwise the label stays as it was until the role
// arrives.
void Players_InfoLogic::showArgumentPlace(const PlayerArgs& player) {
    if (player.star) {
        const StarPlace& star = *player.star;
        return view->label_zuobiao->setText(basePlace(star.galaxy.x, star.galaxy.y, star.z));
    }
    if (!player.galaxyId) return;
    const auto galaxy = l_profile->world->getGalaxy(*player.galaxyId);
    if (galaxy)
        view->label_zuobiao->setText(
            basePlace(galaxy->posX, galaxy->posY, player.posZ.value_or(kSlotUnknown)));
}

void Players_InfoLogic::onRoleInfo(const GetOneRoleInfoBackMessage& role) {
    // Written before showOwnCity, which replaces it on one's own card. If the galaxy of the own
    // city cannot be had, this place from the answer is what remains.
    view->label_zuobiao->setText(basePlace(role.posX, role.posY, role.posZ));
    if (own_) showOwnCity();
    showVipBadge(*view->Image_39, role.vipLevel, VipBadge::Plate);
    showPortrait(*view->Sprite_TouXiang, role.img);
    // From here on the rename, relation and unblock handlers work from the answer instead of the
    // argument.
    info_ = role;
    view->label_PlayerName->setText(role.roleName);
    view->label_unionValue->setText(role.leagueShort.empty() ? l_lang->getClientText("NOT_TOJION_UNION")
                                                             : role.leagueShort);
    showStats(role);
}

void Players_InfoLogic::showOwnCity() {
    const CityRecord& city = l_profile->city->getCityData();
    if (const auto galaxy = l_profile->world->askForGalaxyStars(city.galaxyId))
        view->label_zuobiao->setText(basePlace(galaxy->posX, galaxy->posY, city.posZ));
}

// Battles won and lost add attacks and defences together. With 6 attacks and 2 defences won, 3
// attacks and 1 defence lost, the totals are 8 and 4, and the rate is 800 / 12, shown as 66%.
void Players_InfoLogic::showStats(const GetOneRoleInfoBackMessage& role) {
    const BattleTotals totals = battleTotals(role);
    view->label_zdslValue->setText(std::to_string(totals.won));
    view->label_zdsbValue->setText(std::to_string(totals.lost));
    view->label_jgslValue->setText(std::to_string(role.attackWinCount));
    view->label_jgsbValue->setText(std::to_string(role.attackFailCount));
    view->label_yycgValue->setText(std::to_string(role.defenseWinCount));
    view->label_yysbValue->setText(std::to_string(role.defenseFailCount));
    view->label_ssjcValue->setText(std::to_string(role.deadSoldierCount));
    view->label_xmjcValue->setText(std::to_string(role.killSoldierCount));
    view->label_zdsflValue->setText(winRate(totals));
    view->label_jsddjdValue->setText(std::to_string(role.killArmyCount));
    view->label_bossValue->setText(std::to_string(role.killBossCount));
}

void Players_InfoLogic::onButton_UpdateClick() {
    // A missing record and a count of 0 are treated alike. This comes before the look at info_, so
    // a player without the item is told so even while the role is still awaited.
    const auto item = l_profile->item->getItemInfoWithId(ChangeNamesMessage::kRenameItem);
    if (!item || item->num <= 0) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_CHANGE_NAMES_ALERT"), SHOWTYPE::DOWN);
        return;
    }
    // The rename screen is handed the present name and portrait, so a tap before the answer does
    // nothing.
    if (!info_) return;
    l_command->createModule(
        modules::ChuangJianJueSe,
        {.isCreate = false, .info = RenameArgs{.roleName = info_->roleName, .img = info_->img}});
}

void Players_InfoLogic::onButton_zengyiClick() {
    l_command->createModule(modules::BaseGain);
}

void Players_InfoLogic::onButton_RankClick() {
    l_command->createModule(modules::RankList);
}

void Players_InfoLogic::onButton_MailClick() {
    // Only showOther sets roleName_, so on one's own card it stays empty and no mail opens.
    if (roleName_.empty()) return;
    l_command->createModule(modules::Mail_Editor,
                            {.mType = MailKind::Player, .sendName = roleName_, .targetRoleId = roleId_});
}

// The name in the answer wins over the one in the argument. It is empty on one's own card until
// the answer comes.
std::string Players_InfoLogic::shownName() const {
    return info_ ? info_->roleName : roleName_;
}

void Players_InfoLogic::onButton_FriendsClick() {
    // The id and the name come from the same source, both from the answer or both from the
    // argument. The pop-up needs the two of them, so it is not opened while either is lacking.
    const Long roleId = info_ ? info_->roleId : roleId_;
    const std::string name = shownName();
    if (roleId == 0 || name.empty()) return;
    openChild(modules::Plyaers_Pop, {.roleId = roleId, .roleName = name});
}

void Players_InfoLogic::onButton_off_FriendsClick() {
    const Long roleId = info_ ? info_->roleId : roleId_;
    // The id is copied into the callback, so the request names the player the question was about.
    // It is sent without handlers of its own: the answer reaches those that addSlot registered.
    confirm(this, l_lang->getClientText("DEL_FRIEND_BLACK", shownName()), [roleId] {
        l_msgSender->sendMessage(CG_DELFRIEND, {.friType = toInt(FriendType::Black), .tarRoleId = roleId});
    });
}

// The buttons were laid out for the relation given in the argument, which a removal makes out of
// date, so the card goes back instead of redrawing them.
void Players_InfoLogic::onRemoved() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_DELFRIEND_1"), SHOWTYPE::UP);
    goBack();
}

void Players_InfoLogic::onRemoveRefused(const Refusal& refusal) {
    toastRefusal("CG_DELFRIEND_", refusal);
}

}  // namespace qf
