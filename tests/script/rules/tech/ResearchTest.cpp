#include <gmock/gmock.h>

#include "script/base/util/Number.h"
#include "script/rules/tech/Research.h"

namespace qf {
namespace {

// The stand-in server offered it for any tree below the alliance's, one that the sheets do not name too.
TEST(Research, OnlyTheCitysThreeTreesAreResearchedAtOnce) {
    for (const auto& [kind, atOnce] : {std::pair{0, false},
                                       {toInt(TecType::Production), true},
                                       {toInt(TecType::Weapon), true},
                                       {toInt(TecType::Defense), true},
                                       {toInt(TecType::UnionShip), false},
                                       {toInt(TecType::UnionBattle), false},
                                       {6, false}}) {
        EXPECT_EQ(hasInstantResearch(TecType{kind}), atOnce) << kind;
    }
}

}  // namespace
}  // namespace qf
