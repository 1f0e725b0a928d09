#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/network/Long.h"
#include "script/sheets/Cfg2Profile.h"

// A monster group's rows, as the fights of the server and the panels of the client read them.
namespace qf {

/// A monster group's row has this many stacks, `Monster_ID1` and `Monster_Num1` on.
inline constexpr int kMonsterStacks = 6;
/// A drop's row has this many entries, `Item_ID1`, `Item_Num1` and `Item_Drop1` on.
inline constexpr int kDropColumns = 10;

/// One stack of a group's row: its ship design and how many ships, as the cells hold them, 0 where empty.
struct MonsterStack {
    int design = 0;
    double ships = 0;
};

/// The group's stacks in the order of the columns, the empty ones too.
[[nodiscard]] std::array<MonsterStack, kMonsterStacks> monsterStacks(
    const Cfg2Profile_Monster_Monster_Group& groups, int groupId);

/// One entry of the text in which the server keeps what a boss has left: "design=ships" entries joined by
/// "|", and ended by one.
struct BossStack {
    std::string design;
    Long ships = 0;
};

/// Each entry that has an "=", in order; a count that is no count of ships reads 0.
[[nodiscard]] std::vector<BossStack> readBossArmy(std::string_view text);
[[nodiscard]] std::string bossArmyText(const std::vector<BossStack>& stacks);

/// One entry of a drop's row as its cells hold it: the item, how many, and the chance in ten-thousandths.
struct DropCell {
    int itemId = 0;
    double num = 0;
    int chance = 0;
};

/// The drop's entries in the order of the columns, the empty ones too.
[[nodiscard]] std::array<DropCell, kDropColumns> dropCells(const Cfg2Profile_Drop_Drop& drops, int dropId);

}  // namespace qf
