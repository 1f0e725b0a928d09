/*
 * Shows the recipe for an equipment material and runs its merge. updateView picks the recipe,
 * fills the slots and works out needEnough_, which decides whether the merge button sends a
 * request or just reports too few. An accepted request plays the effect, whose end reports success
 * and closes the pop; a refusal frees the button for another try.
 */
#include "script/quillfen/flagship/logic/EquipUpPanel_PopLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/component/Synthesis.h"
#include "script/component/Theme.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/flagship/model/EquipSteps.h"
#include "script/quillfen/flagship/model/UpgradeResults.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

constexpr int kMaterialSlots = 4;

}  // namespace

void EquipUpPanel_PopLogic::setView() {
    preloadSynthesis();
}

std::optional<int> EquipUpPanel_PopLogic::targetItemId() const {
    return recipe_ ? std::optional{recipe_->made} : std::nullopt;
}

void EquipUpPanel_PopLogic::updateView(const EquipUpArgs& args) {
    const auto& sheet = l_cfg2profile->weapon_lv_item_equip_up;
    // With update set, the item id is itself the recipe's row, and an id without a row leaves
    // recipe_ as it was. Otherwise the recipe is sought by the material that goes into it.
    if (args.update) {
        if (sheet.hasRow(args.itemId)) recipe_ = readRecipe(sheet, args.itemId);
    } else {
        recipe_ = recipeUsing(sheet, args.itemId);
    }
    const auto icons = view->all_Image_icon();
    const auto names = view->all_Text_name();
    // All slots are emptied first, because the loop over the parts touches no more slots than
    // there are units held.
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        icons[slot]->setVisible(false);
        names[slot]->setText("");
    }
    // A material that no recipe takes shows an empty pop that sends nothing.
    needEnough_ = recipe_ && !recipe_->lower.empty();
    if (!recipe_) {
        view->Map_Name->setText("");
        return;
    }
    view->Image_46->setImage(knownIcon(recipe_->made));
    view->Map_Name->setText(Profile_Item::getItemName(recipe_->made));
    // One slot a unit held; a later entry draws over the slots of an earlier one.
    for (const RecipePart& part : recipe_->lower) {
        const int held = l_profile->item->getItemCount(part.itemId);
        const bool short_ = held < part.num;
        // One short part is enough to fail the whole recipe, and no later part can set the flag
        // back.
        if (short_) needEnough_ = false;
        // Units fill the slots from the first. With 4 needed and 2 held, two slots show and their
        // names are red; with 9 held, the four slots fill and the rest go undrawn.
        for (int slot = 0; slot < std::min(held, kMaterialSlots); ++slot) {
            icons[slot]->setImage(knownIcon(part.itemId));
            icons[slot]->setVisible(true);
            names[slot]->setText(Profile_Item::getItemName(part.itemId));
            names[slot]->setColor(short_ ? theme::kBad : theme::kText);
        }
    }
}

void EquipUpPanel_PopLogic::onButton_hcClick() {
    if (busy_) return;
    // Too few materials is reported here with the same text prefix as the server's refusals, and
    // no request goes out.
    if (!needEnough_ || !recipe_) {
        l_QvTipsLabel->alertResult("CG_HERO_EQUIPITEM_LEVELUP_", toInt(MergeResult::TooFew));
        return;
    }
    // Set before the request leaves, so that a second tap finds it and returns.
    busy_ = true;
    ask(CG_HERO_EQUIPITEM_LEVELUP, {.itemId = recipe_->first}, &EquipUpPanel_PopLogic::onResult,
        &EquipUpPanel_PopLogic::onRefused);
}

// The pop stays open after a refusal, so busy_ has to be cleared or the merge button would stay
// dead.
void EquipUpPanel_PopLogic::onRefused(const Refusal& refusal) {
    busy_ = false;
    toastRefusal("CG_HERO_EQUIPITEM_LEVELUP_", refusal);
}

// busy_ stays set here, which keeps the button from sending again while the effect plays.
void EquipUpPanel_PopLogic::onResult() {
    playSynthesis(*view->Image_Map, {this, &EquipUpPanel_PopLogic::onMerged});
}

// Runs as the effect's callback, so the success message and the closing wait for the effect.
void EquipUpPanel_PopLogic::onMerged() {
    l_QvTipsLabel->alertResult("CG_HERO_EQUIPITEM_LEVELUP_", toInt(MergeResult::Made));
    closePop();
}

void EquipUpPanel_PopLogic::closePop() {
    l_command->destoryModule(modules::EquipUpPanel_Pop);
}

}  // namespace qf
