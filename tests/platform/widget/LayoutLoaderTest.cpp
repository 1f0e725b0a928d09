/*
 * Has the loader build trees of nodes, mostly from small XML layouts written by the tests, and
 * compares positions, sizes and reports with numbers worked out by hand. addLayout wraps a test's
 * elements in a root of 100 by 50, and l_layouts->instantiate turns the path into a tree that the
 * test then resizes, animates or taps. A number in these layouts may be followed by two factors:
 * the first multiplies the growth of the enclosing layout, the second that of the screen, whose
 * height counts from 960.
 */
#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/scene/Director.h"
#include "platform/scene/Growth.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/LayoutLoader.h"
#include "platform/widget/ScrollView.h"
#include "platform/widget/Text.h"
#include "tests/support/TestEngine.h"

namespace qf::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

std::string times(int count, std::string_view text) {
    std::string result;
    for (int turn = 0; turn < count; ++turn)
        result += text;
    return result;
}

class LayoutLoaderTest : public testing::Test, public TestEngine {
protected:
    LayoutLoaderTest() : TestEngine({640, 1200}) {}

    // What comes in after lands behind the root but inside the layout, which is where a timeline
    // goes.
    void addLayout(std::string_view path, const std::string& children, const std::string& after = {}) const {
        addFile(path, R"(<layout><node name="Root" width="100" height="50">)" + children + "</node>" + after +
                          "</layout>");
    }
};

TEST_F(LayoutLoaderTest, EachInstanceIsItsOwnAndTheFileIsReadOnce) {
    addLayout("a.csb", R"(<button name="go" text="Go" x="30" y="20" width="60" height="40" enabled="false">
        <text name="note" text="one two three four" width="60" color="#ff000080"/></button>)");
    const auto first = l_layouts->instantiate("a.csb");
    first->find<Button>("go")->setText("Gone");
    // Overwrites the file with an empty layout; the button found below shows that the second
    // instance comes from what was read the first time.
    addLayout("a.csb", "");

    const auto second = l_layouts->instantiate("a.csb");
    const Button* button = second->find<Button>("go");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Go");
    // x and y give the button's centre: 30 - 60 / 2 = 0 and 20 - 40 / 2 = 0.
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 60, 40}));
    EXPECT_FALSE(button->touchable());
    const Text& note = *second->find<Text>("note");
    EXPECT_EQ(note.color(), (Color{255, 0, 0, 128}));
    // A width of 60 makes the four words wrap; more than two font sizes of height means several
    // lines.
    EXPECT_GT(note.size().height, 2 * note.fontSize());
}

TEST_F(LayoutLoaderTest, TheExportedBackgroundCoversATallScreen) {
    const auto root = l_layouts->instantiate("image/panelbg_transparent.csb");
    EXPECT_EQ(root->find<Image>("Image_transparent")->sceneBounds(), (Rect{0, 0, 640, 1200}));
    EXPECT_TRUE(root->find<Widget>("Panel_black")->claimsTouch({5, 1195}));
    EXPECT_THAT(l_missing->entries(), IsEmpty());
}

TEST_F(LayoutLoaderTest, ANestedLayoutTakesTheEmbedsNameAndFollowsItsSize) {
    addLayout("inner.csb", R"(<panel name="cover" width="100 1 0" height="50 1 0"/>
        <node name="pin" x="90 1 0" y="5"/>)");
    addLayout("outer.csb", R"(<embed name="card" layout="inner.csb" x="7" width="300" height="80"/>)");
    const auto root = l_layouts->instantiate("outer.csb");
    Node& card = *root->find("card");
    // The inner root grows from 100 by 50 to the embed's 300 by 80, so cover follows to 300 by 80,
    // and pin moves to 90 + (300 - 100) = 290 while its plain y stays 5.
    EXPECT_EQ(card.childByName("cover")->sceneBounds(), (Rect{7, 0, 300, 80}));
    EXPECT_EQ(card.childByName("pin")->position(), (Vec2{290, 5}));
}

TEST_F(LayoutLoaderTest, ShortScrollContentStaysAtTheTopWhenTheViewGrows) {
    addLayout("a.csb", R"(<scroll name="view" width="100" height="50 0 1" inner="100 50">
        <node name="top" y="50"/></scroll>)");
    const auto root = l_layouts->instantiate("a.csb");
    // The view is 50 + (1200 - 960) = 290 high and its content 50, so top, at the content's upper
    // edge, meets the view's.
    EXPECT_EQ(root->find("top")->pointToScene({}).y, 290);
    root->find("view")->setHeight(400);
    EXPECT_EQ(root->find("top")->pointToScene({}).y, 400);
}

/// Every node's box in the scene, by its place in the tree.
void boxesOf(const Node& node, std::vector<Rect>& boxes) {
    // A node comes before its children, so two lists are equal only if the trees have the same
    // boxes in the same order and number.
    boxes.push_back(node.sceneBounds());
    for (const auto& child : node.children())
        boxesOf(*child, boxes);
}

// A tree laid out for one screen and then followed to another stands as a tree built for the other, through
// pins to the top, stretches, nested layouts that grow with their embed and scroll views that carry their
// content.
TEST_F(LayoutLoaderTest, ATreeThatFollowsTheScreenStandsAsOneBuiltForItsNewSize) {
    addLayout("inner.csb", R"(<panel name="cover" width="100 1 0" height="50 1 0"/>
        <node name="pin" x="90 1 0" y="5 0.5 0"/>)");
    addFile("outer.csb", R"(<layout><node name="Root" width="640 0 1" height="960 0 1">
        <node name="top" x="16" y="900 0 1"/>
        <embed name="card" layout="inner.csb" x="7" y="100 0 0.5" width="300" height="80 0 0.25"/>
        <scroll name="view" x="0" y="200" width="640" height="500 0 1" inner="640 500">
            <node name="first" y="480"/></scroll>
        </node></layout>)");
    const auto built = [this](Size screen) {
        l_director->setScreenSize(screen);
        return l_layouts->instantiate("outer.csb");
    };
    // At 1200 the screen has grown by 240: the card stands at 100 + 120 = 220 and is 80 + 60 = 140
    // high, which puts pin at 5 + 0.5 * (140 - 50) = 50. At 960 the same sums give 100, 80 and 20.
    const auto followed = built({640, 1200});
    // The director's size changes first, and followScreen then gets the difference, new minus old.
    l_director->setScreenSize({640, 960});
    followScreen(*followed, {0, -240});
    const auto fresh = built({640, 960});

    std::vector<Rect> wanted;
    std::vector<Rect> got;
    boxesOf(*fresh, wanted);
    boxesOf(*followed, got);
    EXPECT_EQ(got, wanted);
    EXPECT_EQ(followed->find("first")->pointToScene({}).y, fresh->find("first")->pointToScene({}).y);
    // And back again.
    l_director->setScreenSize({640, 1200});
    followScreen(*followed, {0, 240});
    std::vector<Rect> again;
    boxesOf(*followed, again);
    std::vector<Rect> tall;
    boxesOf(*built({640, 1200}), tall);
    EXPECT_EQ(again, tall);
}

TEST_F(LayoutLoaderTest, TheTimelineMovesWidgetsFromWhereTheyStand) {
    // Keys are pairs of time and value. The y values are added to where the node stands: 20 + 30
    // halfway and 20 + 60 at the end. Opacity falls from 1 to 0 over the second half.
    addLayout("a.csb", R"(<node name="it" x="10" y="20"/>)", R"(<timeline length="1">
        <curve node="it" channel="y" keys="0 0 1 60"/>
        <curve node="it" channel="opacity" keys="0.5 1 1 0"/></timeline>)");
    Node& root = scene().addChild(l_layouts->instantiate("a.csb"));
    l_layouts->playTimeline("a.csb", root);
    wait(0.5);
    EXPECT_NEAR(root.find("it")->position().y, 50, 1.5);
    wait(0.6);
    EXPECT_EQ(root.find("it")->position(), (Vec2{10, 80}));
    EXPECT_EQ(root.find("it")->opacity(), 0);
}

TEST_F(LayoutLoaderTest, EachButtonGlowsWithItsOwnEffectAndOneThatIsMissingLeavesAWorkingButton) {
    addLayout("a.csb", R"(<button name="go" width="60" height="40" glow="anniu-texiao"/>
        <button name="lost" x="70" width="20" height="40" glow="nothing-of-the-kind"/>)");
    Node& first = scene().addChild(l_layouts->instantiate("a.csb"));
    Node& second = scene().addChild(l_layouts->instantiate("a.csb"));
    int taps = 0;
    Button& lost = *second.find<Button>("lost");
    lost.setTouchListener({&lost, [&](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; }});

    const Armature* glow = first.find<Button>("go")->glow();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->parent(), first.find<Button>("go"));
    EXPECT_NE(second.find<Button>("go")->glow(), glow);
    EXPECT_EQ(glow->scale(), (Vec2{60 / glow->size().width, 40 / glow->size().height}));
    tap(lost);
    frames(3);
    EXPECT_EQ(taps, 1);
    // A missing effect still leaves a glow object, though a hidden one, and the tap before has
    // been counted.
    EXPECT_FALSE(lost.glow()->visible());
    EXPECT_THAT(l_missing->entries(), Contains(testing::HasSubstr("nothing-of-the-kind")));
}

TEST_F(LayoutLoaderTest, ABrokenOrHostileFileIsReportedAndGivesAnEmptyNode) {
    addFile("empty", "");
    addFile("cut", "<layout><node>");
    addLayout("nan", R"(<node x="nan"/>)");
    addLayout("huge", R"(<node z="1e300"/>)");
    addLayout("colour", R"(<text color="#12345z"/>)");
    addLayout("keys", "", R"(<timeline length="1"><curve node="Root" channel="x"/></timeline>)");
    // Depth, self-embedding and sheer number are refused as well: bomb would come to 200 * 200 =
    // 40,000 nodes. many serves as its part and is not itself expected to fail.
    addLayout("deep", times(100'000, "<node>") + times(100'000, "</node>"));
    addLayout("cycle", R"(<embed layout="cycle"/>)");
    addLayout("many", times(200, "<node/>"));
    addLayout("bomb", times(200, R"(<embed layout="many"/>)"));

    for (const char* path :
         {"absent", "empty", "cut", "nan", "huge", "colour", "keys", "deep", "cycle", "bomb"}) {
        const auto root = l_layouts->instantiate(path);
        l_layouts->playTimeline(path, *root);
        EXPECT_TRUE(root->children().empty()) << path;
        EXPECT_THAT(l_missing->entries(), Contains(std::string("layout ") + path));
    }
}

}  // namespace
}  // namespace qf::test
