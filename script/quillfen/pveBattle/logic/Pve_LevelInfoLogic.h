#pragma once

#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "script/component/TabStrip.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_LevelInfoControl.h"

namespace qf {

/// The difficulty that a stage's panel opens on: the last one open and not yet won, or else the hardest.
[[nodiscard]] int startingDifficulty(const std::vector<std::string>& flags);
/// Whether every difficulty is won; an empty flag counts as won.
[[nodiscard]] bool allStarred(const std::vector<std::string>& flags);
/// How many runs a sweep can pay for. A cost of 0, which the rules should not hold, pays for the most.
[[nodiscard]] int sweepCount(double energy, double cost);

/// One stage's three difficulties: the enemy's power against the fleet's, the energy an attack costs and what
/// it may drop. From here the player attacks, or sweeps a stage won on every difficulty.
class Pve_LevelInfoLogic final : public Logic<Pve_LevelInfoControl, StageArgument> {
public:
    static constexpr int kMostRuns = MopboardPointMessage::kMostRuns;
    /// The picture that covers the screens under a battle.
    static constexpr std::string_view kCoverName = "battleCover";

    void setView() override;
    void addSlot() override;
    void updateView(const StageArgument& stage) override;
    void destoryModule() override;
    void onScreenResized() override { placeCover(); }

    /// Shows a difficulty's tab, from 1 for the easiest.
    void showType(int difficulty);
    void onButton_confirmClick();
    void onButton_qxClick();

    [[nodiscard]] int difficulty() const { return difficulty_; }
    [[nodiscard]] double enemyPower() const { return enemyPower_; }
    [[nodiscard]] double fleetPower() const { return fleetPower_; }
    [[nodiscard]] bool covered() const { return static_cast<bool>(cover_); }

private:
    void showDrops(int dropId);
    void attack();
    void onGoBattleResult(const AttackPointBackMessage& result);
    /// Scales the cover to the screen and puts it in the middle.
    void placeCover();
    [[nodiscard]] std::string flagAt(int difficulty) const;

    TabStrip tabs_;
    std::vector<std::string> flags_;
    int difficulty_ = 3;
    int difficultyType_ = 2;
    double cost_ = 0;
    double enemyPower_ = 0;
    double fleetPower_ = 0;
    Weak<Node> cover_;
};

}  // namespace qf
