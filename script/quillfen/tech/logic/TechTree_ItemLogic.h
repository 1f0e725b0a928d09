#pragma once

#include <optional>

#include "script/quillfen/tech/control/TechTree_ItemControl.h"
#include "script/stores/TechData.h"

namespace qf {

/// A node of a tree page: a technology with its level, coloured by what the player can do with it. A tap
/// opens its details. After a research it follows the level alone; the rest waits for the page's next feed.
class TechTree_ItemLogic final : public PartLogic<TechTree_ItemControl, TechData> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const TechData& tech) override;

    void onButton_1Click() const;

    /// Nothing before the page has fed it.
    [[nodiscard]] const std::optional<TechData>& record() const { return tech_; }

private:
    void onLevelUp();
    void showLevel() const;

    std::optional<TechData> tech_;
};

}  // namespace qf
