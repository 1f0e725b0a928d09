/*
 * Shows the next upgrade step of one piece of equipment and sends the request for it. The build
 * reads the piece from the store, keeps it in shown_, draws both sides, the gains and the
 * materials, and ends with check, which sets the buttons. Clicks work from shown_, not from a new
 * look at the store. Answers to the requests bring a message and may close the panel; the redraw
 * comes from the equipment signal, while a bag change runs check alone.
 */
#include "script/quillfen/flagship/logic/EquipUpPanelLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/flagship/logic/EquipUpPanel_ItemLogic.h"
#include "script/quillfen/flagship/logic/EquipUpPanel_StatLogic.h"
#include "script/quillfen/flagship/logic/EquipUpPanel_TitleLogic.h"
#include "script/quillfen/flagship/model/EquipSteps.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

/// Entries 1 to 3 share a row; a fourth comes first, in a row of its own.
constexpr std::size_t kSharedRow = 3;
constexpr double kCellPitch = 208;
constexpr Size kMaterialRow{608, 236};

std::string levelText(long long level) {
    return "Lv." + std::to_string(level);
}

/// The level after one more; a forged level past the top stays there.
int nextLevel(int level) {
    return level < kTopEquipLevel ? level + 1 : kTopEquipLevel;
}

std::string classText(int equipClass) {
    return l_lang->getClientText("CLASS_NAME") + std::to_string(equipClass);
}

}  // namespace

void EquipUpPanelLogic::setView() {
    view->ListView_equipInfo->setShowScrollBar(true);
}

void EquipUpPanelLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_EQUIP, &EquipUpPanelLogic::onPieceUpdate);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_ITEM, &EquipUpPanelLogic::onBagChanged);
}

void EquipUpPanelLogic::updateView(const EquipPieceArgs& /*args*/) {
    build();
}

// Both ids come from the panel's arguments and are looked up again on each call. A missing
// flagship, or one without an equipment list, gives null before the piece is sought.
Shared<EquipRecord> EquipUpPanelLogic::piece() const {
    const auto hero = l_profile->flagShip->getHeroDateWithId(argu().heroId);
    if (!hero || !hero->heroEquipList) return nullptr;
    return hero->heroEquipList->find(argu().pieceId);
}

void EquipUpPanelLogic::build() {
    const auto shown = piece();
    // When the piece is gone, the panel keeps its last drawing, and shown_ keeps the record that
    // belongs to it.
    if (!shown) return;
    shown_ = shown;
    const EquipRecord& equip = *shown;
    ListView& list = *view->ListView_equipInfo;
    // Every build appends the headings, gains and material rows again, so the old ones must be
    // removed or they would show twice.
    list.removeAllChildren();
    view->label_title->setText(equip.equipName);

    const ItemIconArgs before{
        .icon = knownIcon(equip.equipId), .Quality = equip.Quality, .itemId = equip.equipId};
    // A piece that has come all the way has no next step to show: both sides show it as it is.
    const bool complete = isFullyUpgraded(equip);
    const ItemIconArgs after =
        complete
            ? before
            : ItemIconArgs{.icon = knownIcon(equip.next_equipId),
                           .Quality = l_cfg2profile->item_Item_Equip.getItemQuality<int>(equip.next_equipId),
                           .itemId = equip.next_equipId};
    // The first build creates the two icon views, and later builds hand new arguments to the same
    // ones. Creating them each time would stack icons in the two panels.
    if (left_.control()) {
        left_.updateView(before);
        right_.updateView(after);
    } else {
        left_ = SubView<ItemIconArgs>(*view->Panel_left, modules::ItemIcon, before);
        right_ = SubView<ItemIconArgs>(*view->Panel_right, modules::ItemIcon, after);
    }

    // A class step needs lvupType 1 and a piece that is not complete. Labels, buttons and the
    // second heading all follow this one choice.
    const bool classUp = equip.lvupType == 1 && !complete;
    view->label_leftLv->setText(classUp ? classText(equip.equipClass) : levelText(equip.equipLevel));
    // A complete piece reads MAX; a class step from class 2 shows class 3; a level step from 7
    // shows Lv.8. The level is widened before 1 is added, so even the largest int does not
    // overflow.
    view->label_rightLv->setText(complete  ? std::string{"MAX"}
                                 : classUp ? classText(equip.equipClass + 1)
                                           : levelText(static_cast<long long>(equip.equipLevel) + 1));
    view->show(classUp ? EquipUpPanelControl::Step::Class : EquipUpPanelControl::Step::Level);

    addView<EquipUpPanel_TitleControl>(list, std::string{"PARAN_INFO_1"});
    for (const EquipGain& gain : equipGains(equip)) {
        addView<EquipUpPanel_StatControl>(list, gain);
    }
    addView<EquipUpPanel_TitleControl>(list, std::string{classUp ? "PARAN_INFO_3" : "PARAN_INFO_2"});
    addMaterials(equip);
    // This comes last because it weighs the materials of shown_, which this build has just
    // replaced.
    check();
}

// With four materials, the one at index 3 gets the first row and takes no taps, and those at 0, 1
// and 2 share the next row at x 0, 208 and 416. With two, there is a single row, with cells at 0
// and 208.
void EquipUpPanelLogic::addMaterials(const EquipRecord& equip) {
    ListView& list = *view->ListView_equipInfo;
    const auto addRow = [&list] {
        auto row = std::make_unique<Node>();
        row->setSize(kMaterialRow);
        return &list.addChild(std::move(row));
    };
    const auto& needs = equip.needItems;
    if (needs.size() > kSharedRow) {
        Node* row = addRow();
        addView<EquipUpPanel_ItemControl>(
            *row, {.itemId = needs[kSharedRow].itemId, .need = needs[kSharedRow].num, .inert = true});
    }
    // Without materials no row is added, and the null pointer is never followed because the loop
    // does not run.
    Node* row = needs.empty() ? nullptr : addRow();
    for (std::size_t k = 0; k < needs.size() && k < kSharedRow; ++k) {
        auto& cell =
            addView<EquipUpPanel_ItemControl>(*row, {.itemId = needs[k].itemId, .need = needs[k].num});
        cell.node().setX(kCellPitch * static_cast<double>(k));
    }
}

// Weighed afresh on every build and bag change: a material made since can switch the buttons back on.
void EquipUpPanelLogic::check() {
    if (!shown_) return;
    // Holding exactly the amount needed is enough: 5 needed and 5 held passes, 4 held fails. A
    // step without materials passes too. sureUp_ speaks of the materials alone, so it can be true
    // for a complete piece whose buttons are off.
    sureUp_ = std::ranges::all_of(shown_->needItems, [](const EquipMaterial& material) {
        return material.num <= l_profile->item->getItemCount(material.itemId);
    });
    // The last level of the last class has no step after it.
    const bool open = sureUp_ && !isFullyUpgraded(*shown_);
    for (Button* button : {view->Button_quickUp, view->Button_Up, view->Button_upClass}) {
        button->setEnabled(open);
    }
}

void EquipUpPanelLogic::onButton_UpClick() {
    if (!shown_) return;
    ask(CG_HERO_EQUIP_LEVELUP, {.equipId = shown_->id, .toLevel = nextLevel(shown_->equipLevel)},
        &EquipUpPanelLogic::onResult);
}

// Pairs each material's need with the count held at this moment, in the order of needItems, and
// lets quickLevelTarget work out the level to ask for. The request is the same as for a single
// level; just toLevel differs.
void EquipUpPanelLogic::onButton_quickUpClick() {
    if (!shown_) return;
    std::vector<HeldMaterial> held;
    for (const EquipMaterial& material : shown_->needItems) {
        held.push_back({material.num, l_profile->item->getItemCount(material.itemId)});
    }
    ask(CG_HERO_EQUIP_LEVELUP, {.equipId = shown_->id, .toLevel = quickLevelTarget(shown_->equipLevel, held)},
        &EquipUpPanelLogic::onResult);
}

// Names no target, since a class step goes up by one. Its answer is reported under its own text
// prefix and does not close the panel.
void EquipUpPanelLogic::onButton_upClassClick() {
    if (!shown_) return;
    ask(CG_HERO_EQUIP_UPGRADE, {.equipId = shown_->id}, [](const CommonResultMsgMessage& answer) {
        l_QvTipsLabel->alertResult("CG_HERO_EQUIP_UPGRADE_", answer.result);
    });
}

void EquipUpPanelLogic::onResult(const CommonResultMsgMessage& answer) {
    // A piece that has come all the way has nothing more to show.
    const bool complete =
        answer.succeeded() && shown_ && shown_->equipClass <= 0 && shown_->equipLevel == kTopEquipLevel;
    // The test reads shown_, the piece of the last build, and not the level that was asked for.
    // The result is reported whether or not the panel goes back.
    if (complete) goBack();
    l_QvTipsLabel->alertResult("CG_HERO_EQUIP_LEVELUP_", answer.result);
}

// The signal can bring other pieces, or null; neither causes a rebuild here.
void EquipUpPanelLogic::onPieceUpdate(const Shared<EquipRecord>& updated) {
    if (updated && updated->id == argu().pieceId) build();
}

// The changes are not examined: the buttons are weighed again whatever moved. The list needs no
// rebuild, as its tappable material cells redraw their own counts.
void EquipUpPanelLogic::onBagChanged(const std::vector<ItemChange>& /*changes*/) {
    check();
}

}  // namespace qf
