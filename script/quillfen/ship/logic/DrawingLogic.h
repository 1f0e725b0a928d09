#pragma once

#include <array>
#include <optional>
#include <vector>

#include "script/network/server2client/Common.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/ship/control/DrawingControl.h"
#include "script/quillfen/ship/logic/Drawing_ItemLogic.h"

namespace qf {

/// The drawing board of one ship class: a hull, and up to three kinds of weapon and three of defence, each
/// in its slot with a count, within the hull's loads. It saves the design on the server and writes nothing
/// into the stores.
///
/// The counts live on the board's own copies of the parts, which the picker is lent one kind of at a time.
/// The hulls follow one per 1/30 s; until the last, the current hull is the one the design opened with.
class DrawingLogic final : public Logic<DrawingControl, WireSoldierTemplate> {
public:
    void updateView(const WireSoldierTemplate& design) override;

    void addPart(const Node& slot);
    void onButton_20Click();
    void onImage_58Click();
    void onPanel_bagClick();

private:
    void openHulls(const DesignEntries& entries, const WireSoldierTemplate& design);
    void fillSlots(const DesignEntries& entries);
    void addHullRow(std::size_t index);
    void onBodyChange();
    void updateInfo();
    void showSlot(int slot);
    void onPicked(const PickedPart& picked);
    void onSaved(const CommonResultMsgMessage& answer);

    [[nodiscard]] const ShipPart& hull() const { return bodyList_[hull_]; }
    [[nodiscard]] std::vector<BoardPart>& partsOfSlot(int slot);
    [[nodiscard]] std::optional<std::size_t>& slotAt(int slot);
    [[nodiscard]] std::vector<const BoardPart*> filledParts() const;

    Long recordId_ = 0;
    ShipType shipType_{};
    std::vector<ShipPart> bodyList_;
    std::size_t hull_ = 0;
    std::vector<BoardPart> attackParts_;
    std::vector<BoardPart> defParts_;
    /// Each slot's part, by its place in the list of its kind.
    std::array<std::optional<std::size_t>, kDesignSlots> slots_;
    double weaponUse_ = 0;
    double defenseUse_ = 0;
    std::vector<Weak<Drawing_ItemLogic>> rows_;
};

}  // namespace qf
