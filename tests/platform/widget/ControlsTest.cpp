/*
 * Drives the widgets through simulated fingers and keyboard calls and checks the state, text and
 * reports that come out. Controls::put places a widget in the engine's scene; tap, drag or a
 * test::Finger touches it, and a tap on a text field gives it the keyboard that keyboard() then
 * reaches. Listeners write into locals of the test, so the order and number of reports are
 * compared whole. Expected numbers follow from the rectangles given to put, with y growing
 * upwards. Gallery checks nothing itself and draws a picture.
 */
#include "platform/core/Utf8.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"
#include "platform/widget/Button.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Slider.h"
#include "platform/widget/TouchLayer.h"
#include "tests/support/Finger.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct Controls : testing::Test, test::TestEngine {
    // Turns a rectangle given by its lower left corner into the centre that these widgets are
    // positioned by. The other arguments go to the widget's constructor.
    template <class Kind, class... Args>
    Kind& put(Rect area, Args&&... args) {
        auto& widget = scene().add<Kind>(std::forward<Args>(args)...);
        widget.setSize(area.size());
        widget.setPosition(area.center());
        return widget;
    }

    // Dereferences whatever holds the keyboard at the time of the call, so a field must have been
    // tapped before.
    static KeyboardTarget& keyboard() { return *l_director->input().keyboard(); }
};

TEST_F(Controls, AButtonsThreeSwitchesAreSeparate) {
    auto& button = put<Button>({0, 0, 200, 60});
    int taps = 0;
    button.setTouchListener({&button, [&](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; }});

    // Bright governs the look: the dimmed button shows Disabled, yet its tap counts. Highlighting
    // then shows Pressed and a tap counts again; once touchable is off the third tap is lost,
    // which leaves 2.
    button.setBright(false);
    tap(button);
    EXPECT_EQ(button.state(), ButtonState::Disabled);
    button.setHighlighted(true);
    tap(button);
    button.setTouchable(false);
    tap(button);
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    EXPECT_EQ(taps, 2);

    // Enabling resets the highlight as well, since the state is Normal again. Disabling under a
    // resting finger ends the press, so the lift is not counted.
    button.setEnabled(true);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    test::Finger finger{{100, 30}};
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    button.setEnabled(false);
    EXPECT_EQ(button.state(), ButtonState::Disabled);
    finger.lift();
    EXPECT_EQ(taps, 2);
}

TEST_F(Controls, AButtonsTitleShrinksToFitAndGrowsBack) {
    auto& button = put<Button>({0, 0, 600, 60}, "", "Upgrade the shipyard");
    const Size natural = button.titleSize();
    button.setWidth(120);
    EXPECT_NEAR(button.titleSize().width, 100, 0.01);
    // The first size has to come back exactly, which it would not if each fit scaled what the last
    // one had left.
    button.setWidth(600);
    EXPECT_EQ(button.titleSize(), natural);
}

TEST_F(Controls, OnlyThePlayersChangesAreReported) {
    auto& box = put<CheckBox>({0, 200, 56, 56});
    auto& slider = put<Slider>({100, 0, 200, 40});
    std::vector<int> heard;
    box.setCheckListener({&box, [&](bool checked) { heard.push_back(checked); }});
    slider.setPercentListener({&slider, [&](int percent) { heard.push_back(percent); }});
    box.setChecked(true);
    slider.setPercent(33.9);
    EXPECT_EQ(slider.percent(), 33);

    // The tap unchecks what code had checked, hence false. The drag lifts away from the box and so
    // changes nothing.
    tap(box);
    drag(box.position(), {300, 300});
    // The slider spans x 100 to 300, so 150 gives (150 - 100) / 200 = 25. A further 0.2 makes
    // 25.1, the same whole number, and is not reported. The long move leaves the slider, yet the
    // drag holds and stops at 100.
    test::Finger finger{{150, 20}};
    finger.moveBy({0.2, 0});
    finger.moveBy({400, 300});
    finger.lift();
    slider.setEnabled(false);
    tap(slider);
    EXPECT_THAT(heard, ElementsAre(false, 25, 100));
}

TEST_F(Controls, ASlidersTouchListenerHearsItsRelease) {
    auto& slider = put<Slider>({100, 0, 200, 40});
    std::vector<TouchPhase> phases;
    slider.setTouchListener({&slider, [&](const Touch& touch) { phases.push_back(touch.phase); }});
    tap(slider);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(Controls, ABarIsDrawnAsLongAsItsShare) {
    auto& bar = put<LoadingBar>({0, 0, 200, 12}, "image/ui/bar_accent.png");
    // The bar starts at x 0, so its rightmost vertex is its length: 2.5 percent of 200 is 5. 250
    // is held to 100 percent. NAN compares false with everything, so a plain clamp can let it
    // through; here it has to give no length.
    for (const auto& [percent, length] : {std::pair{2.5, 5.f}, {50.5, 101.f}, {250, 200.f}, {NAN, 0.f}}) {
        bar.setPercent(percent);
        float right = 0;
        for (const auto& vertex : engine.render().vertices())
            right = std::max(right, vertex.x);
        EXPECT_FLOAT_EQ(right, length) << percent;
    }
}

TEST_F(Controls, AFieldEditsByWholeCharacters) {
    auto& field = put<TextField>({0, 0, 300, 48});
    field.setMaxLength(5);
    tap(field);
    keyboard().onTextInput("a星\n");
    keyboard().onComposition("jian");
    EXPECT_EQ(field.shownText(), "a星jian");
    // This Backspace is spent on the composition and leaves the committed 星 alone. 舰 makes a星舰,
    // Left steps before 舰, and the next Backspace takes 星 whole. Of é2345 three characters then
    // fit the limit of 5, put in at the caret.
    keyboard().onKey(Key::Backspace);
    keyboard().onTextInput("舰");
    keyboard().onKey(Key::Left);
    keyboard().onKey(Key::Backspace);
    keyboard().onTextInput("é2345");
    EXPECT_EQ(field.text(), "aé23舰");

    field.setPassword(true);
    EXPECT_EQ(field.shownText(), "•••••");
    keyboard().onKey(Key::End);
    keyboard().onKey(Key::Backspace);
    // A tap at the left edge puts the caret first, so Delete removes a. Numeric mode filters what
    // is typed, here down to 1, but leaves the é that was there before.
    tap({1, 24});
    keyboard().onKey(Key::Delete);
    field.setInputMode(InputMode::Numeric);
    keyboard().onTextInput("x-1");
    EXPECT_EQ(field.text(), "1é23");
}

TEST_F(Controls, AFieldLimitedInBytesTakesOnlyWholeCharactersThatFit) {
    // The limit of 18 bytes holds 18 ASCII letters or six characters of three bytes. A character
    // that does not fit is left out whole: é brings 16 bytes to exactly 18, and no part of 星 goes
    // in after it.
    const struct {
        std::string before;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"", "A name thirty characters long", "A name thirty char"},
        {"", "星舰星舰星舰星", "星舰星舰星舰"},          // 18 bytes
        {"abcdefghijklmnop", "星", "abcdefghijklmnop"},  // 2 bytes left, 3 needed
        {"abcdefghijklmnop", "é星", "abcdefghijklmnopé"},
    };
    for (const auto& [before, typed, kept] : cases) {
        auto& field = put<TextField>({0, 0, 300, 48});
        field.setMaxBytes(18);
        field.setText(before);
        tap(field);
        keyboard().onKey(Key::End);
        keyboard().onTextInput(typed);
        EXPECT_EQ(field.text(), kept) << typed;
        field.setText(before + typed);
        EXPECT_EQ(field.text(), kept) << "set from code: " << typed;
        field.remove();
    }
}

TEST_F(Controls, TypedBytesThatAreNotUtf8ComeInAsTheCharactersThatAreShown) {
    const std::string lone(2'000, '\x80');
    const auto replaced = [](std::size_t count) {
        std::string text;
        for (; count > 0; --count)
            text += "\uFFFD";
        return text;
    };
    // Here each byte that cannot be decoded becomes one U+FFFD, and the limit counts characters
    // after that: C and 499 replacements make 500. The two bytes of the sequence cut short give
    // one each, and the ! behind them survives.
    const struct {
        std::string typed;
        std::size_t limit;
        std::string kept;
    } cases[] = {
        {"C" + lone, 500, "C" + replaced(499)},   {"a" + lone.substr(0, 1'000), 200, "a" + replaced(199)},
        {"\xe2\x82!", 5, replaced(2) + "!"},       // a sequence cut short
        {"\xc0\xaf\xed\xa0\x80", 9, replaced(5)},  // an overlong slash and a surrogate
        {"\xff\xc3\xa9", 1, replaced(1)},         {"\xc3\xa9t\xc3\xa9", 2, "\xc3\xa9t"},
    };
    for (const auto& [typed, limit, kept] : cases) {
        auto& field = put<TextField>({0, 0, 300, 48});
        field.setMaxLength(limit);
        tap(field);
        keyboard().onTextInput(typed);
        // Not printed: a failure would show some thousands of bytes.
        EXPECT_TRUE(field.text() == kept) << typed.size() << " bytes into " << limit << " characters kept "
                                          << field.text().size() << " bytes";
        keyboard().onKey(Key::Backspace);
        EXPECT_EQ(countCharacters(field.text()), countCharacters(kept) - 1) << "one character at a time";
        field.remove();
    }
}

TEST_F(Controls, TextSetFromCodeIsHeldToWhatTypingWouldLeave) {
    const auto repeated = [](std::string_view piece, std::size_t times) {
        std::string text;
        for (; times > 0; --times)
            text += piece;
        return text;
    };
    // What the field cannot hold is dropped before the limit counts: 150 pairs of a and a null
    // byte still fill it with 20 a's. The length 2 is needed there, as a literal alone would end
    // at its null byte.
    const struct {
        std::string set;
        std::string kept;
        bool multiline = false;
        bool numeric = false;
    } cases[] = {
        {std::string(30'000, 'n'), std::string(20, 'n')},
        {repeated("星", 10'001), repeated("星", 20)},
        {repeated(std::string{"a\0", 2}, 150), std::string(20, 'a')},
        {"Vex\x01\x7f\tHale\n", "VexHale"},
        {repeated("\xff", 1'001), repeated("\uFFFD", 20)},
        {"\xe2\x82" + std::string(30, 'z'), "\uFFFD\uFFFD" + std::string(18, 'z')},
        {"one\ntwo", "one\ntwo", true},
        {"x-12y", "12", false, true},
    };
    for (const auto& [set, kept, multiline, numeric] : cases) {
        auto& field = put<TextField>({0, 0, 300, 48});
        field.setStyle({.multiline = multiline});
        if (numeric) field.setInputMode(InputMode::Numeric);
        field.setMaxLength(20);
        field.setText(set);
        // Not printed: a failure would show some thousands of bytes.
        EXPECT_TRUE(field.text() == kept) << set.size() << " bytes set, " << field.text().size() << " kept";
        if (countCharacters(kept) == 20) {
            tap(field);
            keyboard().onTextInput("!");
            EXPECT_EQ(field.text().size(), kept.size()) << "a full field takes no more";
        }
        field.remove();
    }

    auto& field = put<TextField>({0, 0, 300, 48});
    field.setText(std::string(30, 'w'));
    field.setMaxLength(8);
    EXPECT_EQ(field.text(), std::string(8, 'w')) << "a limit that comes later cuts what is there";
}

TEST_F(Controls, AMultilineFieldTakesReturnAsALineBreak) {
    auto& field = put<TextField>({0, 0, 300, 200});
    field.setStyle({.multiline = true});
    tap(field);
    keyboard().onTextInput("one");
    keyboard().onKey(Key::Return);
    keyboard().onTextInput("two");
    keyboard().onKey(Key::Up);
    keyboard().onKey(Key::Home);
    keyboard().onTextInput(">");
    EXPECT_EQ(field.text(), ">one\ntwo");
}

TEST_F(Controls, AMultilineFieldScrollsItsTextByWholeLinesSoThatNoneIsCutAtTheTop) {
    // 90 high holds three lines of 26 and a part of a fourth.
    auto& field = put<TextField>({0, 0, 200, 90});
    field.setStyle({.fontSize = 20, .multiline = true});
    const double line = 20 * TextLayout::kLineHeight;
    tap(field);
    for (int typed = 1; typed <= 12; ++typed) {
        keyboard().onTextInput("send frigates ");
        if (typed < 6) continue;
        EXPECT_GT(field.scrolled().y, 0) << typed;
        // std::remainder measures to the nearest multiple, so an offset a hair under a whole line
        // gives about 0, where fmod would give about a line.
        EXPECT_NEAR(std::remainder(field.scrolled().y, line), 0, 1e-9) << typed;
    }
    keyboard().onKey(Key::Up);
    EXPECT_NEAR(std::remainder(field.scrolled().y, line), 0, 1e-9);
}

TEST_F(Controls, AMultilineFieldShowsNoPartOfALineBelowTheWholeLinesThatItHolds) {
    // 90 high holds three lines of 26: the fourth would show its top 12 at the foot of the box.
    auto& field = put<TextField>({0, 0, 200, 90});
    field.setStyle({.fontSize = 20, .multiline = true});
    field.setText("send frigates send frigates send frigates send frigates send frigates send frigates");
    frames();
    const auto drawn = engine.render().vertices();
    ASSERT_FALSE(drawn.empty());
    const double lowest = std::ranges::min(drawn, {}, &DrawList::Vertex::y).y;
    EXPECT_NEAR(lowest, 90 - 3 * 20 * TextLayout::kLineHeight, 1e-3);
}

TEST_F(Controls, AnEditBoxTakesAFieldsPlaceAndReportsItsEditing) {
    auto& field = put<TextField>({100, 100, 300, 40});
    field.setName("name");
    field.setStyle({.fontSize = 20, .placeholder = "Password", .password = true});
    field.setMaxLength(2);
    std::vector<EditEvent> events;
    // The box takes over name, limit and style, with some changes: the font grows from 20 to 22,
    // and the area moves 2 to the left and gains 4 at the foot, its top staying at 140. The
    // placeholder is shown in clear even for a password.
    EditBox& box = convertToEditBox(field, {&scene(), [&](EditEvent event) { events.push_back(event); }});
    EXPECT_EQ(scene().find("name"), &box);
    EXPECT_EQ(box.bounds(), (Rect{98, 96, 300, 44}));
    EXPECT_EQ(box.style().fontSize, 22);
    EXPECT_EQ(box.shownText(), "Password");

    // setText reports nothing, and the second tap finds editing under way. Of bcd only b fits
    // beside a: one Changed. Delete has nothing behind the caret to take. Return ends the editing
    // before it is reported itself, and the last tap, outside the box, ends the second round.
    box.setText("a");
    tap(box);
    tap(box);
    keyboard().onTextInput("bcd");
    EXPECT_EQ(box.text(), "ab") << "the field's limit holds";
    keyboard().onKey(Key::Delete);
    keyboard().onKey(Key::Return);
    tap(box);
    tap({600, 900});
    using enum EditEvent;
    EXPECT_THAT(events, ElementsAre(Began, Changed, Ended, Return, Began, Ended));
    EXPECT_EQ(dynamic_cast<EditBox&>(*box.clone()).shownText(), "••");
}

TEST_F(Controls, AFieldInABoxTakesTapsOnTheWholeBoxOnlyIfAskedTo) {
    for (const bool boxTaps : {false, true}) {
        auto& box = scene().add<Panel>(Size{160, 72});
        box.setPosition({100, 100});
        auto& field = box.add<TextField>(Size{136, 64});
        field.setPosition(box.size().center());
        field.setStyle({.boxTaps = boxTaps});
        EditBox& edit = convertToEditBox(field);
        // The panel covers x 100 to 260 and y 100 to 172. The first two points lie in its corners
        // beside the field, the third at the centre of both, and the fourth left of the panel,
        // where neither setting may start editing.
        for (const auto& [point, inside] : {std::pair{Vec2{103, 103}, true},
                                            {Vec2{257, 170}, true},
                                            {Vec2{180, 136}, true},
                                            {Vec2{96, 136}, false}}) {
            tap(point);
            EXPECT_EQ(edit.editing(), inside && (boxTaps || point == Vec2{180, 136}))
                << boxTaps << " at " << point.x << ", " << point.y;
            // Otherwise the next point would find the box still editing from this one.
            edit.endEditing();
        }
        box.remove();
    }
}

TEST_F(Controls, ATouchLayerFollowsEachFingerAndLetsThemThrough) {
    auto& box = put<CheckBox>({0, 0, 56, 56});
    // Added after the box, the layer lies over it, and still the first finger's tap checks the
    // box. A finger's entry goes when it lifts; what remains is the second finger at 300 + 5.
    auto& layer = scene().add<TouchLayer>();
    test::Finger first{{20, 20}};
    test::Finger second{{300, 300}, 1};
    second.moveBy({5, 0});
    EXPECT_EQ(layer.touches().size(), 2u);
    first.lift();
    EXPECT_THAT(layer.touches(), ElementsAre(testing::Field(&Touch::point, Vec2{305, 300})));
    EXPECT_TRUE(box.checked());
}

TEST_F(Controls, Gallery) {
    const auto ui = [](std::string_view name) { return fmt::format("image/ui/{}.png", name); };
    scene().add<Panel>(l_director->screenSize(), Color::rgb(0x0f1a2e));
    // Column 0 is at rest, 1 is highlighted or checked, 2 is disabled. Columns 192 wide at steps
    // of 208 leave 16 between them.
    for (const int column : {0, 1, 2}) {
        const double x = 16 + 208.0 * column;
        auto& full = put<Button>({x, 860, 192, 64}, "", column == 1 ? "A title that is too long" : "Upgrade");
        full.setImages(ui("button_primary"), ui("button_primary_pressed"), ui("button_disabled"));
        full.setTitleColor(Color::rgb(0x070b16));
        full.setTitleColor(ButtonState::Disabled, Color::rgb(0x8fa6c6));
        for (Button* button : {&full, &put<Button>({x, 780, 192, 64}, ui("button_gold"), "One picture")}) {
            button->setEnabled(column != 2);
            button->setHighlighted(column == 1);
        }
        auto& bar = put<LoadingBar>({x, 730, 192, 12}, ui("bar_good"));
        bar.setTrackImage(ui("bar_track"));
        bar.setPercent(3 + 35 * column);
        bar.setReversed(column == 2);
        auto& slider = put<Slider>({x + 16, 670, 160, 12}, ui("bar_track"), ui("bar_accent"), ui("thumb"));
        slider.setPercent(40 * column);
        slider.setEnabled(column != 2);
        put<CheckBox>({x, 570, 56, 56}, ui("checkbox"), ui("checkbox_mark")).setChecked(column == 1);
    }
    put<TextField>({16, 500, 300, 48}).setPlaceholder("Commander's name");
    auto& letter = put<TextField>({16, 400, 300, 70});
    letter.setStyle({.multiline = true});
    tap(letter);
    keyboard().onTextInput(
        "A letter that runs over several lines, so that its first has scrolled away. 星舰");
    keyboard().onComposition("qihang");
    shot(test::galleryFile("controls.png"));
}

}  // namespace
}  // namespace qf
