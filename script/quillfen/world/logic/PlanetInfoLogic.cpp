/*
 * Fills a planet's panel and answers its buttons. setView hides the buttons and builds the reveal,
 * and draw then unfolds those that suit the star: the move for an empty planet, or the owner's
 * details and up to four actions for a city. Most handlers check the star and the player's means,
 * then open another module with the star's data. Moving the base takes several steps:
 * confirmation, request, answer, and a fresh load of the galaxy, after which the panel closes and
 * the map shows the new place.
 */
#include "script/quillfen/world/logic/PlanetInfoLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/armature/Armature.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/WorldMap.h"
#include "script/quillfen/world/model/Expedition.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

constexpr auto kEffect = "tansuoxingqiu-texiao";
constexpr int kRelocationItem = 402117;

enum class Action { Info = 1, Reinforce, Attack, Move, Investigate, Rally };

/// The picture of a planet, which its place always gives the same.
std::string planetPicture(const StarRecord& star) {
    // The remainder runs from 0 to 7, so the pictures are numbered 1 to 8: star 16 gets planet_1
    // and star 23 gets planet_8.
    constexpr int kPictures = 8;
    return fmt::format("image/world/planet_{}.png", star.starId % kPictures + 1);
}

// An owner's id may be absent or not positive, and both mean an empty planet.
bool isCity(const StarRecord& star) {
    return star.param.roleId && *star.param.roleId > 0;
}

}  // namespace

void PlanetInfoLogic::setView() {
    setShown(
        {view->Button_Attack, view->Button_Reinforce, view->Button_Investigate, view->Button_Info,
         view->Button_Move, view->Button_jijie, view->Sprite_HT, view->Sprite_Info_1, view->Sprite_Info_2,
         view->Sprite_Info_3, view->Image_24, view->Image_25, view->Image_26, view->Image_27},
        false);
    // The reveal needs the view's icon, so it can't be built before this point. draw uses it
    // without a check and relies on setView having run.
    reveal_.emplace(*this, *view->Sprite_Icon, kEffect);
    reveal_->startBase();
}

void PlanetInfoLogic::addSlot() {
    StarPanel::addSlot();
    // The store asks for the galaxy too.
    hear(CG_GETGALAXYSTARS, [this] { onGalaxyStars(); });
}

void PlanetInfoLogic::draw(const StarRecord& star) {
    hideQueue();
    view->Sprite_Icon->setImage(planetPicture(star));
    view->Text_ZB_Number->setText(placeOf(star));
    view->Node_free->setVisible(!isCity(star));
    // A city is drawn separately. The rest of this method is for an empty planet, whose one action
    // is the move.
    if (isCity(star)) return drawCity(star);
    view->Image_26->setVisible(true);
    setShown({view->Image_24, view->Image_25, view->Image_27}, false);
    reveal_->reveal({view->Button_Move, view->Image_26, 180, "chuxian-qiancheng"});
}

// Info and investigate are revealed for any city. The place at 228 degrees goes to reinforce for
// an ally and to attack otherwise, which is why both use Image_25 as their backing. The rally is
// added when the player has an alliance and the city is not allied.
void PlanetInfoLogic::drawCity(const StarRecord& star) {
    view->Sprite_HT->setVisible(false);
    setShown({view->Sprite_Info_1, view->Sprite_Info_2, view->Sprite_Info_3}, true);
    const StarParam& owner = star.param;
    // A commander in no alliance says so, as the profile and the boards do, rather than leave the line empty.
    const std::string alliance = owner.leagueName.value_or("");
    view->Text_AllianceName_2->setText(alliance.empty() ? l_lang->getClientText("NOT_TOJION_UNION")
                                                        : alliance);
    view->Text_BaseName_2->setText(owner.cityName.value_or(""));
    view->Text_PlayerName_2->setText(owner.roleName.value_or(""));
    view->Text_Combat_2->setText(owner.fightPower ? std::to_string(*owner.fightPower) : "");
    if (star.levelText) view->Text_Level_2->setText(*star.levelText);

    const Long playerLeague = l_profile->union_->getUnionInfo().leagueId;
    const bool inAlliance = playerLeague > 0;
    // Without the inAlliance test, a player with league id 0 would count as the ally of an owner
    // whose league id is also 0, and would be offered reinforce in place of attack.
    const bool allied = inAlliance && owner.leagueId == playerLeague;
    reveal_->reveal({view->Button_Info, view->Image_27, 0, "chuxian-xiangqing"});
    reveal_->reveal({view->Button_Investigate, view->Image_24, 132, "chuxian-zhencha"});
    if (allied) {
        reveal_->reveal({view->Button_Reinforce, view->Image_25, 228, "chuxian-qianwang"});
        return;
    }
    reveal_->reveal({view->Button_Attack, view->Image_25, 228, "chuxian-gongji"});
    if (inAlliance) {
        // The rally borrows the movement that investigate uses, so two of its bones get another
        // picture before the burst plays.
        reveal_->reveal({view->Button_jijie, view->Image_26, 0, "chuxian-zhencha"}, {}, [](Armature& burst) {
            for (const auto bone : {"tubiao", "tubiao-2"})
                burst.setBoneImage(bone, "image/panel/shijie_qiancheng.png");
        });
    }
}

void PlanetInfoLogic::onButton_AttackClick() {
    if (!star()) return;
    // A protected city is refused here, before the expedition screen opens.
    if (star()->param.protectBuff) {
        l_QvTipsLabel->alert(l_lang->getClientText("PROTECT_BUFF_NOT_ATTACK"), SHOWTYPE::DOWN);
        return;
    }
    l_command->createModule(modules::Ship_Expedition, expeditionTo(*star()));
}

void PlanetInfoLogic::onButton_ReinforceClick() {
    if (star()) l_command->createModule(modules::Ship_Expedition, expeditionTo(*star()));
}

void PlanetInfoLogic::onButton_InvestigateClick() {
    if (!star()) return;
    // The radar is checked before the queue, so a player without one is told about the building
    // first. When the queue check fails, this handler adds no text of its own.
    constexpr int kRadar = toInt(BuildingType::Radar);
    if (!l_profile->building->hasBuilding(kRadar, 1)) {
        l_QvTipsLabel->alert(l_lang->getClientText("NO_BUILDING", Profile_Building::getBuildingName(kRadar)),
                             SHOWTYPE::DOWN);
        return;
    }
    if (!l_profile->queue->checkIsFreeAndAlert(QueueType::Investigation)) return;
    l_command->createModule(modules::Detect, star());
}

void PlanetInfoLogic::onButton_InfoClick() {
    // The owner's id is dereferenced below, so an empty planet must stop here. A missing name is
    // passed on as an empty one.
    if (!star() || !star()->param.roleId) return;
    l_command->createModule(modules::Players_Info,
                            PlayerArgs{.roleId = *star()->param.roleId,
                                       .roleName = star()->param.roleName.value_or(""),
                                       .star = StarPlace{galaxyXYOf(star()->galaxyId), star()->posZ}});
}

void PlanetInfoLogic::onButton_jijieClick() {
    l_QvTipsLabel->alert(l_lang->getClientText("Alliance_MenuLogic_FUNCTION_ON_OPEN"), SHOWTYPE::DOWN);
}

void PlanetInfoLogic::onSprite_ZBDClick() {
    l_command->createModule(modules::Coordinate, star());
}

void PlanetInfoLogic::onButton_20Click() {
    l_command->createModule(modules::Favorites_pop, star());
}

void PlanetInfoLogic::onButton_MoveClick() {
    // One fleet in any state but Free blocks the move. A player with no fleets passes, as any_of
    // is false for an empty list.
    const auto fleets = l_profile->army->getArmyList();
    if (std::ranges::any_of(fleets, [](const auto& fleet) { return fleet->flag != ArmyStateType::Free; })) {
        l_QvTipsLabel->alert(l_lang->getClientText("ARMY_IS_NOT_FREE_NOT_MOVESTAR"), SHOWTYPE::DOWN);
        return;
    }
    const auto item = l_profile->item->getItemInfoWithId(kRelocationItem);
    // The item may have no record at all or a record with a count of 0, and both mean that the
    // player has none to use.
    if (!item || item->num <= 0) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_MOVE_STAR_ALERT"), SHOWTYPE::DOWN);
        return;
    }
    // Nothing is sent until the player agrees. Any other answer leaves the panel as it was.
    l_command->createModule(modules::AlertPanel, {.msg = l_lang->getClientText("PlanetInfoLogic_SURE_MOVE"),
                                                  .callback = {this, [this](bool yes) {
                                                                   if (yes) relocate();
                                                               }}});
}

void PlanetInfoLogic::relocate() {
    // Time has passed while the question was open, so the star is checked again before its id is
    // read.
    if (!star()) return;
    ask(CG_MoveStar, {.starId = star()->starId}, &PlanetInfoLogic::onMoved,
        [](const Refusal& refusal) { toastRefusal("MoveStarBack_RESULT_", refusal); });
}

// The move itself is done by now. The flag goes up before the galaxy is asked for, so that
// onGalaxyStars takes the answer as the end of this move.
void PlanetInfoLogic::onMoved(const MoveStarBackMessage& answer) {
    l_QvTipsLabel->alertResult("MoveStarBack_RESULT_", answer.result);
    if (!star()) return;
    isOnMoving_ = true;
    l_msgSender->sendMessage(CG_GETGALAXYSTARS, {.galaxyId = star()->galaxyId});
}

void PlanetInfoLogic::onGalaxyStars() {
    // Galaxy answers also arrive for other requests. Without the flag, any of them would close the
    // panel. Clearing it makes one move lead to one jump.
    if (!isOnMoving_ || !star()) return;
    isOnMoving_ = false;
    // Both numbers are copied before close(), because the star belongs to the panel that is being
    // closed.
    const int galaxyId = star()->galaxyId;
    const int z = star()->posZ;
    close();
    WorldMap::showGalaxy(galaxyId, z);
}

}  // namespace qf
