#pragma once

#include <optional>

#include "script/component/TabStrip.h"
#include "script/quillfen/target/control/Target_WorldControl.h"

namespace qf {

/// The world target in three tabs: the stages, the history ranking and the chapters. It only shows.
class Target_WorldLogic final : public Logic<Target_WorldControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override { chagePage(kStagesPage); }
    void onScreenResized() override;

    /// A tab, from 1, as the layout's tabs stand.
    void chagePage(int tab);

    [[nodiscard]] std::optional<int> tab() const { return tab_; }

private:
    static constexpr int kStagesPage = 1;
    static constexpr int kRankingPage = 2;
    static constexpr int kChaptersPage = 3;

    void updateWorldHISRank();
    /// Fits the shown page to the list's height.
    void fitPage(IControl& page);

    TabStrip tabs_;
    std::optional<int> tab_;
    /// The stages' or the chapters' page, which is as high as the list; null on the ranking.
    Weak<IControl> page_;
};

}  // namespace qf
