#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "script/network/server2client/Campaign.h"
#include "script/quillfen/battle/model/BattleConfig.h"
#include "script/quillfen/battle/model/BattleReport.h"

namespace qf {

/// A flagship as the replay places it.
struct HeroUnitRecord {
    UnitNumber templateId = 0;
    std::int64_t hp = 0;
    Vec2 position;
    UnitTag mode = UnitTag::PLAYER;
    std::string icon;  ///< Empty for the default picture.
};

/// A stack as the replay places it.
struct StackUnitRecord {
    ReportStack stack;
    UnitTag mode = UnitTag::PLAYER;
    Vec2 position;
};

struct BattleSide {
    HeroUnitRecord hero;
    /// The stacks that the formation has a place for.
    std::vector<StackUnitRecord> soldiers;
};

/// The battle that a replay plays: the report read, its units placed, and the result that came with it.
class BattleData {
public:
    /// Reads the report, placing the units in the formation of a screen of that size. False when its armies
    /// cannot be read; the holder is then not to be used.
    bool init(std::optional<AttackPointBackMessage> result, std::string_view text, Size screen);

    [[nodiscard]] const BattleSide& getBattlePlayerInfo() const { return player_; }
    [[nodiscard]] const BattleSide& getBattleEnemyInfo() const { return enemy_; }
    [[nodiscard]] const std::vector<std::string>& getBattleReport() const { return report_.rounds; }
    /// Nothing for the intro battle.
    [[nodiscard]] const std::optional<AttackPointBackMessage>& getBattleResult() const { return result_; }
    [[nodiscard]] const BattleReport& report() const { return report_; }
    [[nodiscard]] const Formation& formation() const { return formation_; }
    /// The size of the screen that the units were placed for.
    [[nodiscard]] Size screen() const { return screen_; }

private:
    BattleReport report_;
    BattleSide player_;
    BattleSide enemy_;
    Formation formation_;
    Size screen_;
    std::optional<AttackPointBackMessage> result_;
};

/// The battle picture of a flagship: of the player's own flagship record, or of a template of the sheet.
/// Empty when it is not known.
[[nodiscard]] std::string flagshipIcon(UnitNumber number, UnitTag side);

}  // namespace qf
