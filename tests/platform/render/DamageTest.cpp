#include <sstream>

#include <gmock/gmock.h>

#include "platform/render/Canvas.h"
#include "platform/render/Damage.h"
#include "platform/widget/Image.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"
#include "platform/window/Surface.h"
#include "script/component/BaseWorldLayer.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "tests/support/Ground.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Player.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace qf {
namespace {

constexpr PixelRect kView{0, 0, 200, 160};

/// Each change is drawn over the last frame as far as it damages it, and must then equal the same frame drawn
/// whole.
class DamageTest : public testing::Test, protected test::TestEngine {
protected:
    DamageTest() : TestEngine({200, 160}) {
        l_assets->dropTextures();
        surface = Surface::open(Surface::Kind::OffScreen, {}, PixelSize{kView.width, kView.height});
    }

    /// Whether a frame was shown.
    bool present() { return surface->present(engine.render(), kView); }

    [[nodiscard]] Bitmap shown() const { return surface->renderer().readPixels({kView.width, kView.height}); }

    void expectSameAsWhole(std::string_view change) {
        ASSERT_TRUE(present()) << change;
        const Bitmap redrawn = shown();
        surface->forgetFrame();
        ASSERT_TRUE(present());
        EXPECT_TRUE(redrawn.bytes == shown().bytes) << change;
    }

    std::unique_ptr<Surface> surface;
};

TEST_F(DamageTest, AFrameDrawnOverTheLastEqualsOneDrawnWhole) {
    if (!surface) GTEST_SKIP() << "no OpenGL ES";
    scene().add<Panel>(Size{200, 160}, Color::rgb(0x182842));
    auto& box = scene().add<Panel>(Size{30, 20}, Color::rgb(0xff6b6b).withAlpha(200));
    box.setPosition({40, 40});
    auto& glow = scene().add<Image>("image/effect/shared/glow.png");
    glow.setPosition({150, 100});
    glow.setAdditive(true);
    auto& label = scene().add<Text>();
    label.setText("Fuel 8400");
    label.setPosition({100, 130});
    auto& window = scene().add<Panel>(Size{60, 40});
    window.setClipping(true);
    window.setPosition({100, 40});
    auto& turned = window.add<Panel>(Size{80, 80}, Color::rgb(0x5be39a));
    turned.setRotation(20);
    auto& bar = scene().add<Panel>(Size{150, 3}, Color::rgb(0xf2e9d8));
    bar.setPosition({20, 70});
    bar.setRotation(-33);

    ASSERT_TRUE(present());
    EXPECT_FALSE(present()) << "nothing changed";

    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a box moves by part of a pixel",
         [&] {
             box.setPosition({40.4, 40.3});
         }},
        {"a box moves into the next tile",
         [&] {
             box.setPosition({70, 40});
         }},
        {"a box changes its colour", [&] { box.setTint(Color::rgb(0x38d0ff)); }},
        {"a glow turns", [&] { glow.setRotation(45); }},
        {"a text changes", [&] { label.setText("Fuel 8401"); }},
        {"a box goes under the backdrop", [&] { box.setZOrder(-1); }},
        {"a box comes back up", [&] { box.setZOrder(1); }},
        {"a clipped child turns further", [&] { turned.setRotation(35); }},
        {"a thin turned bar moves by part of a pixel",
         [&] {
             bar.setPosition({20.6, 69.7});
         }},
        {"a thin turned bar turns a little", [&] { bar.setRotation(-31.5); }},
        {"a glow is hidden", [&] { glow.setVisible(false); }},
        {"a box is removed", [&] { box.remove(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        expectSameAsWhole(change);
    }
}

TEST_F(DamageTest, OnlyWhatChangesOnScreenIsDrawnAgain) {
    if (!surface) GTEST_SKIP() << "no OpenGL ES";
    auto& still = scene().add<Panel>(Size{100, 100}, Color::rgb(0x2b4468));
    still.setPosition({50, 50});
    auto& moving = scene().add<Panel>(Size{10, 10}, Color::rgb(0xffc247));
    moving.setPosition({150, 120});
    ASSERT_TRUE(present());

    moving.setPosition({152, 120});
    ASSERT_TRUE(present());
    EXPECT_LT(surface->damage().changedShare(), 0.2);

    moving.setPosition({400, 120});
    EXPECT_TRUE(present()) << "where it was is damaged";
    moving.setPosition({500, 300});
    EXPECT_FALSE(present()) << "off screen it damages nothing";

    auto& cover = scene().add<Panel>(Size{200, 130}, Color::rgb(0x0f1a2e));
    cover.setPosition({0, 30});
    moving.setPosition({20, 60});
    ASSERT_TRUE(present());
    moving.setPosition({60, 100});
    EXPECT_FALSE(present()) << "under an opaque panel it damages nothing";
    moving.setPosition({60, 20});
    EXPECT_TRUE(present()) << "where it shows below the panel";
}

/// An opaque quad that a blended batch takes, as a small one beside some labels is, hides what lies under
/// it as one drawn unblended does.
TEST(DamageOfAList, WhatAnOpaqueQuadDrawnBlendedHidesDamagesNothing) {
    constexpr PixelSize kSize{400, 400};
    DrawList list;
    Damage damage;
    const auto regionsWith = [&](Vec2 ground) {
        list.reset(Rect::of(Size{kSize.width, kSize.height}));
        list.fill({ground.x, ground.y, 130, 130}, {}, {.color = Color::rgb(0x2b4468)});
        list.fill({300, 300, 20, 20}, {}, {.color = Color::rgb(0xff6b6b).withAlpha(200)});
        list.fill({80, 80, 200, 200}, {}, {.color = Color::rgb(0x0f1a2e)});
        list.regroup();
        list.findHidden();
        return damage.compare(list, kSize).size();
    };
    regionsWith({100, 100});
    ASSERT_EQ(list.batches().size(), 2U);
    ASSERT_TRUE(list.batches()[1].blended);
    EXPECT_EQ(regionsWith({110, 104}), 0U) << "the ground moves under the quad";
    EXPECT_GT(regionsWith({110, 40}), 0U) << "the ground shows below it";
}

/// A frame of the same triangles as the last changes nothing, unless what they sample changed: a texture
/// that holds other pixels now, or another texture in its place. After forget(), all of it is new.
TEST(DamageOfAList, TheSameTrianglesChangeWhereTheirTextureDoes) {
    constexpr PixelSize kSize{256, 256};
    constexpr PixelRect kShownAt{64, 96, 32, 32};
    const auto painted = [](CanvasTexture& canvas, Color color) {
        canvas.list().reset(Rect::of(Size{32, 32}));
        canvas.list().fill({0, 0, 32, 32}, {}, {.color = color});
        canvas.compare({0, 0, 32, 32});
        canvas.drawn();
    };
    CanvasTexture first{{32, 32}};
    CanvasTexture second{{32, 32}};
    painted(first, Color::rgb(0x2b4468));
    painted(second, Color::rgb(0x2b4468));
    DrawList list;
    Damage damage;
    const auto regionsShowing = [&](CanvasTexture& canvas) {
        list.reset(Rect::of(Size{kSize.width, kSize.height}));
        list.canvas(canvas, kShownAt, {});
        list.regroup();
        list.findHidden();
        const auto regions = damage.compare(list, kSize);
        return std::vector<PixelRect>(regions.begin(), regions.end());
    };
    const std::vector<PixelRect> whole{{0, 0, kSize.width, kSize.height}};
    // The tiles that its quad touches, and no more.
    const auto aroundTheCanvas = [&](const std::vector<PixelRect>& regions) {
        const PixelRect tiles{kShownAt.x - Damage::kTile, kShownAt.y - Damage::kTile,
                              kShownAt.width + 2 * Damage::kTile, kShownAt.height + 2 * Damage::kTile};
        return !regions.empty() && std::ranges::all_of(regions, [&](const PixelRect& region) {
            return intersected(region, tiles) == region;
        });
    };

    EXPECT_EQ(regionsShowing(first), whole) << "the first frame";
    EXPECT_TRUE(regionsShowing(first).empty()) << "the same frame again";
    painted(first, Color::rgb(0xff6b6b));
    EXPECT_TRUE(aroundTheCanvas(regionsShowing(first))) << "the canvas holds other pixels";
    EXPECT_TRUE(regionsShowing(first).empty()) << "and again";
    EXPECT_TRUE(aroundTheCanvas(regionsShowing(second))) << "another canvas in its place";
    damage.forget();
    EXPECT_EQ(regionsShowing(second), whole) << "after forget()";
    EXPECT_TRUE(regionsShowing(second).empty()) << "and again";
}

/// A thin bar drawn aslant touches a band of tiles along it, a small part of the box around it: only
/// those are drawn again when it changes.
TEST(DamageOfAList, ATurnedBarDamagesTheTilesThatItCrossesNotItsBox) {
    constexpr PixelSize kSize{400, 400};
    DrawList list;
    Damage damage;
    const auto changedWith = [&](Color color, double degrees) {
        list.reset(Rect::of(Size{kSize.width, kSize.height}));
        list.fill({0, 0, 300, 6}, Affine::place({50, 50}, {1, 1}, degrees, {}), {.color = color});
        static_cast<void>(damage.compare(list, kSize));
        return damage.changedShare();
    };
    // The tiles of the box around each are some 0.3 of the view.
    for (const double degrees : {-45.0, -30.0, -60.0}) {
        changedWith(Color::rgb(0x5be39a), degrees);
        const double changed = changedWith(Color::rgb(0xffc247), degrees);
        EXPECT_GT(changed, 0.0) << degrees;
        EXPECT_LT(changed, 0.12) << degrees;
    }
}

/// Says what a test has the back buffer be, and remembers what it was told.
class FakeSwapChain final : public SwapChain {
public:
    explicit FakeSwapChain(Keeping keeping) : keeping_(keeping) {}
    [[nodiscard]] Keeping keeping() const override { return keeping_; }
    [[nodiscard]] int backBufferAge() override { return age; }
    void willDraw(std::span<const PixelRect> regions) override {
        toDraw.assign(regions.begin(), regions.end());
    }
    void swap(std::span<const PixelRect> damage) override { swapped.assign(damage.begin(), damage.end()); }

    int age = 1;
    std::vector<PixelRect> toDraw;
    std::vector<PixelRect> swapped;

private:
    Keeping keeping_;
};

bool wholeView(std::span<const PixelRect> regions) {
    return regions.size() == 1 && regions.front() == kView;
}

/// A back buffer that last showed a frame some frames ago is drawn over where that frame differs from this
/// one, which is what changed in all the frames it missed, and then equals this frame drawn whole. The swap
/// names only what changed since the frame shown last.
TEST_F(DamageTest, ABufferOfAnyAgeIsDrawnOverWhereItsFrameDiffers) {
    if (!surface) GTEST_SKIP() << "no OpenGL ES";
    auto chain = std::make_unique<FakeSwapChain>(SwapChain::Keeping::ByAge);
    FakeSwapChain& buffers = *chain;
    surface->useSwapChain(std::move(chain));
    scene().add<Panel>(Size{200, 160}, Color::rgb(0x182842));
    auto& box = scene().add<Panel>(Size{30, 20}, Color::rgb(0xff6b6b).withAlpha(200));
    auto& lamp = scene().add<Panel>(Size{20, 20}, Color::rgb(0x5be39a));
    lamp.setPosition({150, 120});

    // The box goes round three places, and the lamp is lit every third frame: each frame is as it was three
    // frames before.
    const std::array<Vec2, 3> places{Vec2{40, 40}, Vec2{100, 40}, Vec2{100, 100}};
    std::vector<DrawList> frames;
    Renderer& renderer = surface->renderer();
    for (int frame = 0; frame < 12; ++frame) {
        box.setPosition(places[static_cast<std::size_t>(frame) % places.size()]);
        lamp.setVisible(frame % 3 == 0);
        frames.push_back(engine.render());
        const int age = frame % 4;
        const std::string when = fmt::format("frame {}, drawn over one {} frames old", frame, age);
        // The buffer holds that old frame; one of age 0 holds a frame that is of no use.
        const auto back = static_cast<std::size_t>(std::max(age, 1));
        renderer.draw(frames[frames.size() > back ? frames.size() - 1 - back : 0], kView);
        buffers.age = age;
        ASSERT_TRUE(surface->present(frames.back(), kView)) << when;
        const Bitmap drawnOver = shown();

        const auto drawn = surface->drawnRegions();
        EXPECT_EQ(wholeView(drawn), age == 0) << when;
        EXPECT_TRUE(wholeView(drawn) ? buffers.toDraw.empty() : std::ranges::equal(buffers.toDraw, drawn))
            << when;
        if (frame > 0) {
            EXPECT_FALSE(buffers.swapped.empty()) << when;
            EXPECT_TRUE(std::ranges::equal(buffers.swapped, surface->damage().regions())) << when;
        }
        // Three frames on, the box is back and the lamp as it was: nothing is to be drawn, all to be shown.
        if (age == 3) {
            EXPECT_TRUE(drawn.empty()) << when;
        }
        renderer.draw(frames.back(), kView);
        EXPECT_TRUE(drawnOver.bytes == shown().bytes) << when;
    }
}

/// Where the display keeps no buffer, each frame is drawn whole; where it keeps the last, only what changed.
TEST_F(DamageTest, ABufferThatIsNotKeptIsDrawnWhole) {
    if (!surface) GTEST_SKIP() << "no OpenGL ES";
    auto& box = scene().add<Panel>(Size{30, 20}, Color::rgb(0xff6b6b));
    for (const auto keeping : {SwapChain::Keeping::Nothing, SwapChain::Keeping::LastFrame}) {
        surface->useSwapChain(std::make_unique<FakeSwapChain>(keeping));
        surface->forgetFrame();
        ASSERT_TRUE(present());
        box.setPosition(box.position() + Vec2{40, 0});
        ASSERT_TRUE(present());
        EXPECT_EQ(wholeView(surface->drawnRegions()), keeping == SwapChain::Keeping::Nothing);
        EXPECT_FALSE(wholeView(surface->damage().regions()));
    }
}

/// Where two frames differ: how many bytes, by how much at most, and the first pixel.
std::string differences(const Bitmap& one, const Bitmap& other) {
    std::size_t bytes = 0;
    int most = 0;
    std::ptrdiff_t first = -1;
    for (std::size_t index = 0; index < one.bytes.size(); ++index) {
        const int by = std::abs(one.bytes[index] - other.bytes[index]);
        if (by == 0) continue;
        ++bytes;
        most = std::max(most, by);
        if (first < 0) first = static_cast<std::ptrdiff_t>(index / Bitmap::kRgba);
    }
    if (bytes == 0) return {};
    return fmt::format("{} bytes by up to {}, first at {} {}", bytes, most, first % one.width,
                       first / one.width);
}

/// The game's own screens as the window shows them, frame after frame: just opened, once their pictures have
/// settled on their pages, and moving by whole and part pixels.
TEST(DamageOfTheGame, TheCityAPanelAndTheMapDrawnOverTheLastEqualThemDrawnWhole) {
    constexpr PixelSize kWindow{640, 960};
    constexpr PixelRect kView{0, 0, kWindow.width, kWindow.height};
    // Enough for things to come into view and leave it as the pictures are read again.
    constexpr int kFrames = 16;
    constexpr int kMostFrames = 10 * kFrames;
    drive::Player player{{}};
    const auto play = [&](const std::string& script) {
        std::istringstream input{script};
        std::ostringstream output;
        ASSERT_TRUE(drive::runScript(player, input, output)) << output.str();
    };
    play("start veteran");
    l_assets->dropTextures();
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) GTEST_SKIP() << "no OpenGL ES";

    const auto expectSameAsWhole = [&](const std::string& when) {
        player.frame();
        const DrawList& frame = player.stage().engine().render();
        if (!surface->present(frame, kView)) return false;
        const Bitmap drawnOver = surface->renderer().readPixels(kWindow);
        surface->forgetFrame();
        surface->present(frame, kView);
        EXPECT_EQ(differences(drawnOver, surface->renderer().readPixels(kWindow)), "") << when;
        return true;
    };
    for (const auto& [screen, script] :
         {std::pair{"the map", "tap HomeBottom/mainbtn\nwait 1"},
          {"the city", "tap HomeBottom/mainbtn\nuntil MainCity/viewItem7/Image_3"},
          {"a panel over the city", "tap MainCity/viewItem7/Image_3\nwait 0.5"}}) {
        play(script);
        // Its pictures are read again as the frames need them, and the pages under them grow.
        l_assets->dropTextures();
        surface->forgetFrame();
        // Its armatures move on at their rates, not every frame, so it takes more frames than it shows.
        int shown = 0;
        for (int frame = 0; shown < kFrames && frame < kMostFrames; ++frame) {
            shown += expectSameAsWhole(fmt::format("{}, frame {} after it opened", screen, frame)) ? 1 : 0;
        }
        // Its pages give back the rows that they took ahead, which changes no vertex.
        player.wait(Assets::kSettleSeconds + 1);
        expectSameAsWhole(fmt::format("{}, once settled", screen));
        for (const Vec2 step : {Vec2{3, 2}, Vec2{0.4, -0.3}}) {
            for (int frame = 0; frame < kFrames; ++frame) {
                test::moveTheGround(step);
                expectSameAsWhole(
                    fmt::format("{}, moving by {} {}, frame {}", screen, step.x, step.y, frame));
            }
        }
        // A frame in which nothing on screen moves is rightly not drawn at all, so it plays on until enough
        // are.
        EXPECT_EQ(shown, kFrames) << screen << " plays";
    }
}

}  // namespace
}  // namespace qf
