/*
 * Plays small tutorial scripts on the real Guide screen and checks which step is active, what is
 * saved and what the mask lets through. A test describes its groups and steps to play(), which
 * writes them as sheet rows and then creates the module, so guideInfo has to be set before that
 * call. After it, cue() reports list rows to the model, while taps and waiting drive the pointer,
 * the dialogue and the hole. Results are read from l_guideModel->guideId, from the saved messages
 * and from the nodes on screen. A few tests call the helpers for matching, scrolling and placing
 * directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/widget/ScrollView.h"
#include "script/component/BaseWorldLayer.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/game/LayOutAgain.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/guide/Modules.h"
#include "script/quillfen/guide/logic/GuideDisplay.h"
#include "script/quillfen/guide/logic/GuideMask.h"
#include "script/quillfen/guide/logic/GuideTarget.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Common.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using enum GuideCondition;
using testing::ElementsAre;
using testing::IsEmpty;

/// Everything in these scripts waits for a list row, whose id serves as the cue.
struct Group {
    int id;
    int cue;
    // A higher number interrupts the group that is playing; an equal or lower one waits. Groups of
    // 1000 can play again, are not saved when they finish and do not keep the tutorial open.
    int priority = 1;
    // With 1, the open panels are closed as the group starts, whether a cue or another group's
    // step leads into it.
    int closesPanels = 0;
    // The step whose end finishes the group even if it leads on to another; 0 names none.
    int lastStep = 0;
    // A report of this row ends the group early. No test reports -1, so the default has no effect.
    int endCue = -1;
    // A group of type 0 does not start on its cue even when nothing is playing, but can follow
    // once another group is over.
    int type = 1;
};

/// A step belongs to the group of its hundreds, and its cue is its own id.
struct Step {
    int id;
    // With 0 the chain ends here. An id from another group leads into that group.
    int next = 0;
    std::string_view path = "0";
    std::string_view words = "";
    // cue() can finish a step that has the default; one with CLICK_ANY waits for a tap instead.
    GuideCondition until = LIST_ITEM_SHOW;
};

class Tutorial : public test::StoreTest, public Owner {
protected:
    void play(std::initializer_list<Group> groups, std::initializer_list<Step> steps) {
        std::string rows =
            "id@condition@param@Priority@UI_Close@Group_end@End_Condition@End_Param@groupType@startStepId";
        for (const Group& group : groups) {
            // Group {1, 10} becomes "#1@9@10@1@0@0@9@-1@1@101". Its start is the id followed by
            // 01, so a script needs a step 101 for group 1.
            rows += fmt::format("#{0}@9@{1}@{2}@{3}@{4}@9@{5}@{6}@{0}01", group.id, group.cue, group.priority,
                                group.closesPanels, group.lastStep, group.endCue, group.type);
        }
        sheets.add("Guide_group", rows);

        rows =
            "id@groupId@nextId@componentName@helperWord@nextCondition@conditionParam@panelId@ringarrow@"
            "guideframe";
        for (const Step& step : steps) {
            // Step {101, 102} becomes "#101@1@102@0@@9@101@1@5@1": the group is 101 / 100 = 1, and
            // the id is written a second time as the parameter that ends the step.
            rows += fmt::format("#{0}@{1}@{2}@{3}@{4}@{5}@{0}@1@5@1", step.id, step.id / 100, step.next,
                                step.path, step.words, static_cast<int>(step.until));
        }
        sheets.add("Guide_step", rows);
        sheets.add("Guide_panel", "id@moduleName#1@Guide");

        // Connected before the module exists, so that columnShown also follows a signal sent while
        // it is created.
        l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_RIGHT, [this] { columnShown = false; });
        l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_RIGHT, [this] { columnShown = true; });
        l_command->createModule(modules::Guide);
        frames();
    }

    /// Reports the cues, and returns the step that is active after each.
    static std::vector<int> cue(std::initializer_list<int> cues) {
        std::vector<int> steps;
        for (const int each : cues) {
            // No frame runs between two cues. A step that needs time to leave, such as one whose
            // pointer has to go first, is therefore still the active one in the result.
            l_guideModel->trigger(LIST_ITEM_SHOW, each);
            steps.push_back(l_guideModel->guideId);
        }
        return steps;
    }

    std::vector<std::string> saved() {
        std::vector<std::string> texts;
        // Holds all messages since the test began, and each text lists every finished group, so
        // the entries grow from one to the next.
        for (const auto& message : server.sent(CG_SAVE_GUIDES))
            texts.push_back(message.guideInfo);
        return texts;
    }

    /// Under the mask, on the only screen there is.
    Widget& addTarget(Node* parent = nullptr) {
        auto target = std::make_unique<Widget>();
        target->setName("target");
        target->setPosition({100, 200});
        target->setSize({60, 40});
        // Below the mask, so that a tap gets to the target only through the hole.
        target->setZOrder(-1);
        target->setTouchable(true);
        return (parent ? parent : shown("Guide"))->addChild(std::move(target));
    }

    ScrollView& addList() {
        auto& list = shown("Guide")->add<ScrollView>();
        list.setSize({300, 300});
        // 1000 units of content in a window of 300 leave 700 to scroll.
        list.setInnerSize({300, 1000});
        return list;
    }

    bool columnShown = true;
};

TEST_F(Tutorial, MatchesEachKindOfParameter) {
    sheets.add("Guide_panel", "id@moduleName#4@Bag");
    // For panels the wanted text is an id from Guide_panel: 4 leads to "Bag", while 5 has no row
    // and fits nothing. Numbers are compared by value, so "07" fits 7, but an empty text does not
    // count as 0. A building needs both halves in their order, and ENTER_CITY ignores the text.
    const std::tuple<GuideCondition, GuideReport::Param, std::string_view, bool> cases[] = {
        {ENTER_CITY, {}, "anything", true},
        {PANEL_OPEN, "Bag", "4", true},
        {VIEW_SHOW, "Bag", "5", false},
        {USE_ITEM_OK, 7, "07", true},
        {USE_ITEM_OK, 0, "", false},
        {LIST_ITEM_SHOW, "x", "x", true},
        {LIST_ITEM_SHOW, "x", "y", false},
        {BUILDING_COMPLETE, GuideBuilding{1, 2}, "1_2", true},
        {BUILDING_COMPLETE, GuideBuilding{2, 1}, "1_2", false},
        {BUILDING_COMPLETE, GuideBuilding{1, 2}, "1", false},
        {GuideCondition{}, {}, "", false},
    };
    for (const auto& [condition, reported, wanted, fits] : cases)
        EXPECT_EQ(checkCondition(condition, reported, wanted), fits) << wanted;
}

TEST_F(Tutorial, ClosesAtOnceWhenOnlyRepeatingGroupsAreLeft) {
    // Group 1 counts as finished before the start, which leaves just group 2 with its priority of
    // 1000. The module then closes itself without saving.
    l_guideModel->guideInfo = {1};
    play({{1, 10}, {2, 20, 1000}}, {{101}, {201}});
    settle();
    EXPECT_FALSE(l_guideModel->guideOpen);
    EXPECT_FALSE(shown("Guide"));
    EXPECT_FALSE(l_command->getModuleByName(modules::Guide));
    EXPECT_THAT(saved(), IsEmpty());
}

TEST_F(Tutorial, UrgentGroupsInterruptAndOthersWait) {
    l_guideModel->guideInfo = {7};
    play({{1, 10}, {.id = 2, .cue = 20, .type = 0}, {3, 30, 5}, {4, 40, 5, 1}, {9, 90, 1000}},
         {{101, 102}, {102}, {201}, {301}, {401}, {901}});
    // Cue 20 starts nothing at first and does not interrupt group 1 later, although group 2 comes
    // next once group 1 is skipped.
    EXPECT_THAT(cue({20, 10, 101, 20}), ElementsAre(0, 101, 102, 102));
    EXPECT_THAT(cue({30, 301}), ElementsAre(301, 102)) << "resumes where it was";
    // Group 4 closes the panels that step 102 may have relied on, so group 1 goes back to 101
    // instead of resuming at 102.
    EXPECT_THAT(cue({40, 401}), ElementsAre(401, 101)) << "starts again after its panels were closed";
    EXPECT_THAT(cue({90, 901, 90, 901}), ElementsAre(901, 101, 901, 101));
    EXPECT_TRUE(l_profile->world->showMonsterFrame);

    tap("skipbutton");
    EXPECT_EQ(l_guideModel->guideId, 201);
    // Group 3, group 4 and the skipped group 1 are added to the 7 from the start. Group 9 played
    // twice and adds nothing.
    EXPECT_THAT(saved(), ElementsAre("7,3", "7,3,4", "7,3,4,1"));
}

TEST_F(Tutorial, AGroupWhoseStartRepeatsPlaysOnce) {
    play({{1, 10}, {2, 20}}, {{101, 102}, {102}, {201}});
    // The second 10 comes while group 1 is playing. Were it kept waiting, the end of 102 would
    // lead to 101 again instead of 0.
    EXPECT_THAT(cue({10, 101, 10, 102}), ElementsAre(101, 102, 102, 0));
}

TEST_F(Tutorial, AWaitingStepOfAGroupFinishedMeanwhileIsDropped) {
    play({{1, 10}, {.id = 2, .cue = 20, .lastStep = 202}, {3, 30}, {4, 40}},
         {{101, 202}, {201}, {202, 301}, {301}, {401}});
    // Cue 20 leaves step 201 waiting, but 101 leads into group 2 at 202, its last step. The group
    // is finished by that route, so after 301 nothing remains to resume and the result is 0, not
    // 201.
    EXPECT_THAT(cue({10, 20, 101, 202, 301}), ElementsAre(101, 101, 202, 301, 0));
}

TEST_F(Tutorial, EndingJustAsAStepBeginsBringsTheHomeButtonsBack) {
    play({{.id = 1, .cue = 10, .lastStep = 101}, {2, 101, 1000}},
         {{101, 102}, {102, 0, "0", "Hello"}, {201}});
    // The report of 101 ends group 1 at its last step although 102 would follow, and it is also
    // the cue of group 2. Just a repeating group is left, so the tutorial closes, and a home
    // column hidden for a step must be shown again.
    EXPECT_THAT(cue({10, 101}), ElementsAre(101, 0));
    settle();
    EXPECT_TRUE(columnShown);
    EXPECT_FALSE(shown("Guide"));
}

TEST_F(Tutorial, EndingJustAsAStepResumesBringsTheHomeButtonsBack) {
    play({{1, 10}, {2, 20, 1000}, {3, 30, 1000}}, {{101}, {201}, {301}});
    // Groups 3 and 1 are cued while 201 is active and have to wait. Group 1 plays after it, and
    // its end closes the tutorial although group 3 has not had its turn.
    EXPECT_THAT(cue({20, 30, 10, 201, 101}), ElementsAre(201, 201, 201, 101, 0));
    settle();
    EXPECT_TRUE(columnShown);
    EXPECT_FALSE(l_guideModel->guideOpen);
}

TEST_F(Tutorial, TapsAreLostWhileTheDialogueAppearsAndFirstFinishItsTyping) {
    play({{1, 10}}, {{101, 102, "0", "Welcome aboard, Commander", CLICK_ANY}, {102}});
    cue({10});
    // The first tap falls into the dialogue's appearance and is lost, the second completes the
    // text, and the third moves on to 102, which has no words and so no dialogue.
    for (const int expected : {101, 101, 102}) {
        tap(Vec2{320, 100});
        settle();
        EXPECT_EQ(l_guideModel->guideId, expected);
    }
    EXPECT_FALSE(shown("dialogue"));
}

TEST_F(Tutorial, AStepWithoutATargetDarkensTheWholeScreen) {
    play({{1, 10}}, {{101, 0, "", "Welcome aboard, Commander", CLICK_ANY}});
    cue({10});
    settle();
    // The mask consists of four shades around the hole. A point is dark if at least one of them
    // covers it, so with the hole closed they may leave no gap.
    const auto shaded = [this](Vec2 point) {
        return std::ranges::any_of(std::array{"top", "left", "right", "bottom"}, [&](const char* shade) {
            return shown(shade)->sceneBounds().contains(point);
        });
    };
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{639, 1}, Vec2{1, 959}, Vec2{639, 959}, Vec2{20, 20}}) {
        EXPECT_TRUE(shaded(corner)) << corner.x << ", " << corner.y;
    }
}

TEST_F(Tutorial, SkipAndPointerKeepOffTitlesAndTargets) {
    play({{1, 10}}, {{101, 0, "target"}});
    addTarget();
    cue({10});
    settle();
    // A panel's title bar takes the top 88 units.
    EXPECT_LT(shown("skipbutton")->sceneBounds().top(), 960 - 88);

    const std::tuple<Vec2, Size, Vec2> cases[] = {
        {{0, -50}, {60, 40}, {0, -50}},  // a small hole keeps the usual distance
        {{0, 50}, {150, 150}, {0, 79}},  // a large one is pointed at from past its edge
        {{-50, 0}, {360, 72}, {-184, 0}},
        {{}, {360, 72}, {}},  // the crosshair stays at the centre
    };
    for (const auto& [usual, hole, expected] : cases) {
        // The pointer stands half the hole's side plus 4 from the centre when that is more than
        // the usual 50: 150 / 2 + 4 = 79 and 360 / 2 + 4 = 184, but 40 / 2 + 4 = 24 leaves 50.
        EXPECT_EQ(pointerOffset(usual, hole), expected) << hole.width << " x " << hole.height;
    }
}

TEST_F(Tutorial, OnlyOneTapAtATimeGoesThroughTheHole) {
    play({{1, 10}}, {{101, 0, "target"}});
    int taps = 0;
    Widget& target = addTarget();
    target.setTouchListener({this, [&](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; }});
    cue({10});
    settle();
    // The target spans 100 to 160 by 200 to 240. The hole adds 20 at the left and top and 15 at
    // the right and bottom, hence 80 to 175 by 185 to 260.
    EXPECT_EQ(shown("rectView")->sceneBounds(), (Rect{80, 185, 95, 75}));

    tap(target);
    tap(target);
    EXPECT_EQ(taps, 1);
    wait(0.6);
    tap(target);
    EXPECT_EQ(taps, 1) << "a hurried second tap, while the first one's work is under way";
    // Together 3.1 seconds after the tap that went through, by which time the hole has opened
    // again though the step has not changed.
    wait(2.5);
    tap(target);
    EXPECT_EQ(taps, 2) << "the first one missed, or was lost with the link";

    // A hole over the screen's edge is moved inside by 20 and keeps its width of 80; it is not cut
    // to 60.
    EXPECT_EQ(holeAround({-20, 200, 80, 40}, {640, 960}), (Rect{0, 200, 80, 40}));
}

TEST_F(Tutorial, AChangeOfShapeKeepsTheScreenMaskedAndTheHoleOnItsTarget) {
    play({{1, 10}}, {{101, 102, "", "Welcome aboard, Commander", CLICK_ANY}, {102, 0, "target"}});
    int taps = 0;
    Widget& target = addTarget();
    target.setTouchListener({this, [&](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; }});
    const auto shaded = [this](Vec2 point) {
        return std::ranges::any_of(std::array{"top", "left", "right", "bottom"}, [&](const char* shade) {
            return shown(shade)->sceneBounds().contains(point);
        });
    };
    // As the window does, through the game's hook.
    const auto reshape = [this](Size screen) {
        l_director->resizeScreen(screen);
        layOutAgain();
        frames();
    };
    cue({10});
    // Long enough for the words to be typed out, so that the single tap below moves on instead of
    // completing the text.
    wait(5);
    const double spoken = shown("dialogue")->sceneBounds().y;
    // The adviser speaks over a closed mask, which covers the taller screen to its corners.
    reshape({640, 1400});
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{639, 1}, Vec2{1, 1399}, Vec2{639, 1399}, Vec2{320, 1100}}) {
        EXPECT_TRUE(shaded(corner)) << corner.x << ", " << corner.y;
    }
    // The screen grew by 1400 - 960 = 440, and the middle moves by half of that.
    EXPECT_EQ(shown("dialogue")->sceneBounds().y, spoken + 220) << "in the middle of the screen";

    tap(target);
    wait(2);
    EXPECT_EQ(l_guideModel->guideId, 102);
    EXPECT_EQ(taps, 0) << "the tap that went on from the greeting";

    // Its target moved as the screen shrank: the hole and the frame go with it, and the next tap goes
    // through at once.
    target.setPosition({100, 100});
    reshape({640, 960});
    // The target went down from 200 to 100, and the hole from 185 to 85 with its size unchanged.
    EXPECT_EQ(shown("rectView")->sceneBounds(), (Rect{80, 85, 95, 75}));
    EXPECT_TRUE(shaded({1, 959}));
    tap(target);
    EXPECT_EQ(taps, 1);
}

TEST_F(Tutorial, TheNextStepOpensTheHoleAgainOnceItHasMovedThere) {
    play({{1, 10}}, {{101, 102, "target"}, {102, 0, "target"}});
    int taps = 0;
    Widget& target = addTarget();
    target.setTouchListener({this, [&](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; }});
    cue({10});
    settle();
    tap(target);
    wait(0.6);
    tap(target);
    EXPECT_EQ(taps, 1);
    // The step is done, but its pointer has to leave first, so 101 is still active until frames
    // have run.
    EXPECT_THAT(cue({101}), ElementsAre(101)) << "while the pointer goes";
    wait(1);
    EXPECT_EQ(l_guideModel->guideId, 102);
    tap(target);
    // This tap comes about 1.6 seconds after the first. It passes because the new step opens the
    // hole, even at the same target.
    EXPECT_EQ(taps, 2);
}

TEST_F(Tutorial, AStepThatLeadsIntoAGroupThatAsksForAClearScreenClosesThePanels) {
    play({{1, 10}, {.id = 2, .cue = 20, .closesPanels = 1}, {3, 30}}, {{101, 201}, {201, 301}, {301}});
    cue({10});
    l_command->createModule(modules::Bag);
    settle();
    // Step 101 leads straight to 201 without group 2's own cue, and the panels must be closed on
    // this route too.
    EXPECT_THAT(cue({101}), ElementsAre(201));
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Bag.name)) << "closed as the second group starts";

    l_command->createModule(modules::Bag);
    settle();
    EXPECT_THAT(cue({201}), ElementsAre(301));
    settle();
    EXPECT_TRUE(l_command->getModuleByName(modules::Bag.name)) << "the third group asks for nothing";
}

TEST_F(Tutorial, AGroupsEndOvertakesAStepThatWaitsForThePointer) {
    play({{.id = 1, .cue = 10, .endCue = 11}, {2, 20}}, {{101, 102, "target"}, {102}, {201}});
    addTarget();
    // The report of 101 finishes the step, which then waits for its pointer to go. The end cue 11
    // arrives in that gap and must win: step 102 does not begin, and group 1 is saved once.
    EXPECT_THAT(cue({10, 101, 11}), ElementsAre(101, 101, 101));
    wait(0.25);
    EXPECT_FALSE(shown("ringarrow"));
    // Another report of the finished step must not bring 102 back.
    cue({101});
    settle();
    EXPECT_EQ(l_guideModel->guideId, 0);
    EXPECT_THAT(saved(), ElementsAre("1"));
}

TEST_F(Tutorial, AStepWhoseTargetNeverAppearsCanBeSkipped) {
    play({{1, 10}}, {{101, 0, "nowhere>target"}});
    cue({10});
    wait(5);
    tap(Vec2{320, 480});
    EXPECT_EQ(l_guideModel->guideId, 101);
    tap("skipbutton");
    EXPECT_FALSE(l_guideModel->guideOpen);
    // Runs on after the tutorial has closed, so that work left over from the search for the target
    // would show itself here.
    wait(2);
}

TEST_F(Tutorial, ATargetThatGoesWhileItIsScrolledToIsLookedForAgain) {
    play({{1, 10}}, {{101, 0, "target"}});
    ScrollView& list = addList();
    addTarget(&list);
    cue({10});
    // Takes the target away along with the list, before a frame has run since the cue.
    list.remove();
    settle();
    EXPECT_FALSE(shown("ringarrow"));

    addTarget();
    wait(1);
    EXPECT_TRUE(shown("ringarrow"));
}

TEST_F(Tutorial, AStepThatEndsWhileItsTargetIsScrolledToLeavesNoPointer) {
    play({{1, 10}}, {{101, 102, "target"}, {102}});
    addTarget(&addList());
    // Both cues come without a frame between them, so the step ends before the scrolling to its
    // target can finish.
    cue({10, 101});
    settle();
    EXPECT_FALSE(shown("ringarrow"));
}

TEST_F(Tutorial, ScrollsAListNoFurtherThanItsTarget) {
    play({{1, 10}}, {{101}});
    ScrollView& list = addList();
    Widget& target = addTarget(&list);
    EXPECT_TRUE(bringIntoView(target));
    EXPECT_EQ(target.sceneBounds().y, 0);
    // The target is in view already: nothing moves, and the result says so.
    EXPECT_FALSE(bringIntoView(target));

    target.setY(800);
    EXPECT_TRUE(bringIntoView(target));
    // The first call left the content's 200 at the list's 0, so a target at 800 stands at 600 to
    // 640. It comes down by 340, just until its top meets the list's edge at 300.
    EXPECT_EQ(target.sceneBounds().top(), 300);
}

TEST_F(Tutorial, PansAMapToItsTargetWithinItsBounds) {
    const Rect view{0, 0, 640, 960};
    auto& map = scene().add<BaseWorldLayer>(view);
    map.innerContainer().add().setSize({3000, 3000});
    Widget& target = addTarget(&map.innerContainer());
    // One place in the open and one at each edge of the 3000 by 3000 map, such as 2960 + 40 = 3000
    // at the top, where centring the target would pull the map past its border.
    for (const Vec2 place : {Vec2{1200, 900}, {1200, 0}, {1200, 2960}, {0, 1500}, {2940, 1500}}) {
        map.innerContainer().setPosition({-1000, -1000});
        target.setPosition(place);
        bringIntoView(target);
        EXPECT_EQ(view.intersected(target.sceneBounds()).size(), target.size()) << place.x << ' ' << place.y;
        // No correction is due, so the map still fills the view and would not spring back.
        EXPECT_EQ(map.correction(), Vec2{});
    }
}

}  // namespace
}  // namespace qf
