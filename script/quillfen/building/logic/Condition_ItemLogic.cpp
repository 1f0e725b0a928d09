/*
 * Fills a row that compares one required building with the player's highest of that kind, and
 * opens the build panel for the latter. updateView keeps the found record in held_, which the
 * button's handler uses later.
 */
#include "script/quillfen/building/logic/Condition_ItemLogic.h"

#include <fmt/core.h>

#include "script/component/SystemConfig.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/model/BuildingSite.h"
#include "script/stores/LevelKey.h"

namespace qf {
namespace {

constexpr Color kHeldName{204, 255, 255};

}  // namespace

void Condition_ItemLogic::updateView(const int& requirement) {
    const auto [kind, neededLevel] = LevelKey::split(requirement);
    held_ = highestBuildingOf(kind);
    // With level 3 held and 5 needed, the row shows Lv.3 in red beside LV.5 and offers the button.
    // With none held it shows Lv.0 and a red name.
    const bool met = held_ && held_->level >= neededLevel;

    // The picture is that of the needed level; without data for it the icon is left as it was.
    if (const auto needed = Profile_Building::getBuildingDataIDLV(requirement)) {
        view->Image_icon->setImage(buildingPicture(*needed));
    }
    view->Text_name->setText(Profile_Building::getBuildingName(kind));
    view->Text_name->setColor(held_ ? kHeldName : SystemConfig::RED_COLOR3B);
    view->Text_need->setText(fmt::format("LV.{}", neededLevel));
    view->Text_have->setText(fmt::format("Lv.{}", held_ ? held_->level : 0));
    view->Text_have->setColor(met ? SystemConfig::GREEN_COLOR3B : SystemConfig::RED_COLOR3B);

    view->Image_met->setVisible(met);
    // Hidden when nothing is held, which is what lets onButton_2Click dereference held_ unchecked.
    view->Button_2->setVisible(held_ && !met);
    view->Button_2->setImages("image/panel/shengjijianzhu_shengji_anniu_1.png",
                              "image/panel/shengjijianzhu_shengji_anniu_2.png");
}

void Condition_ItemLogic::onButton_2Click() const {
    // Looked up before the panels close, so that a failed lookup leaves them open.
    const auto building = buildingDataOf(*held_);
    if (!building) return;
    l_framework->closeAllPanel();
    l_command->createModule(modules::BuildInfoPanel, *building);
}

}  // namespace qf
