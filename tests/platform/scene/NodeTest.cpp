/*
 * Checks the life of nodes in a scene tree: entering and leaving, removal, moves between parents,
 * redraw requests, screen resizes, child order, search and coordinate conversion. Nodes that
 * record their life events in a shared string make the order of callbacks visible as text such as
 * "+b +a !b !a ". Scene changes are asked of the director and followed by a frame before their
 * effects are read.
 */
#include <gmock/gmock.h>

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/widget/ListView.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

/// Writes its life events to a shared diary.
class Diarist final : public Node {
public:
    Diarist(std::string name, std::string& diary) : diary_(diary) { setName(std::move(name)); }

    std::function<void()> whenEntering = [] {};

private:
    // The marks are + for entering, ! for the finished transition, - for leaving and x for
    // cleanup, each followed by the node's name and a space.
    void note(char event) { diary_ += event + name() + ' '; }
    void onEnter() override {
        // Written before the hook runs, so whatever the hook causes appears after this node's own
        // +.
        note('+');
        whenEntering();
    }
    void onEnterTransitionFinish() override { note('!'); }
    void onExit() override { note('-'); }
    void onCleanup() override { note('x'); }

    std::string& diary_;
};

struct NodeTest : testing::Test, test::TestEngine {
    // Empties the diary as it reads it, so the next expectation sees only what happened since.
    std::string takeDiary() { return std::exchange(diary, {}); }
    std::string diary;
};

TEST_F(NodeTest, ASubtreeEntersBeforeAnyOfItFinishesAndAgainAfterAPushedSceneIsPopped) {
    auto parent = std::make_unique<Diarist>("a", diary);
    parent->add<Diarist>("b", diary);
    scene().addChild(std::move(parent));
    // Children come before their parent in both rounds, and the second round starts only when the
    // whole subtree has entered.
    EXPECT_EQ(takeDiary(), "+b +a !b !a ");

    l_director->pushScene(std::make_unique<Scene>());
    frames();
    // A scene that is covered leaves without cleanup, because it will enter again; the replaced
    // one below is cleaned up as well.
    EXPECT_EQ(takeDiary(), "-b -a ");
    l_director->popScene();
    frames();
    EXPECT_EQ(takeDiary(), "+b +a !b !a ");
    l_director->replaceScene(std::make_unique<Scene>());
    frames();
    EXPECT_EQ(takeDiary(), "-b -a xb xa ");
}

TEST_F(NodeTest, AHandlerMayRemoveAndAddSiblingsWhileTheyEnter) {
    auto parent = std::make_unique<Node>();
    auto& first = parent->add<Diarist>("a", diary);
    auto& second = parent->add<Diarist>("b", diary);
    parent->add<Diarist>("c", diary);
    // Runs in the middle of the parent's walk over its children, so the walk has to bear both a
    // removal and an addition.
    first.whenEntering = [&] {
        second.remove();
        first.parent()->add<Diarist>("d", diary);
    };
    scene().addChild(std::move(parent));
    // b is removed before its turn and is cleaned up without having entered or left. d enters and
    // finishes at once, inside the handler, and is not visited a second time by the walk.
    EXPECT_EQ(diary, "+a xb +d !d +c !a !c ");
}

TEST_F(NodeTest, ARemovedNodeCountsAsGoneAtOnceButADetachedOneLivesOn) {
    Node& removed = scene().add();
    const Weak<Node> grandchild{&removed.add()};
    removed.remove();
    EXPECT_FALSE(grandchild);
    // The object itself is still there after remove(), with its child in place; it is the weak
    // handle that already reads as empty.
    EXPECT_EQ(removed.children().size(), 1);

    Node& kept = scene().add();
    kept.run(act::moveBy(1, {60, 0}));
    wait(0.5);
    // The action stands at 30 of 60 here. The five seconds outside the scene do not count, and the
    // last quarter second adds 15.
    auto held = kept.detach();
    wait(5);
    scene().addChild(std::move(held));
    wait(0.25);
    EXPECT_NEAR(kept.position().x, 45, 1e-6);
}

TEST_F(NodeTest, AMoveWithinTheSceneIsUnheardAndOnlyAMoveAcrossItsEdgeEntersOrLeaves) {
    struct Case {
        bool fromScene;
        bool toScene;
        const char* heard;
        double movedBy;  // Of 60 in a second, half a second of it before the move and half after.
    };
    // An action advances only while its node is in the scene: 60 is both halves, 30 one of them
    // and 0 neither. Leaving the scene by a move shows no x, so the node's running action is kept.
    for (const Case& each : {Case{true, true, "", 60}, Case{true, false, "-b -a ", 30},
                             Case{false, true, "+b +a !b !a ", 30}, Case{false, false, "", 0}}) {
        // Belongs to no scene, so nodes under it neither enter nor run.
        Node outside;
        Node& from = each.fromScene ? scene().add() : outside.add();
        Node& to = each.toScene ? scene().add() : outside.add();
        auto& moved = from.addChild(std::make_unique<Diarist>("a", diary));
        moved.add<Diarist>("b", diary);
        moved.run(act::moveBy(1, {60, 0}));
        wait(0.5);
        takeDiary();

        moved.moveTo(to);
        EXPECT_EQ(takeDiary(), each.heard) << each.fromScene << each.toScene;
        EXPECT_EQ(moved.parent(), &to);
        EXPECT_TRUE(from.children().empty());
        wait(0.5);
        EXPECT_NEAR(moved.position().x, each.movedBy, 1e-6) << each.fromScene << each.toScene;
        from.remove();
        to.remove();
        // Drops the events of this case's removal, which would otherwise show up in the next.
        takeDiary();
    }
}

TEST_F(NodeTest, AMoveAsksForAFrameUnlessItIsHiddenOrItsCullBoundsWereOutOfViewAndStayOut) {
    struct Case {
        bool culls;
        bool hidden;
        Vec2 from;
        Vec2 to;
        bool asks;
    };
    // With bounds of 50 by 50 in a view 640 wide, these cover x from -100 to -50, 100 to 150 and
    // 700 to 750: left of the view, inside it and right of it.
    constexpr Vec2 kOut{-100, 500};
    constexpr Vec2 kIn{100, 500};
    constexpr Vec2 kFarOut{700, 500};
    const std::vector<Case> cases{{true, false, kOut, kFarOut, false},
                                  {true, false, kOut, {-100, -100}, false},
                                  {true, false, kOut, kIn, true},
                                  {true, false, kIn, kOut, true},
                                  {true, false, kIn, kIn + Vec2{1, 0}, true},
                                  {false, false, kOut, kFarOut, true},
                                  {false, true, kIn, kIn + Vec2{1, 0}, false}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        Node& moved = scene().add();
        // Without cull bounds the node cannot be known to be out of view, so its move asks for a
        // frame wherever it goes.
        if (each.culls) moved.setCullBounds(Rect::of({50, 50}));
        moved.setVisible(!each.hidden);
        moved.setPosition(each.from);
        DrawList list;
        // Drawing settles the requests made by the set-up above; the assertion makes sure that a
        // later one comes from the move alone.
        l_director->render(list);
        ASSERT_FALSE(l_director->needsRender());
        moved.setPosition(each.to);
        EXPECT_EQ(l_director->needsRender(), each.asks) << "case " << index;
        moved.remove();
        // Settles the request that the removal may have made, before the next case.
        l_director->render(list);
    }
}

// A fight is a scene pushed over the game's: a change of the screen's size while it runs reaches the game
// too.
TEST_F(NodeTest, AResizeMovesAndSizesEveryNodeThatGrowsInEveryScene) {
    Node& bar = scene().add();
    bar.setPosition({0, 804});
    bar.setGrowth(Growth::fromTop());
    Node& still = scene().add();
    still.setPosition({0, 163});
    l_director->pushScene(std::make_unique<Scene>());
    frames();
    Node& map = l_director->runningScene()->add();
    map.setSize({640, 960});
    map.setGrowth(Growth::wholeScreen());
    int resized = 0;
    l_director->setResizeHook({&bar, [&resized] { ++resized; }});

    l_director->resizeScreen({640, 1400});
    // The screen grows from 960 to 1400, and a node held from the top moves up by the same 440,
    // from 804 to 1244.
    EXPECT_EQ(bar.position(), (Vec2{0, 1244}));
    EXPECT_EQ(still.position(), (Vec2{0, 163}));
    EXPECT_EQ(map.size(), (Size{640, 1400}));
    EXPECT_EQ(l_director->runningScene()->size(), (Size{640, 1400}));
    EXPECT_EQ(resized, 1);
    l_director->resizeScreen({640, 1400});
    EXPECT_EQ(resized, 1) << "the same size changes nothing";
    l_director->popScene();
    frames();
    // The covered scene took the new size while it was not running.
    EXPECT_EQ(scene().size(), (Size{640, 1400}));
}

TEST_F(NodeTest, ChildrenStayInOrderOfArrivalWithinAZOrder) {
    for (const char* name : {"a", "b", "c", "d"}) {
        scene().add().setName(name);
    }
    scene().find("a")->setZOrder(1);
    scene().find("d")->setZOrder(-1);
    scene().add().setName("e");

    std::string order;
    for (const auto& child : scene().children()) {
        order += child->name();
    }
    // d has -1 and a has 1; b, c and the later e share 0 and keep the order in which they were
    // added.
    EXPECT_EQ(order, "dbcea");
}

TEST_F(NodeTest, SearchPrefersDirectChildrenAndExactKinds) {
    // This twin is added first but lies one level deeper, so plain depth-first search would find
    // it instead of the direct child.
    scene().add().add().setName("twin");
    Node& direct = scene().add<ListView>();
    direct.setName("twin");

    EXPECT_EQ(scene().find("twin"), &direct);
    EXPECT_EQ(scene().findKind<ListView>(), &direct);
    EXPECT_EQ(scene().findKind<ScrollView>(), nullptr);
}

TEST_F(NodeTest, SpacesConvertThroughAnchorScaleRotationAndFlipAndStayExactFarOut) {
    Node& map = scene().add();
    // At this distance single precision moves in steps of 0.25 and would lose the 0.125 below. The
    // exact comparisons therefore need double precision all the way through.
    map.setPosition({-2'400'000, 0});
    Node& node = map.add();
    node.setSize({100, 40});
    node.setAnchor(anchors::kCenter);
    node.setPosition({2'400'200.125, 300});
    node.setScale(2);
    // The centre lies at 200.125, 300 in the scene, and the doubled size is 200 by 80, which puts
    // the corner at 100.125, 260.
    EXPECT_EQ(node.sceneBounds(), (Rect{100.125, 260, 200, 80}));

    node.setFlippedX(true);
    // Flipped about its centre anchor, the node's left edge lands on the right: 100.125 + 200.
    EXPECT_EQ(node.pointToScene({0, 0}), (Vec2{300.125, 260}));

    node.setFlippedX(false);
    node.setRotation(90);
    // The middle of the right edge is 50 from the centre, 100 once scaled, so a quarter turn
    // clockwise puts it at 300 - 100.
    EXPECT_NEAR(node.pointToScene({100, 20}).y, 200, 1e-6) << "clockwise: the right edge goes down";
    EXPECT_NEAR(node.pointFromScene({200.125, 200}).x, 100, 1e-6);
}

}  // namespace
}  // namespace qf
