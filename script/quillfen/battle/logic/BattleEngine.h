#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "script/quillfen/battle/Modules.h"
#include "script/quillfen/battle/model/BattleData.h"

namespace qf {

class BattleScene;
class Unit;

/// Drives one replay: builds the units, plays the report's rounds on fixed timings, pauses for the stage's
/// story dialog, and at the end pops the scene and hands the result on. Its round timers belong to the scene,
/// so that a paused scene holds them.
class BattleEngine final : public Owner {
public:
    BattleEngine(BattleScene& scene, const BattleData& data);

    /// Starts the first round; a second call does nothing.
    void startBattle();
    void playNextRound();
    /// Plays one round and schedules the next.
    void startBattleByType(const std::string& round);
    /// The unit of the other side that `target` names, or else its active flagship, or null.
    [[nodiscard]] Unit* getBattleTargetById(std::optional<UnitNumber> target, UnitTag shooter) const;
    void setShowDialogOrContinue(const std::string& round);

    void pause();
    void resume();
    void pauseBattle(const DialogArgument& argument);
    void resumeBattle(const std::string& round);

    void showBattleResault();
    void exitBattle();

    int index = 0;
    bool isStart = false;
    std::vector<std::string> report;
    std::optional<AttackPointBackMessage> battleResult;

private:
    void initSide(const BattleSide& side, double startY);
    /// The units that fire the records, and the longest play time among their weapons.
    double fire(const std::vector<AttackRecord>& records, UnitTag side);
    /// Shows on their targets the losses of the shots of an attack that do not fly.
    void settleUnflown(const AttackRecord& record, UnitTag side);

    BattleScene& scene_;
    BattleReport parsed_;
};

/// The stage whose dialog the intro battle plays.
inline constexpr int kIntroStage = 200001;

}  // namespace qf
