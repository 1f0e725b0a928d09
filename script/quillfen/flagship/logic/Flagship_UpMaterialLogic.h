#pragma once

#include <vector>

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_UpMaterialControl.h"

namespace qf {

class Flagship_itemLogic;

/// The player's flagships as cards, three to a row, to mark one or several. Confirm hands the marks to the
/// opener; back leaves its selection as it was.
class Flagship_UpMaterialLogic final : public Logic<Flagship_UpMaterialControl, MaterialPick> {
public:
    void updateView(const MaterialPick& pick) override;

    void onButton_6Click();

    /// The marked ids, in the order marked.
    [[nodiscard]] const std::vector<Long>& selection() const { return selected_; }

private:
    void addCard(const Long& heroId);
    void onCardTap(Flagship_itemLogic& card);
    [[nodiscard]] bool isMarked(Long heroId) const;

    std::vector<Long> selected_;
    Node* firstCard_ = nullptr;
    std::size_t cards_ = 0;
    /// In single mode, the card marked last: a new mark takes its place.
    Weak<Flagship_itemLogic> lastMarked_;
};

/// The flagships that the picker lists, in its order: by type, then the fewest stars and the lowest level.
[[nodiscard]] std::vector<Long> pickable(const MaterialPick& pick);

}  // namespace qf
