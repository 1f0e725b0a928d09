/*
 * Follows a jump to a star from the request that checks the place to the arrival at the star. A
 * start sends CG_VALIDPOSSTAR; a confirmation makes the map depart, and the jump then waits for
 * the star list of its galaxy, unless that is already known, and arrives if the slot is filled.
 * The fixture counts departures and notes the slot of each arrival, so the tests can tell a jump
 * that moved the map from one that found its star.
 */
#include <gmock/gmock.h>

#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/StarJump.h"
#include "script/quillfen/world/model/Places.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kNoStar = "There is no star at those coordinates.";
// Galaxy {3, 3} by its id: two full rows of 100 and the third column. It must agree with kPlace.
constexpr int kGalaxy = 203;
constexpr StarPlace kPlace{{3, 3}, 4};

class StarJumpTest : public testing::Test, public test::WorldClient {
protected:
    StarJumpTest() { openWorld(); }

    // The callbacks write to the fixture's members. Without an argument placeToRepeat is an empty
    // function, so no place is named for a second try.
    StarJump::Options options(std::function<std::optional<StarPlace>()> placeToRepeat = {}) {
        return {.onDeparture = [this] { ++departures; },
                .placeToRepeat = std::move(placeToRepeat),
                .onArrival = [this](const Shared<StarRecord>& found) { arrivals.push_back(found->posZ); }};
    }

    void answer(const char* result) { server.push(GC_COMMON_RESULT_MSG, {CG_VALIDPOSSTAR.id, result}); }
    void sendStar(int posZ, int galaxyId = kGalaxy) {
        server.push(GC_GETGALAXYSTARS, {{star(posZ, StarType::Planet, {}, galaxyId)}});
    }
    std::size_t validations() { return server.sent(CG_VALIDPOSSTAR).size(); }

    Owner host;
    int departures = 0;
    std::vector<int> arrivals;
};

TEST_F(StarJumpTest, OnlyAConfirmationOfItsOwnRequestMovesTheMap) {
    // With the list already in the store, a confirmed jump can arrive at once, so a wrong reaction
    // to one of the answers below would show.
    sendStar(kPlace.z);
    StarJump jump{host, options()};
    // Nothing has been asked yet, so this confirmation must not be kept for the start that
    // follows.
    answer("1");
    jump.start(kPlace);
    server.push(GC_COMMON_RESULT_MSG, {CG_DETECTSTAR.id, "1"});
    answer("2");
    // The refusal has ended the jump, and a late confirmation must not revive it.
    answer("1");
    EXPECT_TRUE(sees(kNoStar));
    EXPECT_EQ(departures, 0);

    jump.start({kPlace.galaxy, 9});
    // The second start replaces the first: the one answer leads to slot 4, and slot 9 is not
    // reported.
    jump.start(kPlace);
    answer("1");
    EXPECT_THAT(arrivals, ElementsAre(kPlace.z));
    EXPECT_EQ(textOf("World/Text_3"), "x:3 y:3");
}

TEST_F(StarJumpTest, WaitsForTheListOfItsOwnGalaxyEvenWhenItsHandleIsGone) {
    // The temporary StarJump is gone at the end of this statement, while host lives on and the
    // answers must still be followed.
    StarJump{host, options()}.start(kPlace);
    answer("1");
    sendStar(kPlace.z, kGalaxy + 1);
    // Neither another galaxy's list nor an empty one ends the wait.
    server.push(GC_GETGALAXYSTARS, {});
    EXPECT_EQ(departures, 1);

    sendStar(kPlace.z);
    // The repeated list comes after the arrival and must not report it again.
    sendStar(kPlace.z);
    EXPECT_THAT(arrivals, ElementsAre(kPlace.z));
    EXPECT_EQ(validations(), 1U);
}

TEST_F(StarJumpTest, AnEmptySlotIsTriedTwiceAndNoMore) {
    StarJump jump{host, options([] { return kPlace; })};
    jump.start(kPlace);
    for (int round = 0; round < 4; ++round) {
        answer("1");
        // The galaxy is known but slot 4 is not in it. The first round leads to a second check,
        // the second gives up, and the last two change nothing.
        sendStar(kPlace.z + 1);
    }
    EXPECT_EQ(validations(), 2U);
    EXPECT_EQ(departures, 2);
    EXPECT_TRUE(sees(kNoStar));
    EXPECT_THAT(arrivals, IsEmpty());
}

TEST_F(StarJumpTest, APlaceThatChangedMeanwhileGetsItsOwnSecondTry) {
    // Galaxy {4, 3} has the id kGalaxy + 1. The star that kPlace's own list brings is not
    // reported; the jump ends at slot 6 of the place named here.
    StarJump jump{host, options([] { return StarPlace{{4, 3}, 6}; })};
    jump.startUnchecked(kPlace);
    sendStar(kPlace.z);
    answer("1");
    sendStar(6, kGalaxy + 1);
    answer("1");
    EXPECT_THAT(arrivals, ElementsAre(6));
}

TEST_F(StarJumpTest, AGalaxyThatIsEmptyOrUnknownEndsTheJump) {
    constexpr GalaxyXY kVoid{7, 1};
    ASSERT_EQ(l_profile->world->getGalaxy(galaxyIdAt(kVoid))->galaxyType, GalaxyType::Type2);
    // The second place is so far out that computing an id from it in int would overflow; it too
    // has to end with the plain message.
    for (const GalaxyXY galaxy : {kVoid, GalaxyXY{-2'000'000'000, -2'000'000'000}}) {
        StarJump{host, options()}.start({galaxy, 1});
        answer("1");
        server.push(GC_GETGALAXYSTARS, {});
        EXPECT_TRUE(sees(kNoStar));
        // Without the wait, the text of the first round could still be up and satisfy the check of
        // the second.
        wait(3);
    }
}

TEST_F(StarJumpTest, TheDialogStartsWithAStarsPlaceAndForgetsItsJumpWhenClosed) {
    l_command->createModule(modules::Coordinate,
                            std::make_shared<StarRecord>(StarRecord{.galaxyId = 3000, .posZ = MAX_Z}));
    settle();
    tap("Button_TJ");
    const auto asked = server.sent(CG_VALIDPOSSTAR).at(0);
    // Id 3000 is the last galaxy, {100, 30}, so this also covers the upper edge of turning an id
    // into coordinates.
    EXPECT_EQ((StarPlace{{asked.posX, asked.posY}, asked.posZ}), (StarPlace{{MAX_X, MAX_Y}, MAX_Z}));
    answer("1");
    tap("Coordinate/Button_Close");
    sendStar(MAX_Z, 3000);
    EXPECT_EQ(validations(), 1U);
}

TEST(Places, TypedCoordinatesAreWholeNumbersBelowTheLimits) {
    EXPECT_EQ(parsePlace("100", "30", "20"), (StarPlace{{100, 30}, 20}));
    EXPECT_EQ(parsePlace("0", "-3", " 1 "), (StarPlace{{0, -3}, 1}));
    // The last three are numbers to a lenient parser, but lie outside the range of int or are not
    // whole; 101 is one above the limit. Negative values as such are allowed, as -3 above shows.
    for (const char* x : {"", "north", "1.5", "101", "-99999999999", "1e99", "nan"}) {
        EXPECT_EQ(parsePlace(x, "1", "1"), std::nullopt) << x;
    }
    EXPECT_EQ(parsePlace("1", "31", "1"), std::nullopt);
    EXPECT_EQ(parsePlace("1", "1", "21"), std::nullopt);
}

}  // namespace
}  // namespace qf
