/*
 * Turns numbered sheet columns into arrays, and a boss's remaining ships into text and back. The
 * two row readers build each column's name from a counter, while readBossArmy and bossArmyText
 * must agree on the same separators.
 */
#include "script/rules/world/Monsters.h"

#include <fmt/format.h>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"

namespace qf {

std::array<MonsterStack, kMonsterStacks> monsterStacks(const Cfg2Profile_Monster_Monster_Group& groups,
                                                       int groupId) {
    std::array<MonsterStack, kMonsterStacks> stacks;
    for (int stack = 1; stack <= kMonsterStacks; ++stack) {
        // Columns count from 1 and the array from 0, so `Monster_ID1` fills element 0.
        stacks[static_cast<std::size_t>(stack - 1)] = {
            .design = groups.numberAt<int>(groupId, fmt::format("Monster_ID{}", stack)),
            .ships = groups.numberAt<double>(groupId, fmt::format("Monster_Num{}", stack))};
    }
    return stacks;
}

std::vector<BossStack> readBossArmy(std::string_view text) {
    std::vector<BossStack> stacks;
    for (const std::string& entry : StringUtil::split(text, '|')) {
        const auto pieces = StringUtil::split(entry, '=');
        // An entry without "=" splits into one piece, so reading pieces[1] would run past the end.
        if (pieces.size() < 2) continue;
        stacks.push_back({pieces[0], toCount<Long>(pieces[1]).value_or(0)});
    }
    return stacks;
}

// Two stacks, 5 of "101" and 3 of "102", give "101=5|102=3|"; no stacks give the empty text.
std::string bossArmyText(const std::vector<BossStack>& stacks) {
    std::string text;
    for (const BossStack& stack : stacks)
        text += fmt::format("{}={}|", stack.design, stack.ships);
    return text;
}

std::array<DropCell, kDropColumns> dropCells(const Cfg2Profile_Drop_Drop& drops, int dropId) {
    std::array<DropCell, kDropColumns> cells;
    for (int column = 1; column <= kDropColumns; ++column) {
        cells[static_cast<std::size_t>(column - 1)] = {
            .itemId = drops.numberAt<int>(dropId, fmt::format("Item_ID{}", column)),
            .num = drops.numberAt<double>(dropId, fmt::format("Item_Num{}", column)),
            .chance = drops.numberAt<int>(dropId, fmt::format("Item_Drop{}", column))};
    }
    return cells;
}

}  // namespace qf
