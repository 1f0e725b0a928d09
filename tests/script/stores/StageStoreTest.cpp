/*
 * Checks that the stage store keeps the chapter records of the latest server list only, and finds
 * them by chapter id. A list is no update to the one before: what it leaves out is gone, and an id
 * without a record gives nullopt.
 */
#include "script/stores/Profile.h"
#include "script/stores/Profile_Stage.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::FieldsAre;
using testing::Optional;

struct StageStore : test::StoreTest {
    Profile_Stage& stage = *l_profile->stage;
};

TEST_F(StageStore, EachListReplacesTheLastAndTheLaterOfTwoRecordsCounts) {
    EXPECT_EQ(stage.getPointStatusById(1001), std::nullopt);

    // Chapter 1002 comes twice and its later record wins, so the zeros of the first are not seen.
    server.push(GC_GETCHAPTERTSTATUS, {{{1001, 1, 12, 30}, {1002, 0, 0, 0}, {1002, 1, 3, 7}}});
    EXPECT_THAT(stage.getPointStatusById(1001), Optional(FieldsAre(1001, 1, 12, 30)));
    EXPECT_THAT(stage.getPointStatusById(1002), Optional(FieldsAre(1002, 1, 3, 7)));
    // A stage's id is not a chapter's.
    EXPECT_EQ(stage.getPointStatusById(100101), std::nullopt);

    server.push(GC_GETCHAPTERTSTATUS, {{{1002, 1, 4, 9}}});
    EXPECT_EQ(stage.getPointStatusById(1001), std::nullopt);
    EXPECT_THAT(stage.getPointStatusById(1002), Optional(FieldsAre(1002, 1, 4, 9)));

    // An empty list is a real answer too, and must empty the store rather than be skipped.
    server.push(GC_GETCHAPTERTSTATUS, {});
    EXPECT_EQ(stage.getPointStatusById(1002), std::nullopt);
}

TEST_F(StageStore, LoggingOutForgetsTheChapters) {
    server.push(GC_GETCHAPTERTSTATUS, {{{1001, 1, 2, 5}}});
    l_profile->clear();
    EXPECT_EQ(stage.getPointStatusById(1001), std::nullopt);
}

}  // namespace
}  // namespace qf
