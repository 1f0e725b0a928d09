#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/network/server2client/Campaign.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_VictoryControl.h"
#include "script/quillfen/pveBattle/logic/ResultTitle.h"

namespace qf {

class Text;

/// The items of a battle's drop text "item|count;item|count;", last first. Empty entries give none.
[[nodiscard]] std::vector<std::pair<int, Long>> dropRows(std::string_view drops);

/// A won campaign battle: the title, the stage's resources counting up, the items that dropped, and the ways
/// back to the map, to the light shipyard and to the losses.
class Pve_VictoryLogic final : public Logic<Pve_VictoryControl, AttackPointBackMessage> {
public:
    void setView() override;
    void updateView(const AttackPointBackMessage& result) override;
    void destoryModule() override;

    void onButton_9Click();
    void onButton_7Click();
    void onButton_8Click();

    /// Counts `figure` up to `amount` in about thirty steps, then runs `then`.
    void countDown(Text& figure, Long amount, std::function<void()> then);

private:
    void askPoints() const;
    void showNextRow(std::size_t index);

    std::optional<AttackPointBackMessage> result_;
    std::unique_ptr<ResultTitle> title_;
    std::vector<std::pair<int, Long>> rows_;
};

}  // namespace qf
