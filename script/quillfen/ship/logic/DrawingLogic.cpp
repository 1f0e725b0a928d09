/*
 * Runs the ship drawing board from opening to saving. updateView gathers the hulls of the class,
 * takes the part lists for the opened hull, puts the design's counts into slots and then fills the
 * hull strip and its pages row by row. After that, a change of hull and an answer from the picker
 * both end in updateInfo, which works out the loads anew. Slots hold places in the part lists, not
 * parts, so those lists must keep their order and length once the slots are filled. A hull's place
 * in bodyList_ is likewise its page and its row.
 */
#include "script/quillfen/ship/logic/DrawingLogic.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/widget/Image.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Tech.h"

namespace qf {
namespace {

// Only 0 closes the board; onSaved turns other codes into a message by their number.
enum class SaveResult { Saved = 0 };

constexpr auto kEmptySlot = "image/panel/tongyong_tubiao_jiahao.png";
constexpr double kHullListSeconds = 0.3;
constexpr double kPageMargin = 150;

std::string partImage(const ShipPart& part, std::string_view suffix = "") {
    return picturePath("image/ship/", part.Parts_Icon, std::string{suffix} + ".png");
}

// A locked hull can still be viewed and fitted with parts; the refusal comes at saving, in
// onButton_20Click.
bool isLocked(const ShipPart& hull) {
    return hull.level < 1;
}

// Takes the parts by value so that they can be moved into the board's own entries. The sort comes
// before any slot is filled, because slots remember places in the sorted list.
std::vector<BoardPart> boardParts(std::vector<ShipPart> parts) {
    std::vector<BoardPart> board;
    for (ShipPart& each : parts) {
        board.push_back({std::move(each)});
    }
    sortForBoard(board);
    return board;
}

void toast(std::string_view key) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

}  // namespace

void DrawingLogic::updateView(const WireSoldierTemplate& opened) {
    // A design that names no class, as a tool opens the board by name, is a new one of the first class.
    WireSoldierTemplate design = opened;
    if (design.shipType == 0) design.shipType = toInt(ShipType::Type1);
    recordId_ = design.id;
    shipType_ = ShipType{design.shipType};
    const DesignEntries entries = readDesignEntries(design.parts);
    if (!design.templateName.empty()) view->label_title->setText(design.templateName);

    openHulls(entries, design);
    // hull() indexes bodyList_ without a check, so nothing below may run while the list is empty.
    if (bodyList_.empty()) {
        // A class without hulls has nothing to draw on.
        close();
        return;
    }
    view->sprite_Icon->setImage(partImage(hull()));
    l_profile->tech->askForTechInfo();
    attackParts_ = boardParts(l_profile->ship->getShipAttackParts(hull().Ship_CanUse));
    defParts_ = boardParts(l_profile->ship->getShipDefParts(hull().Ship_CanUse));
    fillSlots(entries);
    updateInfo();

    view->PageView_2->setPageListener({this, [this] { onBodyChange(); }});
    fillStaggered(*view->shipBodyList, bodyList_.size(), {this, &DrawingLogic::addHullRow});
}

void DrawingLogic::openHulls(const DesignEntries& entries, const WireSoldierTemplate& design) {
    const auto& sheet = l_cfg2profile->ship_Parts_Ship_Parts;
    l_profile->tech->askForTechInfo();
    for (const int id : sheet.sortedIds()) {
        if (sheet.getShipBranch<int>(id) != design.shipType) continue;
        if (auto part = ShipPart::read(id); part && part->Ship_Parts_Type == PartsType::Body) {
            // The technology effects go into the board's own copy before it is stored, so the
            // limits and stats read through hull() include them.
            l_profile->ship->addTechEffectToPart(*part);
            bodyList_.push_back(std::move(*part));
        }
    }
    // A design that names no hull of its class is drawn on the class's first.
    const auto named = std::ranges::find(bodyList_, entries.hull.value_or(0), &ShipPart::id);
    hull_ = named == bodyList_.end() ? 0 : static_cast<std::size_t>(named - bodyList_.begin());
}

void DrawingLogic::fillSlots(const DesignEntries& entries) {
    for (int slot = 1; slot <= kDesignSlots; ++slot) {
        showSlot(slot);
    }
    // Slots are filled in the order of the sorted list, and counts of zero or less are passed
    // over. If the parts at places 0 and 4 have counts, the first slot of the kind takes place 0
    // and the second takes place 4. Filling stops when the slots of the kind run out, and a saved
    // part that is not in the list gets no slot.
    const auto fill = [&](std::vector<BoardPart>& parts, int firstSlot) {
        int slot = firstSlot;
        for (std::size_t index = 0; index < parts.size() && slot < firstSlot + kSlotsOfAKind; ++index) {
            const auto count = entries.counts.find(parts[index].part.id);
            if (count == entries.counts.end() || count->second <= 0) continue;
            parts[index].selectNum = count->second;
            slotAt(slot) = index;
            showSlot(slot++);
        }
    };
    fill(attackParts_, 1);
    fill(defParts_, kSlotsOfAKind + 1);
}

// Adds one hull to both the strip and the pages. The two must grow together and in list order,
// since a tap on row 2 scrolls to page 2 and onBodyChange reads the page number back as a place in
// bodyList_.
void DrawingLogic::addHullRow(std::size_t index) {
    const ShipPart& each = bodyList_[index];
    auto& row = addView<Drawing_ItemControl>(
        *view->shipBodyList, {.image = partImage(each, index == hull_ ? "a" : ""),
                              .locked = isLocked(each),
                              .onTap = {this, [this, index] { view->PageView_2->scrollToPage(index); }}});
    rows_.emplace_back(row.logic);

    auto page = std::make_unique<Node>();
    page->setSize(view->PageView_2->size());
    auto& picture = page->add<Image>();
    picture.setImage(partImage(each));
    picture.setAnchor(anchors::kCenter);
    picture.setPosition(page->size().at(anchors::kCenter));
    const Size natural = picture.size();
    // The smaller ratio keeps the whole picture on the page. On a page of 650 by 400, a picture of
    // 1000 by 500 gives 500/1000 = 0.5 and 400/500 = 0.8, so it is drawn at 0.5.
    const double scale = std::min(divideOrZero(page->size().width - kPageMargin, natural.width),
                                  divideOrZero(page->size().height, natural.height));
    picture.setScale(scale);
    picture.setGray(isLocked(each));
    view->PageView_2->addChild(std::move(page));

    if (index == hull_) view->PageView_2->jumpToPage(index);
    // The last row brings the texts, highlights and strip into line with the current page, once
    // the rows and pages are all there.
    if (index + 1 == bodyList_.size()) after(kFillInterval, [this] { onBodyChange(); });
}

void DrawingLogic::onBodyChange() {
    // The clamp keeps hull_ a valid place whatever page is reported; the subtraction needs the
    // non-empty list that updateView has made sure of.
    hull_ = std::min(view->PageView_2->currentPage(), bodyList_.size() - 1);
    if (isLocked(hull())) {
        view->Text_tishi->setVisible(true);
        view->Text_tishi->setText(l_lang->getClientText(
            "DRAWING_SHIPBODY_NEED_TEC", l_cfg2profile->technology_Tech_Level.getTecName(hull().Tec_Need)));
    } else {
        view->Text_tishi->setVisible(false);
    }
    // Rows are held weakly, so one that is gone is skipped. Each remaining row gets its picture
    // again, which also takes the highlight off the previous hull.
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        if (auto* row = rows_[index].get())
            row->showImage(partImage(bodyList_[index], index == hull_ ? "a" : ""));
    }

    const std::size_t position = hull_ + 1;
    // The strip follows the page, with its ends pinned. With five hulls the second gives 40 and
    // the third 60, while the first is moved from 20 to 0. With a single hull both pins apply and
    // the later one leaves 100.
    double percent = 100.0 * static_cast<double>(position) / static_cast<double>(bodyList_.size());
    if (position == 1) percent = 0;
    if (position == bodyList_.size()) percent = 100;
    view->shipBodyList->scrollToPercent(percent, kHullListSeconds);
    updateInfo();
}

// Must run after each change of hull or count: the save check reads the loads stored here and does
// not work them out itself.
void DrawingLogic::updateInfo() {
    view->Text_45->setText(hull().Ship_Parts_Name);
    weaponUse_ = loadTaken(attackParts_);
    defenseUse_ = loadTaken(defParts_);

    const auto stats = designStats(hull(), filledParts());
    const auto cells = view->all_Icon();
    // Cells beyond the number of stats are hidden, so a design with fewer stats leaves no old
    // figures on view.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->setVisible(index < stats.size());
        if (index >= stats.size()) continue;
        const auto [kind, value] = stats[index];
        view->all_Image_stat()[index]->setImage(Profile_Ship::getPartsBranchIcon(kind));
        view->all_Text_statValue()[index]->setText(numberText(value));
    }

    view->Text_Number_11->setText(
        fmt::format("{}/{}", numberText(weaponUse_), numberText(hull().Weapon_Set)));
    // The bar stops at 100, while the text beside it still shows by how much an overloaded design
    // exceeds the limit.
    view->LoadingBar_1->setPercent(std::min(barPercent(weaponUse_, hull().Weapon_Set), 100.0));
    view->Text_Number_12->setText(
        fmt::format("{}/{}", numberText(defenseUse_), numberText(hull().Defense_Set)));
    view->LoadingBar_2->setPercent(std::min(barPercent(defenseUse_, hull().Defense_Set), 100.0));
}

void DrawingLogic::showSlot(int slot) {
    const auto& held = slotAt(slot);
    view->all_Sprite_Icon()[static_cast<std::size_t>(slot - 1)]->setImage(
        held ? partImage(partsOfSlot(slot)[*held].part) : kEmptySlot);
}

void DrawingLogic::addPart(const Node& slotButton) {
    // The button's tag is its slot number, counted from 1. The clamp keeps slotAt, which subtracts
    // 1, inside the array.
    const int slot = std::clamp(slotButton.tag(), 1, kDesignSlots);
    const bool weapon = kindOfSlot(slot) == PartsType::Weapon;
    const double capacity = weapon ? hull().Weapon_Set : hull().Defense_Set;
    switch (openSlot(partsOfSlot(slot), slotAt(slot), capacity)) {
        case SlotOpening::NoParts: return toast("NO_SHIP_PARTS");
        case SlotOpening::NoLoad: return toast("NO_LOAD_USE_FOR_PARTS");
        case SlotOpening::Picker: break;
    }
    openChild(modules::Drawing_Pop, {.index = slot,
                                     .kind = kindOfSlot(slot),
                                     .parts = partsOfSlot(slot),
                                     .own = slotAt(slot),
                                     .tonnage = capacity,
                                     .callBack = {this, &DrawingLogic::onPicked}});
}

void DrawingLogic::onPicked(const PickedPart& picked) {
    if (picked.slot < 1 || picked.slot > kDesignSlots) return;
    std::vector<BoardPart>& parts = partsOfSlot(picked.slot);
    if (picked.part >= parts.size()) return;
    auto& held = slotAt(picked.slot);
    // A part that leaves the slot must lose its count, because the picker leaves out counted parts
    // that are not the slot's own. If the slot held place 3 and 4 of place 5 are picked, place 3
    // drops to 0 and place 5 gets 4.
    if (held && *held != picked.part) parts[*held].selectNum = 0;
    parts[picked.part].selectNum = picked.num;
    // A count of zero empties the slot, and showSlot then draws the empty picture.
    held = picked.num > 0 ? std::optional{picked.part} : std::nullopt;
    showSlot(picked.slot);
    updateInfo();
}

void DrawingLogic::onButton_20Click() {
    if (isLocked(hull())) return toast("SHIPBODY_LEVEL_NOT_ENOUGH");
    // A load equal to the limit passes; only a greater one is refused.
    if (weaponUse_ > hull().Weapon_Set) return toast("SHIPBODY_WEAPON_NOT_ENOUGH");
    if (defenseUse_ > hull().Defense_Set) return toast("SHIPBODY_DEFENSE_NOT_ENOUGH");
    ask(CG_MODIFY_SOLDIER_TEMPLATE,
        {.id = recordId_, .shipType = toInt(shipType_), .parts = designPartsText(filledParts(), hull().id)},
        &DrawingLogic::onSaved);
}

void DrawingLogic::onSaved(const CommonResultMsgMessage& answer) {
    if (answer.is(SaveResult::Saved)) {
        l_QvTipsLabel->alert(l_lang->getClientText("SHIPBODY_TEMP_SAVE_COMPLETE"), SHOWTYPE::UP);
        goBack();
        return;
    }
    l_QvTipsLabel->alert(l_lang->getResultText("SHIPBODY_TEMP_SAVE_ERROR_", answer.result), SHOWTYPE::DOWN);
}

void DrawingLogic::onImage_58Click() {
    if (l_command->getModuleByName(modules::Drawing_Property)) {
        l_command->destoryModule(modules::Drawing_Property);
    } else {
        openChild(modules::Drawing_Property);
    }
}

void DrawingLogic::onPanel_bagClick() {
    l_command->destoryModule(modules::Drawing_Property);
}

std::vector<BoardPart>& DrawingLogic::partsOfSlot(int slot) {
    return kindOfSlot(slot) == PartsType::Weapon ? attackParts_ : defParts_;
}

std::optional<std::size_t>& DrawingLogic::slotAt(int slot) {
    return slots_[static_cast<std::size_t>(slot - 1)];
}

// Collects the parts in slot order, leaving out empty slots and zero counts. The pointers lead
// into the board's own lists, so they are for immediate use and must not be kept across a change
// to those lists.
std::vector<const BoardPart*> DrawingLogic::filledParts() const {
    std::vector<const BoardPart*> filled;
    for (int slot = 1; slot <= kDesignSlots; ++slot) {
        const auto& held = slots_[static_cast<std::size_t>(slot - 1)];
        const auto& parts = kindOfSlot(slot) == PartsType::Weapon ? attackParts_ : defParts_;
        if (held && parts[*held].selectNum > 0) filled.push_back(&parts[*held]);
    }
    return filled;
}

}  // namespace qf
