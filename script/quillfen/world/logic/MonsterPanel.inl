#pragma once

#include "script/quillfen/world/logic/MonsterPanel.h"

#include <array>

#include <fmt/format.h>

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Stars.h"

// The body of MonsterPanel, for the two panels that instantiate it.
namespace qf {

template <class Control>
void MonsterPanel<Control>::setView() {
    this->node().setY(l_global->HOME_BOTTOM_HEIGHT);
    this->view->Image_51->setVisible(false);
    StarPanel<Control>::hideQueue();
}

template <class Control>
void MonsterPanel<Control>::draw(const StarRecord& star) {
    if (star.starType == StarType{}) {
        l_QvTipsLabel->alert(l_lang->getClientText("KILLED_ALL_MONSTER"));
        this->close();
        return;
    }
    groups_ = StringUtil::split(star.param.monsterBeanId.value_or(""), ';');
    states_ = StringUtil::split(star.param.monsterState.value_or(""), ';');
    selected_ = 0;
    changeType(1);
    this->view->Text_ZB->setText(this->placeOf(star));
    if (groups_.size() < 2) {
        this->ask(CG_GETMONSTERSTARINFO, {.starId = star.starId}, &MonsterPanel::changeBossHp);
    }
}

template <class Control>
void MonsterPanel<Control>::highlight(int rtype) {
    Control& view = *this->view;
    view.Button_JD->setHighlighted(rtype == 1);
    view.Button_PT->setHighlighted(rtype == 2);
    if constexpr (requires { view.Button_KN; }) view.Button_KN->setHighlighted(rtype == 3);
}

template <class Control>
void MonsterPanel<Control>::changeType(int rtype) {
    if (rtype < 1 || static_cast<std::size_t>(rtype) > groups_.size()) return;
    highlight(rtype);
    if (rtype == selected_) return;
    selected_ = rtype;
    const auto index = static_cast<std::size_t>(rtype - 1);
    Control& view = *this->view;
    if (groups_.size() >= 2) {
        const bool open = index < states_.size() && holds(states_[index], GroupState::Standing);
        view.Button_confirm->setVisible(open);
        view.killed_text->setVisible(!open);
        view.Image_51->setVisible(!open);
        view.Image_Icon->setGray(!open);
    } else {
        view.killed_text->setVisible(false);
    }
    drawGroup(toWholeNumber(groups_[index]).value_or(0));
}

template <class Control>
void MonsterPanel<Control>::drawGroup(int groupId) {
    const auto& groups = l_cfg2profile->monster_Monster_Group;
    Control& view = *this->view;
    view.Text_72->setText(std::string{groups.getMonsterName(groupId)});
    view.Text_71->setText(StringUtil::format(groups.getGroupLv(groupId)));
    const std::string icon{groups.getMonsterIcon(groupId)};
    view.Image_Icon->setImage(icon.empty() ? std::string{} : "image/world/" + icon);
    monster_ = groupStrength(groupId);
    if (groups_.size() >= 2) view.Text_Number_1->setText(StringUtil::format(monster_.Combat_Power));
    const auto& damage = monster_.Damage;
    view.Text_Number_2->setText(StringUtil::format(damage[0]));
    view.Text_Number_3->setText(StringUtil::format(damage[1]));
    view.Text_Number_4->setText(StringUtil::format(damage[2]));
    view.Text_Number_5->setText(StringUtil::format(damage[3]));
    view.Text_Number_6->setText(StringUtil::format(monster_.Armor));
    view.Text_Number_7->setText(StringUtil::format(monster_.Shield));
    view.Text_Number_8->setText(StringUtil::format(monster_.Anti_Missile));
    view.Text_Number_9->setText(StringUtil::format(monster_.Air_Defense));
    drawDrops(groups.getMonsterDrop<int>(groupId));
}

template <class Control>
void MonsterPanel<Control>::drawDrops(int dropId) {
    Control& view = *this->view;
    struct Slot {
        Node* frame;
        Image* icon;
        Text* count;
        Text* name;
    };
    const std::array slots{Slot{view.Sprite_wp_1, view.Image_Icon_1, view.Text_53, view.name1},
                           Slot{view.Sprite_wp_2, view.Image_Icon_2, view.Text_54, view.name2},
                           Slot{view.Sprite_wp_3, view.Image_Icon_3, view.Text_55, view.name3}};
    view.Image_41->setVisible(false);
    for (const Slot& slot : slots) slot.frame->setVisible(false);
    const auto drops = dropRow(dropId, slots.size());
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Slot& slot = slots[i];
        view.Image_41->setVisible(true);
        slot.frame->setVisible(true);
        slot.count->setText(StringUtil::format(drops[i].num));
        slot.icon->setImage(Profile_Item::getItemIcon(drops[i].itemId));
        slot.name->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(drops[i].itemId)});
    }
}

template <class Control>
void MonsterPanel<Control>::changeBossHp(const GetMonsterStarInfoBackMessage& answer) {
    const auto& star = this->star();
    if (!star || answer.starId != star->starId) return;
    const double remaining = remainingShips(answer.bossArmy);
    const double total = groupShips(toWholeNumber(answer.monsterBeanId).value_or(0));
    Control& view = *this->view;
    if constexpr (requires { view.LoadingBar_1; }) {
        const int percent = bossPercent(remaining, total);
        view.LoadingBar_1->setPercent(percent);
        view.Text_baifenbi->setText(fmt::format("{}%", percent));
    }
    view.Text_Number_1->setText(StringUtil::format(bossPower(monster_.Combat_Power, remaining, total)));
}

template <class Control>
void MonsterPanel<Control>::onButton_confirmClick() {
    const auto& star = this->star();
    if (!star || selected_ == 0) return;
    ExpeditionArgs target = expeditionTo(*star);
    target.monstertype = Monstertype{selected_};
    l_command->createModule(modules::Ship_Expedition, target);
    this->close();
}

template <class Control>
void MonsterPanel<Control>::onButton_7Click() {
    l_command->createModule(modules::Favorites_pop, this->star());
}

}  // namespace qf
