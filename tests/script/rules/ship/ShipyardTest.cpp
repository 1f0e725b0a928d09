#include <gmock/gmock.h>

#include "script/rules/ship/Shipyard.h"

namespace qf {
namespace {

// The stand-in server put any class up to the second, a class of 0 or below too, in the light yard; the
// client, only the first two.
TEST(Shipyard, TheLightYardBuildsOnlyTheFirstTwoClasses) {
    for (const auto& [shipType, yard] : {std::pair{-1, QueueType::Heavy_ship},
                                         {0, QueueType::Heavy_ship},
                                         {1, QueueType::Light_Ship},
                                         {2, QueueType::Light_Ship},
                                         {3, QueueType::Heavy_ship},
                                         {8, QueueType::Heavy_ship}}) {
        EXPECT_EQ(yardQueue(ShipType{shipType}), yard) << shipType;
    }
}

}  // namespace
}  // namespace qf
