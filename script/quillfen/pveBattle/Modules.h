#pragma once

#include "script/framework/Module.h"
#include "script/network/Long.h"
#include "script/network/server2client/Campaign.h"

namespace qf {

/// A chapter of the campaign, and the fleet that fights it.
struct ChapterArgument {
    Long armyId{};
    int chapterId{};
};

/// A stage that the server has listed, with the fleet that is to fight it.
struct StageArgument {
    WirePointStatus point;
    Long armyId{};
};

/// A star box of a chapter, as its icon on the chapter's map showed it.
struct StarBoxArgument {
    /// 1 while the stars fall short, 2 when it can be claimed, 3 once it has been.
    int status = 1;
    int chapterId = 0;
    int starBoxId = 0;
};

/// A sweep of a stage won on every difficulty: how many runs the energy pays for, at most.
struct RaidsArgument {
    int pointId = 0;
    int difficultyType = 0;
    Long armyId{};
    int mopboardCount = 0;
};

}  // namespace qf

namespace qf::modules {

/// The campaign's chapters. Takes the id of the fleet that is to fight.
inline constexpr Module<Long> Pve_Section{
    "Pve_Section", Placement{LayerTag::bgTag, BgType::BG_NONE, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}};

/// One chapter's map of twelve stages, with its energy and star boxes.
/// Title: {chapter}
inline constexpr Module<ChapterArgument> Pve_Level_Pop{
    "Pve_Level_Pop",
    Placement{LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}};
/// A stage's three difficulties, opened from its node on the map.
/// Title: {raider}
inline constexpr Module<StageArgument> Pve_LevelInfo{"Pve_LevelInfo",
                                                     Placement{LayerTag::bgTag, BgType::BG_NONE}};

/// What a star box holds, and its claim.
inline constexpr Module<StarBoxArgument> Pve_BoxInfo{"Pve_BoxInfo", placement::kDimmed};

/// The count of runs of a sweep.
inline constexpr Module<RaidsArgument> Pve_Raids{"Pve_Raids", placement::kDimmed};

/// A sweep's runs and what each dropped. It opens empty; the count panel fills it with the answer.
inline constexpr Module<> Pve_RaidsInfo{"Pve_RaidsInfo", placement::kDimmed};

/// A won campaign battle: the stars, the losses and the rewards.
/// Opened with the result that came with the attack.
/// Title: Victory, on its banner
inline constexpr Module<AttackPointBackMessage> Pve_Victory{"Pve_Victory", placement::kDimmed};
/// A lost campaign battle: the losses, and ways to get stronger.
/// Title: Defeat, on its banner
inline constexpr Module<AttackPointBackMessage> Pve_Defeat{"Pve_Defeat", placement::kDimmed};

/// The ships that each side lost in a campaign battle, read from its report.
inline constexpr Module<AttackPointBackMessage> Pve_AccateInfo{"Pve_AccateInfo", placement::kDimmed};

}  // namespace qf::modules
