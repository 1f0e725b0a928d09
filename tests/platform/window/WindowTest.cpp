/*
 * Drives a window with an off-screen surface by putting SDL events on the queue and running frames
 * by hand. A frame advances the fake clock by one step and then lets the window handle the waiting
 * events, so several pushes before one frame() reach it together. The tests then read the scene,
 * the text or the frame's result.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/widget/Panel.h"
#include "platform/widget/TextField.h"
#include "platform/window/Window.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

/// The screen is shown at half size, between bars 40 pixels wide.
struct WindowTest : testing::Test, test::TestEngine {
    // The first frame is run here, once the window member exists, so a test starts with the
    // opening picture already drawn.
    WindowTest() { frame(); }

    // Returns what runFrame reports, which the tests read as whether a picture was presented.
    // Timed waits count in these clock steps, not in real time.
    bool frame() {
        clock.advance(Engine::kFrameSeconds);
        return window.runFrame(engine);
    }

    // Taken by value because SDL_PushEvent needs a mutable pointer; SDL copies the event into its
    // queue, so the local may die on return.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouseButton(Uint32 type, int x, int y) {
        push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    static void dragMouse(int x, int y) {
        push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}});
    }
    static void windowEvent(Uint8 kind) { push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
    static void key(SDL_Keycode code, Uint16 modifiers = 0) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }

    // The base TestEngine is built before this member and outlives it, so the window can use the
    // engine throughout its life.
    Window window{Surface::open(Surface::Kind::OffScreen, {}, PixelSize{400, 480})};
};

TEST(WindowSize, IsUprightAndFitsTheDesktopWhicheverSideIsShort) {
    // The expected sizes keep three to five, rounded to whole pixels: a width of 644 gives 644 * 5
    // / 3 = 1073. A missing desktop size still yields a usable window.
    const std::pair<std::optional<PixelSize>, PixelSize> cases[] = {
        {PixelSize{700, 1500}, {644, 1073}},   // narrow: the width decides
        {PixelSize{1920, 1080}, {596, 993}},   // wide: the height does
        {PixelSize{3840, 2160}, {960, 1600}},  // no taller than a tall phone
        {std::nullopt, {576, 960}},
    };
    for (const auto& [desktop, expected] : cases) {
        EXPECT_EQ(uprightWindowSize(desktop), expected) << (desktop ? desktop->width : 0);
    }
}

TEST_F(WindowTest, TheMouseIsOneFingerThatMovesOnceAFrame) {
    std::vector<std::string> heard;
    auto& panel = scene().add<Panel>(scene().size());
    panel.setTouchable(true);
    panel.setTouchListener({&panel, [&](const Touch& touch) {
                                heard.push_back(fmt::format("{:.0f},{:.0f}", touch.point.x, touch.point.y));
                            }});

    // This press falls in the left bar, which ends at x = 40, so neither it nor its release is
    // heard.
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    mouseButton(SDL_MOUSEBUTTONUP, 10, 10);
    // Window y runs down and scene y runs up: (50, 470) becomes ((50 - 40) * 2, (480 - 470) * 2) =
    // (20, 20).
    mouseButton(SDL_MOUSEBUTTONDOWN, 50, 470);
    // Three moves wait in the queue for one frame, and only the last is heard: x = 80 becomes (80
    // - 40) * 2 = 80.
    for (const int x : {60, 70, 80})
        dragMouse(x, 470);
    frame();
    mouseButton(SDL_MOUSEBUTTONUP, 90, 30);
    frame();
    EXPECT_THAT(heard, testing::ElementsAre("20,20", "80,20", "100,900"));
}

TEST_F(WindowTest, FollowsANewShapeOnceTheWindowRests) {
    std::vector<Size> frames;
    // The callback receives the surface's size in pixels and returns the scene size to adopt,
    // which screenSize() shows at the end.
    window.followShape([&](Size frame) {
        frames.push_back(frame);
        return Size{640, 1200};
    });
    int layouts = 0;
    l_director->setResizeHook({&scene(), [&] { ++layouts; }});

    for (int dragged = 0; dragged < 5; ++dragged) {
        windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        frame();
    }
    // Thirteen quiet frames are still too few to count as rest; the layout comes within the next
    // five, and just once for all five size changes.
    for (int resting = 0; resting < 13; ++resting)
        frame();
    EXPECT_EQ(layouts, 0);
    for (int resting = 0; resting < 5; ++resting)
        frame();
    EXPECT_EQ(layouts, 1);
    EXPECT_THAT(frames, testing::ElementsAre(Size{400, 480}));
    EXPECT_EQ(l_director->screenSize(), (Size{640, 1200}));
}

TEST_F(WindowTest, TypesPastesAndLeavesAFieldOnEscape) {
    auto& field = scene().add<TextField>();
    field.setSize({300, 60});
    field.setPosition({320, 480});
    tap(field);
    frame();
    EXPECT_TRUE(SDL_IsTextInputActive());

    // The events below are handled in order within one frame: "ab" loses its b, the paste adds the
    // clipboard text, and Escape then ends input without undoing the edit.
    SDL_SetClipboardText("星c");
    push({.text = {.type = SDL_TEXTINPUT, .text = "ab"}});
    key(SDLK_BACKSPACE);
    key(SDLK_v, KMOD_LCTRL);
    key(SDLK_ESCAPE);
    frame();
    EXPECT_EQ(field.text(), "a星c");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, DrawsOnlyWhatChangedAndNothingWhileMinimised) {
    EXPECT_FALSE(frame());
    auto& panel = scene().add<Panel>(Size{10, 10}, Color{});
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Actions go on running while minimised: the panel moves although neither frame presents, and
    // the first frame after restoring draws the result.
    panel.after(0, [&panel] { panel.setX(5); });
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame());
    EXPECT_EQ(panel.position().x, 5);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(frame());
}

TEST_F(WindowTest, PresentsEveryFrameWhileTheFrameStatisticsShow) {
    scene().add<Panel>(Size{10, 10}, Color{});
    frame();
    // Shows that the scene is at rest, so the presents that follow can only be due to the
    // statistics.
    ASSERT_FALSE(frame());
    window.showFrameStats();
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(frame()) << shown;
    }
}

TEST_F(WindowTest, AnExceptionFromAnEventReachesTheHandlerAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    engine.setErrorHandler({&scene(), [&](std::string_view message) { errors.emplace_back(message); }});
    auto& panel = scene().add<Panel>(scene().size());
    panel.setTouchable(true);
    panel.setTouchListener({&panel, [] { throw std::runtime_error("touch"); }});
    panel.after(0, [] { throw std::runtime_error("action"); });
    l_scheduler->every(0, {&panel, [] { throw std::runtime_error("timer"); }});
    // The quit event is pushed from inside a frame, after the throwing callbacks are set up, so
    // the exit request also shows that the loop outlived them.
    l_scheduler->after(0, {&panel, [] { push({.type = SDL_QUIT}); }});

    mouseButton(SDL_MOUSEBUTTONDOWN, 200, 200);
    for (int count = 0; count < 3; ++count)
        frame();
    EXPECT_THAT(errors, testing::ElementsAre("touch", "action", "timer", "timer"));
    // This must stop the test on failure, since run() below returns only because an exit is
    // already requested.
    ASSERT_TRUE(device.exitRequested());
    window.run(engine);
}

}  // namespace
}  // namespace qf
