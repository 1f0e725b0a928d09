/*
 * Shows one flagship in full: name, level, three bars, and a list with either its stats and skills
 * or its equipment board. The record comes from shown(), which looks an owned flagship up in the
 * profile by id and returns a preview as it was handed in. draw() refreshes the head and picks the
 * tab, while refill() rebuilds the list. A missing equipment list is asked for in draw(), and
 * onEquipList refills once it is in. The signal handlers compare ids and pass previews by.
 */
#include "script/quillfen/flagship/logic/Ship_InfoLogic.h"

#include "platform/widget/LoadingBar.h"
#include "script/base/enum/Enum_FlagShip.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/flagship/logic/Flagship_Small_ItemLogic.h"
#include "script/quillfen/flagship/logic/Ship_EquipInfoLogic.h"
#include "script/quillfen/flagship/logic/Ship_ParamInfo2Logic.h"
#include "script/quillfen/flagship/logic/Ship_ParamInfo3Logic.h"
#include "script/quillfen/flagship/logic/Ship_ParamInfo4Logic.h"
#include "script/quillfen/flagship/logic/Ship_ParamInfoLogic.h"
#include "script/quillfen/flagship/model/EquipSteps.h"
#include "script/quillfen/flagship/model/StatPairs.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

constexpr Color kInjuredHull = Color::rgb(0xea0000);
constexpr Color kHull = Color::rgb(0xff9d0e);
constexpr Color kDimmed = Color::rgb(0x8c8c8c);
constexpr Color kPlain = Color::rgb(0xffffff);
constexpr double kSkillsCardHeight = 180;

void showBar(Text& label, LoadingBar& bar, double value, double maximum) {
    label.setText(numberText(value) + "/" + numberText(maximum));
    bar.setPercent(barPercent(value, maximum));
}

}  // namespace

void Ship_InfoLogic::setView() {
    l_framework->setPanelSize(*view);
    view->ListView_Equip->setShowScrollBar(true);
}

void Ship_InfoLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_UPDATE, &Ship_InfoLogic::onHeroUpdate);
    l_framework->addSlot2Signal(this, g_signal_HERO_EQUIP_LIST, &Ship_InfoLogic::onEquipList);
    l_framework->addSlot2Signal(this, g_signal_HERO_EQUIP, &Ship_InfoLogic::onEquipUpdate);
    // The request is sent elsewhere, for one by Flagship_UpSkillMaterialLogic after a skill is
    // learned; this screen only listens.
    hear(CG_GETALLHEROSKILLS, &Ship_InfoLogic::onSkills);
}

// The argument is not used: draw() goes through shown(), whose record may be newer than the one
// that the screen was opened with.
void Ship_InfoLogic::updateView(const Shared<HeroRecord>& /*hero*/) {
    draw();
}

// Null when nothing was opened or when the profile no longer holds the id, so callers check before
// use.
Shared<HeroRecord> Ship_InfoLogic::shown() const {
    const Shared<HeroRecord>& opened = argu();
    if (!opened || opened->preview) return opened;
    return l_profile->flagShip->getHeroDateWithId(opened->id);
}

void Ship_InfoLogic::draw() {
    const auto hero = shown();
    showActions(hero && !hero->preview);
    if (!hero) {
        // Nothing to measure: the bars stand empty.
        for (LoadingBar* bar : {view->LoadingBar_JY, view->LoadingBar_cx, view->LoadingBar_ss})
            bar->setPercent(0);
        return;
    }
    // Asked again at each draw until the list is there.
    if (!hero->heroEquipList && !hero->preview)
        l_msgSender->sendMessage(CG_GET_HERO_EQUIP_LIST, {.heroId = hero->id});
    view->Text_Name->setText(hero->name);
    view->Text_Level->setText("Lv:" + std::to_string(hero->level));
    showBar(*view->label_exp, *view->LoadingBar_JY, static_cast<double>(hero->exp), hero->maxexp);
    showBar(*view->label_energy, *view->LoadingBar_cx, hero->energy, hero->maxenergy);
    showBar(*view->label_hp, *view->LoadingBar_ss, static_cast<double>(hero->hp), hero->maxhp);
    const bool injured = SHHIP_FLAG_TYPE{hero->flag} == SHHIP_FLAG_TYPE::INJURED;
    view->label_hp->setColor(injured ? kInjuredHull : kHull);
    // The first draw opens Tab2. Later ones pass the tab already open, so updateParamPanel sets
    // the buttons and strips but leaves the list as it stands.
    updateParamPanel(tabType_.value_or(TabType::Tab2));
    view->Sprite_ICDB->logic->updateView(hero);
}

void Ship_InfoLogic::showActions(bool shown) {
    // Without a flagship of the player's own, there is nothing to act on.
    for (Button* button :
         {view->button_exp, view->button_energy, view->button_hp, view->Button_20, view->Button_21}) {
        button->setVisible(shown);
    }
}

void Ship_InfoLogic::onButton_expClick() {
    const auto hero = shown();
    if (!hero || hero->preview) return;
    // Refused only when both the level and the bar are at their top: at MAXLEVEL, 900 of 1000
    // still opens the items and 1000 of 1000 shows the message. Below MAXLEVEL the bar does not
    // matter.
    if (hero->level >= MAXLEVEL && !(static_cast<double>(hero->exp) < hero->maxexp)) {
        l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_PARAM_ALERT_1"), SHOWTYPE::DOWN);
        return;
    }
    openItems(ItemBranch::FlagShip_Exp, false);
}

void Ship_InfoLogic::onButton_energyClick() {
    const auto hero = shown();
    if (!hero || hero->preview) return;
    // Items are offered only while something is short: 80 of 100 opens the panel, 100 of 100 shows
    // the message. The hull's button follows the same rule.
    if (hero->energy < hero->maxenergy) {
        openItems(ItemBranch::FlagShip_Energy, true);
    } else {
        l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_PARAM_ALERT_2"), SHOWTYPE::DOWN);
    }
}

void Ship_InfoLogic::onButton_hpClick() {
    const auto hero = shown();
    if (!hero || hero->preview) return;
    if (static_cast<double>(hero->hp) < hero->maxhp) {
        openItems(ItemBranch::FlagShip_HP, true);
    } else {
        l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_PARAM_ALERT_3"), SHOWTYPE::DOWN);
    }
}

void Ship_InfoLogic::openItems(ItemBranch branch, bool hasLimit) {
    if (!argu()) return;
    // A panel already open for another bar is built anew for this one.
    l_command->reopenModule(modules::EquipUsePanel, {.itemType = toInt(ItemType::Flagship),
                                                     .itemBranch = toInt(branch),
                                                     .hasLimit = hasLimit,
                                                     .heroId = argu()->id});
}

void Ship_InfoLogic::onButton_20Click() {
    openUpgrade(FlagshipUpArgs::Page::LevelUp);
}

void Ship_InfoLogic::onButton_21Click() {
    openUpgrade(FlagshipUpArgs::Page::StarUp);
}

void Ship_InfoLogic::openUpgrade(FlagshipUpArgs::Page page) {
    if (!argu() || isPreview()) return;
    // One open for another flagship or page is built anew for this one.
    l_command->reopenModule(modules::FlagshipUpPanel, {.heroId = argu()->id, .type = page});
}

void Ship_InfoLogic::onButton_UpgradeClick() {
    // equipInfo_ is empty until a piece's details have been shown, and then there is no piece to
    // name.
    if (argu() && equipInfo_ && !isPreview())
        l_command->createModule(modules::EquipUpPanel, {.heroId = argu()->id, .pieceId = *equipInfo_});
}

void Ship_InfoLogic::updateParamPanel(TabType tab) {
    // The open tab's button is the one that is not bright.
    view->Button_ZB->setBright(tab != TabType::Tab1);
    view->Button_SX->setBright(tab != TabType::Tab2);
    // The strip with the piece's details belongs to the equipment tab of an owned flagship; in
    // every other case ShipUpStarLv stands instead.
    const bool strip = tab == TabType::Tab1 && !isPreview();
    view->Sprite_Upgrade->setVisible(strip);
    view->ShipUpStarLv->setVisible(!strip);
    // A tap on the open tab, or a plain redraw, ends here and keeps the list's content. Whoever
    // needs new rows on the same tab calls refill() directly.
    if (tabType_ == tab) return;
    tabType_ = tab;
    refill();
}

// Rebuilds the list for the open tab. shipEquip_ refers to a board inside the list, so it is
// cleared along with the children, and updateAttrInfo sets it again. Before the first draw no tab
// is set, and an early signal leaves the list empty.
void Ship_InfoLogic::refill() {
    view->ListView_Equip->removeAllChildren();
    shipEquip_ = nullptr;
    const auto hero = shown();
    if (!hero || !tabType_) return;
    if (*tabType_ == TabType::Tab1) {
        updateAttrInfo(*hero);
    } else {
        updateParamInfo(*hero);
    }
}

void Ship_InfoLogic::updateParamInfo(const HeroRecord& hero) {
    ListView& list = *view->ListView_Equip;
    const auto record = shown();
    addView<Ship_ParamInfoControl>(list, record);
    addOneParam(combatPowerRow(hero), std::nullopt);
    // The stat rows wait for the equipment list; until it comes, combat power stands alone.
    if (hero.heroEquipList) {
        for (const auto& [left, right] : statPairs(hero))
            addOneParam(left, right);
    }
    auto skills = std::make_unique<Node>();
    skills->setSize({list.size().width, kSkillsCardHeight});
    addView<Ship_ParamInfo4Control>(*skills, record);
    list.addChild(std::move(skills));
    // A flagship whose skill list is absent is shown like one with no skills.
    for (const WireHeroSkill& skill : hero.skillList.value_or(std::vector<WireHeroSkill>{})) {
        addView<Ship_ParamInfo3Control>(list, skill);
    }
}

// Puts up to two stat cards side by side in one row. In a list 600 wide the right card starts at
// 300, or at 0 if there is no left one. The row takes the height of the last card made, which
// suits both because they are of the same kind.
void Ship_InfoLogic::addOneParam(const std::optional<StatRow>& left, const std::optional<StatRow>& right) {
    auto row = std::make_unique<Node>();
    const double width = view->ListView_Equip->size().width;
    double height = 0;
    if (left) height = addView<Ship_ParamInfo2Control>(*row, *left).node().size().height;
    if (right) {
        auto& card = addView<Ship_ParamInfo2Control>(*row, *right);
        card.node().setX(left ? width / 2 : 0);
        height = card.node().size().height;
    }
    row->setSize({width, height});
    view->ListView_Equip->addChild(std::move(row));
}

void Ship_InfoLogic::updateAttrInfo(const HeroRecord& hero) {
    Records<EquipRecord> pieces;
    // A preview brings its pieces in its own record; an owned flagship's are read from the profile
    // by id.
    if (hero.preview) {
        if (hero.heroEquipList) pieces = hero.heroEquipList->all();
    } else {
        if (!hero.heroEquipList) return;  // Asked for already; the list fills when it comes.
        pieces = l_profile->flagShip->getEquipListWithHeroId(hero.id);
    }
    auto holder = std::make_unique<Node>();
    auto& board = addView<Ship_EquipInfoControl>(
        *holder, {.pieces = pieces,
                  .preview = hero.preview,
                  .onSelect = {this, [this](const EquipRecord& piece) { updateEquipDetails(piece); }}});
    // Sized only now, because the measure comes from the board just made.
    holder->setSize(board.node().size());
    board.Sprite_Icon->setImage(hero.icon);
    shipEquip_ = board.logic;
    view->ListView_Equip->addChild(std::move(holder));

    // The same rule as the board's keyOf: the place in a preview, the id otherwise.
    const auto key = [&](const EquipRecord& piece) {
        return hero.preview ? piece.position.value_or(0) : piece.id;
    };
    const EquipRecord* selected = nullptr;
    for (const auto& piece : pieces) {
        // After a rebuild the piece chosen before is found again by its key; with no choice yet,
        // the one in place 1 is taken. If the remembered piece is gone, nothing is marked and the
        // strip is left as it was.
        if (equipInfo_ ? key(*piece) == *equipInfo_ : piece->position == 1) selected = piece.get();
    }
    if (selected) {
        board.logic->setBrightEquip(*selected);
        updateEquipDetails(*selected);
    }
    view->ListView_Equip->scrollToTop();
}

void Ship_InfoLogic::updateEquipDetails(const EquipRecord& piece) {
    // The board reports taps in a preview too, but the strip is hidden there, so there is nothing
    // to fill.
    if (isPreview()) return;
    // Remembered so that a rebuilt board can mark this piece again and the upgrade button knows
    // which one to open.
    equipInfo_ = piece.id;
    view->label_equipName->setText(piece.equipName);
    // Level and class mark their top differently: the level by reaching kTopEquipLevel, the class
    // by a value of 0 or less. Class 3 reads as 3, class 0 as MAX.
    view->label_equipLevel->setText(piece.equipLevel == kTopEquipLevel
                                        ? std::string{"Lv:MAX"}
                                        : "Lv:" + std::to_string(piece.equipLevel));
    view->Text_Phase->setText(l_lang->getClientText("CLASS_NAME") +
                              (piece.equipClass > 0 ? std::to_string(piece.equipClass) : std::string{"MAX"}));
    const bool top = isFullyUpgraded(piece);
    // Touch and tint are written both ways, since the same button serves the next piece and must
    // come back from grey.
    view->Button_Upgrade->setTouchable(!top);
    view->Button_Upgrade->setTint(top ? kDimmed : kPlain);
    view->Sprite_equipIcon->setImage(piece.icon);
    view->Text_35->setText(l_lang->getClientText(piece.lvupType == 1 ? "PARAN_INFO_5" : "PARAN_INFO_4"));
}

void Ship_InfoLogic::onHeroUpdate(const Shared<HeroRecord>& hero) {
    // Only the id of the update is used; draw() reads the record again through shown().
    if (hero && argu() && !isPreview() && hero->id == argu()->id) draw();
}

void Ship_InfoLogic::onEquipList(const std::optional<std::int64_t>& heroId) {
    // Both tabs depend on this list, the stat rows as much as the board, so the open one is
    // rebuilt whichever it is.
    if (heroId && argu() && !isPreview() && *heroId == argu()->id) refill();
}

void Ship_InfoLogic::onEquipUpdate(const Shared<EquipRecord>& piece) {
    // The changed piece becomes the one in the strip. Its icon is the board's task, which hears
    // the same signal.
    if (piece && argu() && !isPreview() && piece->heroId == argu()->id) updateEquipDetails(*piece);
}

void Ship_InfoLogic::onSkills(const GetAllHeroSkillsBackMessage& message) {
    // The message serves only for its id; the skill rows are built from the record that shown()
    // gives.
    if (argu() && !isPreview() && message.heroId == argu()->id) refill();
}

}  // namespace qf
