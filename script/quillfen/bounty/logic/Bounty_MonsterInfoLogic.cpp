/*
 * Fills the card of a bounty point: the raider group's name and strength, a resource icon and two
 * loot slots. The strength is worked out from the point's monster id, not read from the point
 * itself.
 */
#include "script/quillfen/bounty/logic/Bounty_MonsterInfoLogic.h"

#include "script/stores/Profile_City.h"

namespace qf {

void Bounty_MonsterInfoLogic::updateView(const PointArgs& args) {
    showButtons(args);
    const WireExplorePoint& point = args.point;
    view->Text_Name->setText(
        std::string{l_cfg2profile->monster_Monster_Group.getMonsterName(point.monsterId)});
    const Strength group = groupStrength(point.monsterId);
    // The index into Damage decides which attack each label shows, so these four lines must keep
    // to the order in which groupStrength fills the array.
    view->Text_gngj_Number->setText(StringUtil::format(group.Damage[0]));
    view->Text_dngj_Number->setText(StringUtil::format(group.Damage[1]));
    view->Text_ddgj_Number->setText(StringUtil::format(group.Damage[2]));
    view->Text_kjgj_Number->setText(StringUtil::format(group.Damage[3]));
    view->Text_zdl_Number->setText(StringUtil::format(group.Combat_Power));
    view->Text_zjfy_Number->setText(StringUtil::format(group.Armor));
    view->Text_hdfy_Number->setText(StringUtil::format(group.Shield));
    view->Text_fdfy_Number->setText(StringUtil::format(group.Anti_Missile));
    view->Text_fkfy_Number->setText(StringUtil::format(group.Air_Defense));
    // The icon is fixed, whatever the point holds, unlike the exploration card's, which follow the
    // resource type.
    view->Image_Icon_1->setImage(Profile_City::getResourceBigIcon(ResourceType::resourceD));
    showDrops(point, {DropSlot{view->Sprite_wp_2, view->Image_Icon_2, view->Text_54},
                      DropSlot{view->Sprite_wp_3, view->Image_Icon_3, view->Text_55}});
}

}  // namespace qf
