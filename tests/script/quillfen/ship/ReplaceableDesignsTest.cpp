/*
 * Checks which designs may stand in for a waiting one and why a chosen one is refused. Records are
 * built in memory and handed straight to the two functions, so no client or server is involved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/quillfen/ship/model/ReplaceableDesigns.h"

namespace qf {
namespace {

// The defaults describe a design that can be chosen: active and of type 2. An empty idle count
// means the stock is not known yet.
TemplateRecord design(Long id, Long inFleets, std::optional<Long> idle, int active = 1, int type = 2) {
    TemplateRecord record;
    record.id = id;
    record.isActive = active;
    record.templateType = type;
    record.ship.UseNum = inFleets;
    record.ship.FreeNum = idle;
    return record;
}

TEST(Replacement, TheTestsRefuseInTheirOrder) {
    const TemplateRecord waiting = design(7, 0, 0, 0);
    // A row may break several rules at once, and the expected result is the first that applies.
    // Three idle ships need 150 crystal, 50 each, so 149 is refused and 150 passes.
    const struct {
        TemplateRecord chosen;
        bool yardFree;
        double crystal;
        std::optional<ReplaceResult> refusal;
    } cases[]{
        {design(7, 5, 3), false, 0, ReplaceResult::YardBusy},
        {design(7, 5, 3), true, 0, ReplaceResult::SameDesign},
        {design(8, 5, 3), true, 1e9, ReplaceResult::ShipsInFleets},
        {design(8, 0, 3), true, 149, ReplaceResult::TooLittleCrystal},
        {design(8, 0, 3), true, 150, std::nullopt},
        // A stock that has not arrived counts no ships.
        {design(8, 0, std::nullopt), true, 0, std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(replaceRefusal(waiting, each.chosen, each.yardFree, each.crystal), each.refusal)
            << each.chosen.id << " " << each.crystal;
    }
}

TEST(Replacement, OnlyDrawnDesignsInServiceCanBeReplaced) {
    // Design 1 fails by its type and design 2 by being inactive, which leaves design 3.
    const Records<TemplateRecord> designs{std::make_shared<TemplateRecord>(design(1, 0, 0, 1, 1)),
                                          std::make_shared<TemplateRecord>(design(2, 0, 0, 0, 2)),
                                          std::make_shared<TemplateRecord>(design(3, 0, 0, 1, 2))};
    const auto candidates = replaceableDesigns(designs);
    ASSERT_EQ(candidates.size(), 1U);
    EXPECT_EQ(candidates.front()->id, 3);
}

}  // namespace
}  // namespace qf
