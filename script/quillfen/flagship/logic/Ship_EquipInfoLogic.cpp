/*
 * Puts a flagship's pieces and locks into the board's slots and keeps track of the chosen piece.
 * updateView makes an icon for each new key in pieces_ and refills the known ones; select tells
 * the host and redraws the marks. A piece is lit while it is not chosen and unlit when it is.
 * onPieceUpdate swaps in a changed record without moving its icon.
 */
#include "script/quillfen/flagship/logic/Ship_EquipInfoLogic.h"

#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/bag/Modules.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

constexpr std::string_view kLock = "image/panel/jianchuan_suoding.png";

}  // namespace

void Ship_EquipInfoLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_EQUIP, &Ship_EquipInfoLogic::onPieceUpdate);
}

void Ship_EquipInfoLogic::updateView(const EquipBoard& board) {
    preview_ = board.preview;
    onSelect_ = board.onSelect;
    const auto slots = view->all_equip_Panel();
    std::size_t placed = 0;
    for (const auto& record : board.pieces) {
        if (!record || !record->position) continue;
        const int position = *record->position;
        // Places count from 1 and slots from 0, so place 8 goes to slot 7; a piece outside 1 to 8
        // is not drawn.
        if (position < 1 || position > static_cast<int>(kSlots)) continue;
        const Long key = keyOf(*record);
        // A known key is left in place, so a second update refills its icon instead of stacking
        // another one in the slot.
        auto [at, added] = pieces_.try_emplace(key, Shown{.piece = *record});
        if (added) {
            auto [node, icon] = makePart(modules::ItemIcon);
            at->second.icon = icon;
            slots.at(static_cast<std::size_t>(position - 1))->addChild(std::move(node));
        } else {
            at->second.piece = *record;
        }
        showPiece(at->second, true);
        ++placed;
    }
    for (std::size_t slot = placed; slot < kSlots; ++slot) {
        if (locks_.at(slot)) continue;
        auto [node, icon] = makePart(modules::ItemIcon, {.isTouch = true, .icon = std::string{kLock}});
        locks_.at(slot) = icon;
        slots.at(slot)->addChild(std::move(node));
    }
}

void Ship_EquipInfoLogic::setBrightEquip(const EquipRecord& piece) {
    if (const auto at = pieces_.find(keyOf(piece)); at != pieces_.end()) showPiece(at->second, false);
}

Long Ship_EquipInfoLogic::keyOf(const EquipRecord& piece) const {
    // A preview's piece without a place gets 0, which matches no entry, since only places 1 to 8
    // are stored.
    return preview_ ? piece.position.value_or(0) : piece.id;
}

void Ship_EquipInfoLogic::showPiece(Shown& shown, bool lit) {
    // The callback holds the key and not the record, so a tap finds the piece as the board has it
    // by then.
    const Long key = keyOf(shown.piece);
    fillPart(shown.icon, modules::ItemIcon,
             {.isTouch = true,
              .isBright = lit,
              .icon = shown.piece.icon,
              .Quality = shown.piece.Quality,
              .itemId = shown.piece.equipId,
              .callback = {this, [this, key] { select(key); }}});
}

void Ship_EquipInfoLogic::select(Long key) {
    const auto at = pieces_.find(key);
    if (at == pieces_.end()) return;
    onSelect_(at->second.piece);
    // Redrawing them all lights the earlier choice again without having to remember which it was.
    for (auto& [other, shown] : pieces_) {
        showPiece(shown, other != key);
    }
}

void Ship_EquipInfoLogic::onPieceUpdate(const Shared<EquipRecord>& piece) {
    if (!piece || preview_) return;
    const auto at = pieces_.find(piece->id);
    if (at == pieces_.end()) return;
    const std::optional<int> place = at->second.piece.position;
    at->second.piece = *piece;
    // An update may come without a place; the known one is carried over, as the icon stays in its
    // slot.
    if (!at->second.piece.position) at->second.piece.position = place;
    showPiece(at->second, false);
}

}  // namespace qf
