#include <gmock/gmock.h>

#include "platform/render/Damage.h"
#include "platform/widget/Image.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"
#include "platform/window/Surface.h"
#include "tests/support/TestEngine.h"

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

}  // namespace
}  // namespace qf
