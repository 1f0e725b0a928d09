#pragma once

#include "script/quillfen/battle/Modules.h"
#include "script/quillfen/battle/control/Pve_DialogControl.h"

namespace qf {

/// The conversation that opens a stage's battle, line by line over the paused replay. Each tap shows the next
/// line; the tap after the last lets the replay go on. A line that the sheet lacks ends the conversation at
/// the next tap, so that the replay never stays paused.
class Pve_DialogLogic final : public PartLogic<Pve_DialogControl, DialogArgument> {
public:
    void updateView(const DialogArgument& argument) override;

    void onButton_17Click();
    void onPanel_1Click() { onButton_17Click(); }

private:
    static constexpr std::int64_t kLastLine = -1;

    void showFirstPortraits(std::int64_t firstRow);
    /// Puts the row's speaker's portrait on her side; false for a row that names none.
    bool showPortrait(std::int64_t row);
    void dialogue(std::int64_t row);
    void setRolePosition(int position);
    void resumeBattle(const std::string& round);

    DialogArgument argument_;
    std::int64_t link_ = kLastLine;
};

}  // namespace qf
