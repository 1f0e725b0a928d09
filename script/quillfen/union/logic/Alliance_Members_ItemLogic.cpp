/*
 * Fills a member's row and runs the bar of actions that a tap on the row opens. Filling settles
 * which actions the two posts allow, closes up the buttons and shuts the bar. Mail and the
 * expedition are handled here, while promotion, transfer and expulsion go to the callback that
 * came with the fill. An expedition needs the member's planet, so its button asks the server and
 * the panel opens when the answer arrives.
 */
#include "script/quillfen/union/logic/Alliance_Members_ItemLogic.h"

#include "platform/widget/Text.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Portrait.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_World.h"
#include "script/stores/Tools.h"

namespace qf {

namespace {

constexpr Color kOnline{33, 255, 0};
constexpr Color kOffline{255, 255, 255};

}  // namespace

void Alliance_Members_ItemLogic::updateView(const MemberRowFill& fill) {
    fill_ = fill;
    const WireLeagueMember& member = fill_.member;
    showPortrait(*view->image_itembg, member.roleImg);
    view->label_name->setText(member.roleName);
    view->label_zdl->setText(std::to_string(member.totalFight));
    view->Text_gongxian_Copy->setText(StringUtil::shortNumber(static_cast<double>(member.contribution)));
    showStatus();

    const bool own = member.roleId == l_profile->role->getRoleId();
    actions_ = actionsOn(l_profile->union_->getUnionInfo().leagueJob, member.leagueJob, own);
    view->Button_PZ->setVisible(actions_.transfer);
    view->Button_3->setVisible(actions_.promote);
    view->Button_4->setVisible(actions_.expel);
    // The buttons on offer stand side by side from the left, as the hub's squares do.
    std::vector<Tile> tiles;
    // Button_PZ isn't among them and keeps its own place, whether or not the others move.
    const auto buttons = {view->Button_1, view->Button_2, view->Button_3, view->Button_4};
    for (const Button* button : buttons)
        tiles.push_back({button->position(), button->visible()});
    // The positions are all read before the first button moves. closeRanks() has to return a place
    // for each tile in the same order, as the loop below doesn't test for the end.
    const std::vector<Vec2> places = closeRanks(tiles);
    auto place = places.begin();
    for (Button* button : buttons)
        button->setPosition(*place++);
    view->Sprite_Menu->setVisible(false);
}

void Alliance_Members_ItemLogic::showStatus() {
    Text& status = *view->label_zt;
    if (isOnline(fill_.member.lastTime)) {
        // The layout says "Online".
        status.setColor(kOnline);
        return;
    }
    status.setColor(kOffline);
    status.setText(Tools::timeAgo(fill_.member.lastTime));
}

void Alliance_Members_ItemLogic::onImage_bgClick() {
    // Without a menu the tap does nothing, and the group isn't asked to lay out its rows.
    if (!actions_.menu) return;
    view->Sprite_Menu->setVisible(!barOpen());
    // Called after the bar has changed, so that the group measures the row with its new height.
    fill_.onResize();
}

void Alliance_Members_ItemLogic::onButton_1Click() {
    l_command->createModule(
        modules::Mail_Editor,
        {.mType = MailKind::Player, .sendName = fill_.member.roleName, .targetRoleId = fill_.member.roleId});
}

void Alliance_Members_ItemLogic::onButton_2Click() {
    const Long starId = fill_.member.starId;
    l_msgSender->sendMessage(CG_GETSTARINFO, {.starId = starId});
    // Each tap sends the question, but only one slot waits for the answer; a second would open the
    // expedition panel twice. onStarInfo() clears the flag, so a later tap can wait again.
    if (std::exchange(awaitingStar_, true)) return;
    // The world map asks about stars too: only the answer about this member's planet will do.
    l_framework->addAnswerSlot(
        this, GC_GETSTARINFO, [starId](const GetStarInfoBackMessage& star) { return star.starId == starId; },
        &Alliance_Members_ItemLogic::onStarInfo);
}

void Alliance_Members_ItemLogic::onStarInfo(const GetStarInfoBackMessage& answer) {
    awaitingStar_ = false;
    // The store has read the answer first, with the owner that its `param` names.
    const Shared<StarRecord> held = l_profile->world->getStarInfo(answer.galaxyId, answer.starId);
    // The store's record is preferred, and the answer itself is read only when the store doesn't
    // hold the star.
    l_command->createModule(modules::Ship_Expedition, expeditionTo(held ? *held : StarRecord::read(answer)));
}

}  // namespace qf
