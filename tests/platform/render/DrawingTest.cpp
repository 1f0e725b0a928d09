/*
 * Builds small scenes from generated pictures, draws them off screen and checks the pixels read
 * back, along with vertices, batches, texture bytes, fill and allocations. Most tests go from
 * addPng(), which writes a picture file, through show(), which puts it in the scene, to pixel(),
 * which captures a frame when one is due. Tests that need the renderer's costs open a surface and
 * draw to it themselves. The dragged ground tests draw two equal node trees, one through a canvas
 * and one directly, and compare them. Several tests rewrite a file in another colour, so that a
 * pixel tells whether it was read again.
 */
#include <chrono>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/Canvas.h"
#include "platform/render/PictureFile.h"
#include "platform/storage/DiskFile.h"
#include "platform/widget/Panel.h"
#include "platform/window/Camera.h"
#include "platform/window/Surface.h"
#include "tests/support/Allocations.h"
#include "tests/support/SampleList.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using namespace std::string_literals;

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kBlack = Color::rgb(0x000000);

// Each cast keeps the low eight bits of the shifted word, so the highest byte comes first: 7559,
// which is 0x1d87, gives the bytes 00 00 1d 87. The braces build the string from four characters,
// so zero bytes count towards its length.
std::string bigEndian(std::uint32_t word) {
    return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
            static_cast<char>(word)};
}

// Takes the four letters of the chunk's kind with its data right behind them, since the checksum
// of a PNG chunk runs over both but not over the length. The argument must hold at least those
// four letters, or the length below would wrap round.
std::string pngChunk(const std::string& kindAndData) {
    std::uint32_t crc = ~0U;
    // The byte is read as unsigned so that one above 0x7f does not spread its sign into the upper
    // bits of the checksum.
    for (const unsigned char byte : kindAndData) {
        crc ^= byte;
        // Multiplication binds tighter than the shift, and the shift tighter than the exclusive
        // or, so each round shifts right by one and mixes in the polynomial just when the bit
        // shifted out was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1) * 0xedb88320;
    }
    // The length counts the data without the kind: "tEXtslice" with its zero and "4 0 0 6" are 17
    // characters, which gives a length of 13. The checksum is inverted at the end, as it started
    // from all ones.
    return bigEndian(kindAndData.size() - 4) + kindAndData + bigEndian(~crc);
}

struct DrawingTest : testing::Test, test::TestEngine {
    explicit DrawingTest(Size screen = {100, 100}) : TestEngine(screen) {}

    // Draws the picture pixel by pixel, writes it as a PNG and adds that under `path`, with
    // `chunks` spliced in. colorAt counts y from the top row down, against pixel(), which counts
    // from the bottom. A second call with the same path puts other contents there, which tests use
    // to see whether pixels were held or read again.
    void addPng(std::string_view path, int side, const std::function<Color(int, int)>& colorAt,
                const std::string& chunks = {}) {
        // The signature takes 8 bytes and the header chunk 25 (length 4, kind 4, data 13, checksum
        // 4), so extra chunks go in at byte 33, behind the header and ahead of the pixels.
        constexpr std::size_t kHeaderEnd = 33;
        Bitmap bitmap = Bitmap::blank({side, side}, Bitmap::kRgba);
        for (int i = 0; i < side * side; ++i) {
            // The cast compiles only while Color is exactly four bytes, and the picture comes out
            // right only while they lie in the bitmap's order of red, green, blue and alpha.
            std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(colorAt(i % side, i / side)),
                              bitmap.at(i % side, i / side));
        }
        ASSERT_TRUE(writePng(bitmap, folder.path() / "made.png"));
        addFile(path, disk::read(folder.path() / "made.png")->insert(kHeaderEnd, chunks));
    }

    // Stretches the picture over `area` whatever its own size. The position given is the centre of
    // the area, as an image's position is that of its middle unless its anchor is moved. The scene
    // owns the image, so the reference ends when the image is removed from it.
    Image& show(std::string_view path, const Rect& area) {
        auto& image = scene().add<Image>(path);
        image.setFixedSize(area.size());
        image.setPosition(area.center());
        return image;
    }

    /// Counted from the bottom left, like the scene.
    Color pixel(int x, int y) {
        // Captures again only if the director asks for a frame, so that many reads after one
        // change look at the same picture. Rewriting a file or advancing the clock is therefore
        // followed in these tests by a change to the scene or by invalidate(), or the old picture
        // would be read.
        if (l_director->needsRender()) picture = camera.capture().value();
        // Rows are stored from the top, so y is turned over: in a picture 100 high, y = 0 reads
        // row 99. The alpha is left out of the result, which is then compared with opaque colours.
        const std::uint8_t* bytes = picture.at(x, picture.height - 1 - y);
        return {bytes[0], bytes[1], bytes[2]};
    }

    Camera camera{engine};
    Bitmap picture;
};

TEST_F(DrawingTest, APictureKeepsItsMarginsAndTakesItsDensityFromItsFile) {
    // 7559 pixels a metre are about 192 an inch, which makes two pixels a unit here: the 32 pixels
    // come out as 16 units in naturalSize().
    const std::string chunks =
        pngChunk("pHYs" + bigEndian(7559) + bigEndian(7559) + '\1') + pngChunk("tEXtslice\0"s + "4 0 0 6");
    addPng(
        "frame.png", 32, [](int x, int y) { return x < 6 || y < 10 ? kRed : kGreen; }, chunks);
    EXPECT_EQ(show("frame.png", {0, 0, 100, 100}).naturalSize(), (Size{16, 16}));
    // The left margin of 4 units covers 8 pixels of the file and is not stretched, so the 6 red
    // columns take 3 units: x = 2 is red and x = 4 green. Stretched with the rest they would reach
    // to almost 19. At the top, 10 red rows take 5 units, so y = 95 is red and y = 93 is not.
    EXPECT_EQ(pixel(2, 50), kRed);
    EXPECT_EQ(pixel(4, 50), kGreen);
    EXPECT_EQ(pixel(50, 95), kRed);
    EXPECT_EQ(pixel(50, 93), kGreen);
}

TEST_F(DrawingTest, GrayGlowAndClippingShareOneDrawCall) {
    addPng("red.png", 4, [](int, int) { return kRed; });
    addPng("green.png", 4, [](int, int) { return kGreen; });
    show("red.png", {0, 0, 40, 40});
    show("green.png", {20, 0, 20, 40}).setAdditive(true);
    show("green.png", {60, 0, 40, 40}).setGray(true);
    auto& window = scene().add<Panel>(Size{20, 20});
    window.setPosition({40, 60});
    window.setClipping(true);
    auto& turned = window.add<Panel>(Size{200, 200}, kGreen);
    // Turned about its centre on the window's corner, the panel reaches 100 units each way and
    // covers the whole window. The edges checked below are thus those of the clip and not of the
    // panel.
    turned.setAnchor(anchors::kCenter);
    turned.setRotation(30);

    EXPECT_EQ(pixel(0, 39), kRed) << "a magnified edge must not pick up its neighbour in the atlas";
    // Green added to red leaves both channels full, where drawing it plainly would have replaced
    // the red.
    EXPECT_EQ(pixel(30, 20), Color::rgb(0xffff00));
    // 0x66 is 102, or 0.4 of 255. The gray of 0x292929 expected further down for 0x222222 fits the
    // same factor on the sum of the channels: 0.4 * 3 * 34 = 40.8, rounded to 41.
    EXPECT_EQ(pixel(80, 20), Color::rgb(0x666666));
    // The window covers x from 40 to 59 and y from 60 to 79, so these three reads take its last
    // pixel inside and the first ones beyond its right and bottom edges.
    EXPECT_EQ(pixel(59, 79), kGreen);
    EXPECT_EQ(pixel(60, 79), kBlack);
    EXPECT_EQ(pixel(50, 59), kBlack);
    EXPECT_EQ(engine.render().batches().size(), 1U);
}

TEST_F(DrawingTest, AColourFadingAcrossAPanelPassesThroughItsStopsClippedOrNotAndSamplesNoTexture) {
    // Each stop pairs a place along the panel with an opacity: clear at the left edge, full in the
    // middle, half at the right. The function below follows the same two lines in pixels, giving
    // 0.5 at x = 25 and 0.75 at x = 75.
    const std::vector<DrawList::FadeStop> stops{{0, 0}, {0.5, 1}, {1, 0.5}};
    const auto expected = [](double x) { return x < 50 ? x / 50 : 1 - (x - 50) / 100; };
    auto& whole = scene().add<Panel>(Size{100, 40}, Color::rgb(0xffffff));
    whole.setFade(stops);
    // Cut by its parent inside both of its parts, where the clip makes corners of its own.
    auto& window = scene().add<Panel>(Size{50, 40});
    // The window spans x from 25 to 75, and the child starts 25 to its left, so the faded panel
    // again lies over 0 to 100 of the scene. The same expected share then holds for all three
    // panels at the same x.
    window.setPosition({25, 50});
    window.setClipping(true);
    auto& clipped = window.add<Panel>(Size{100, 40}, Color::rgb(0xffffff));
    clipped.setPosition({-25, 0});
    clipped.setFade(stops);
    auto& under = scene().add<Node>();
    under.setOpacity(128);
    under.setPosition({0, 90});
    under.add<Panel>(Size{100, 10}, Color::rgb(0xffffff)).setFade(stops);

    for (const int x : {0, 10, 26, 49, 50, 62, 74, 99}) {
        // A pixel is coloured for its centre, hence the half: at x = 10 the share is 10.5 / 50 =
        // 0.21, which is about 54 of 255, and about 27 under the half opacity.
        const double share = expected(x + 0.5);
        EXPECT_NEAR(pixel(x, 20).r, 255 * share, 2) << "at " << x;
        EXPECT_NEAR(pixel(x, 95).r, 128 * share, 2) << "at " << x << ", under half opacity";
        if (x >= 25 && x < 75) {
            EXPECT_NEAR(pixel(x, 70).r, 255 * share, 2) << "at " << x << ", clipped";
        }
    }
    EXPECT_EQ(pixel(20, 70), kBlack) << "outside the clip";
    for (const DrawList::Batch& batch : engine.render().batches()) {
        // Equality, not a test for one bit: a batch that also used a picture or text would fail
        // here.
        EXPECT_EQ(batch.uses, DrawList::kSolids);
        EXPECT_EQ(batch.pictures, nullptr);
    }
}

TEST_F(DrawingTest, AProgramFirstNeededAfterTheCompilerWasReleasedIsBuiltAndDraws) {
    addPng("green.png", 4, [](int, int) { return kGreen; });
    show("green.png", {0, 0, 40, 40});
    // This read has the first frame drawn before the gray picture exists. Without it both pictures
    // would come in one frame, and nothing would be left to build later.
    EXPECT_EQ(pixel(20, 20), kGreen);
    // The frame that built the first programs let the compiler go; gray takes another program.
    show("green.png", {60, 0, 40, 40}).setGray(true);
    EXPECT_EQ(pixel(80, 20), Color::rgb(0x666666));
    EXPECT_EQ(pixel(20, 20), kGreen);
}

TEST_F(DrawingTest, WhicheverSourcesABatchMixesItsProgramIsBuiltAhead) {
    addPng("green.png", 4, [](int, int) { return kGreen; });
    constexpr PixelSize kScreen{100, 100};
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    Renderer& renderer = surface->renderer();
    // Each small enough to stay in its batch's mixed piece.
    const auto picture = [this](Node& row, bool gray) {
        // The three sources stand side by side in a row, at 10, 40 and 70, and are added in the
        // order in which a mix calls for them.
        auto& image = row.add<Image>("green.png");
        image.setFixedSize({20, 20});
        image.setPosition({10, 10});
        image.setGray(gray);
    };
    const auto text = [](Node& row) { row.add<Text>("Go", 18).setPosition({40, 10}); };
    const auto solid = [](Node& row) { row.add<Panel>(Size{20, 20}, kRed).setPosition({70, 10}); };
    // The first frame builds what every screen needs.
    auto& first = scene().add<Node>();
    picture(first, false);
    text(first);
    solid(first);
    // The renderer belongs to this test's own surface, so this is its first draw. Programs built
    // here do not count against the rows below, as lastCost() speaks of the latest draw.
    renderer.draw(engine.render(), {0, 0, kScreen.width, kScreen.height});
    first.remove();
    const struct {
        const char* mix;
        std::function<void(Node&)> fill;
    } rows[] = {
        {"picture and text",
         [&](Node& row) {
             picture(row, false);
             text(row);
         }},
        {"picture and solid",
         [&](Node& row) {
             picture(row, false);
             solid(row);
         }},
        {"text and solid",
         [&](Node& row) {
             text(row);
             solid(row);
         }},
        {"gray picture and solid",
         [&](Node& row) {
             picture(row, true);
             solid(row);
         }},
        {"gray picture and text",
         [&](Node& row) {
             picture(row, true);
             text(row);
         }},
    };
    for (const auto& [mix, fill] : rows) {
        auto& row = scene().add<Node>();
        fill(row);
        renderer.draw(engine.render(), {0, 0, kScreen.width, kScreen.height});
        EXPECT_EQ(renderer.lastCost().programsBuilt, 0U) << mix;
        // Each row goes before the next is added, so that a frame holds one mix and nothing of
        // another.
        row.remove();
    }
}

TEST_F(DrawingTest, AGrayImageKeepsItsGrayWhateverItsTintAndOpacity) {
    addPng("dim.png", 4, [](int, int) { return Color::rgb(0x222222); });
    const Color gray = Color::rgb(0x292929);
    show("dim.png", {0, 0, 20, 20}).setGray(true);
    auto& tinted = show("dim.png", {20, 0, 20, 20});
    tinted.setGray(true);
    tinted.setTint(kRed);
    // The half opacity is set on the parent, so the picture meets it through its inherited state
    // and not as a property of its own.
    auto& faded = scene().add<Node>();
    faded.setOpacity(128);
    auto& underFaded = faded.add<Image>("dim.png");
    underFaded.setGray(true);
    underFaded.setPosition({50, 10});
    show("dim.png", {60, 0, 20, 20}).setTint(kRed);

    EXPECT_EQ(pixel(10, 10), gray);
    EXPECT_EQ(pixel(30, 10), gray) << "tinted";
    EXPECT_EQ(pixel(50, 10), gray) << "under a half opacity";
    EXPECT_EQ(pixel(70, 10), Color::rgb(0x220000)) << "a picture in colour keeps its tint";
}

TEST_F(DrawingTest, OnlyWhatShowsOfAPictureIsDrawn) {
    static constexpr Color kClear{0, 0, 0, 0};
    addPng("clear.png", 64, [](int, int) { return kClear; });
    addPng("two-stars.png", 64,
           [](int x, int y) { return (x == 5 && y == 58) || (x == 50 && y == 10) ? kGreen : kClear; });
    show("clear.png", {0, 0, 100, 100});
    // Shown at one unit a pixel from 18 on, the star in column 5 and row 58 from the top lands at
    // x = 18 + 5 = 23 and y = 18 + 63 - 58 = 23, and the other one at 68, 71.
    show("two-stars.png", {18, 18, 64, 64});

    EXPECT_EQ(pixel(23, 23), kGreen);
    EXPECT_EQ(pixel(68, 71), kGreen);
    EXPECT_EQ(pixel(50, 50), kBlack);
    // Two quads of two triangles each, with three vertices a triangle, make 12. Anything drawn for
    // the clear picture would add to that.
    EXPECT_EQ(engine.render().vertices().size(), 12U)
        << "a quad around each star, and nothing of the picture that shows nothing";
}

TEST_F(DrawingTest, APictureIsHeldOnlyAsFarAsItShowsAndDrawsAsIfWhole) {
    static constexpr Color kClear{0, 0, 0, 0};
    // A red square amid transparent pixels, magnified twice so that filtering reaches across its edges: one
    // mostly empty picture, which is cut to its pieces, and one small one, which is cropped.
    struct Case {
        int side;
        int first;
        int last;
        Vec2 origin;
    };
    // The red square lies in the middle of both pictures (300 - 160 = 140 and 40 - 36 = 4), so its
    // lower left corner is as far from the left as from the bottom, and one `edge` serves for x
    // and y.
    for (const auto& [side, first, last, origin] :
         {Case{300, 140, 160, {-250, -250}}, Case{40, 4, 36, {0, 0}}}) {
        SCOPED_TRACE(side);
        scene().removeAllChildren();
        const std::string path = fmt::format("square-{}.png", side);
        addPng(path, side, [&](int x, int y) {
            return std::min(x, y) >= first && std::max(x, y) < last ? kRed : kClear;
        });
        show(path, {origin.x, origin.y, 2.0 * side, 2.0 * side});
        // The picture is drawn at twice its size, so the edge is at -250 + 280 = 30 for the large
        // one and at 0 + 8 = 8 for the small one, both inside the window.
        const int edge = static_cast<int>(origin.x) + 2 * first;
        EXPECT_EQ(pixel(edge + 4, edge + 4), kRed);
        // At this scale a pixel is half a texel wide. The centre of the last pixel outside lies a
        // quarter texel from the edge, where linear filtering gives the red texel a weight of
        // 0.25, so 64 of 255. The first one inside gets 0.75, so 191, and the second one outside
        // gets none.
        EXPECT_NEAR(pixel(edge - 1, edge + 4).r, 64, 2) << "a quarter of the red texel";
        EXPECT_NEAR(pixel(edge, edge + 4).r, 191, 2);
        EXPECT_EQ(pixel(edge - 2, edge + 4), kBlack);
        EXPECT_LE(l_assets->textureBytes(), std::size_t{1024 * 64 * 4})
            << "the first rows of a page; the large picture held whole would take a texture of its own";
    }
}

TEST_F(DrawingTest, APictureLargerThanAnyScreenIsReadAsFarAsItShowsAndDrawsAsIfWhole) {
    // The same pixels twice: 1200 units a side, which is held in tiles of 400 pixels, and 600 units at twice
    // the density, which is held whole. Over the same area they give the same pixels, with the corner of four
    // tiles in the window however the picture is turned and scaled about it.
    constexpr int kSide = 1200;
    // A tile's 400 pixels and one more at each side, which are counted in the bytes it takes.
    constexpr int kTileWithRim = 402;
    const auto pattern = [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 37 % 256), static_cast<std::uint8_t>(y * 11 % 256),
                     static_cast<std::uint8_t>((x + y) % 7 * 36),
                     static_cast<std::uint8_t>(128 + (x ^ y) % 128)};
    };
    addPng("tiled.png", kSide, pattern);
    addPng("whole.png", kSide, pattern, pngChunk("pHYs" + bigEndian(7559) + bigEndian(7559) + '\1'));
    const auto draw = [&](const char* path, double degrees, double scale) {
        scene().removeAllChildren();
        Image& image = show(path, {0, 0, kSide, kSide});
        // A third of 1200 is 400 and two thirds are 800, so the anchor is a corner where four
        // tiles meet. Placing it near the middle of the window, off the pixel grid, keeps that
        // corner in view at each angle and scale.
        image.setAnchor({1.0 / 3, 2.0 / 3});
        image.setPosition({50.3, 49.6});
        image.setRotation(degrees);
        image.setScale(scale);
        return camera.capture().value();
    };
    struct Case {
        double degrees;
        double scale;
    };
    for (const auto& [degrees, scale] : {Case{0, 1}, Case{0, 2.7}, Case{30, 1.3}, Case{-105, 0.9}}) {
        SCOPED_TRACE(degrees);
        const Bitmap tiled = draw("tiled.png", degrees, scale);
        // Checked for the first placement, before whole.png has been drawn: later draws add
        // textures of their own to the total. Four tiles take 4 * 402 * 402 * 4 = 2585664 bytes,
        // where all nine would take 5817744.
        if (degrees == 0 && scale == 1) {
            EXPECT_LE(l_assets->textureBytes(), std::size_t{4 * kTileWithRim * kTileWithRim * 4})
                << "the four tiles that meet the window, of nine";
        }
        const Bitmap whole = draw("whole.png", degrees, scale);
        int most = 0;
        for (std::size_t byte = 0; byte < tiled.bytes.size(); ++byte) {
            most = std::max(most, std::abs(tiled.bytes[byte] - whole.bytes[byte]));
        }
        // A difference of one step in a channel is let pass as rounding. A seam between tiles or a
        // texel taken from outside its tile would show as far more in a pattern that changes from
        // pixel to pixel.
        EXPECT_LE(most, 1);
    }
}

TEST_F(DrawingTest, ATileThatWasDroppedIsReadAgainWhenItComesBackIntoView) {
    constexpr int kSide = 1200;
    constexpr std::size_t kTileBytes = std::size_t{402} * 402 * 4;
    addPng("wide.png", kSide, [](int, int) { return kRed; });
    // The window sees the top right tile, then the bottom left one.
    Image& image = show("wide.png", {-1100, -1100, kSide, kSide});
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(l_assets->textureBytes(), kTileBytes);
    image.setPosition(Rect{0, 0, kSide, kSide}.center());
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(l_assets->textureBytes(), 2 * kTileBytes);

    // The file turns green while the red tiles are held, so from here on red means pixels still
    // held and green means pixels read again.
    addPng("wide.png", kSide, [](int, int) { return kGreen; });
    clock.advance(Assets::kIdleSeconds + 1);
    // Moving by one unit brings a new frame and keeps the bottom left tile in view. The clock
    // alone would not do, as pixel() would return what it captured before.
    image.setPosition(Rect{1, 0, kSide, kSide}.center());
    EXPECT_EQ(pixel(50, 50), kRed) << "the tile in view is held";
    EXPECT_EQ(l_assets->textureBytes(), kTileBytes) << "the one out of view went";
    image.setPosition(Rect{-1100, -1100, kSide, kSide}.center());
    EXPECT_EQ(pixel(50, 50), kGreen) << "read again from the file";
}

TEST_F(DrawingTest, AGroundReadAheadIsHeldAndSentBeforeTheViewJumpsAcrossIt) {
    constexpr int kSide = 1200;
    constexpr int kTileWithRim = 402;
    constexpr std::size_t kTileBytes = std::size_t{kTileWithRim} * kTileWithRim * 4;
    constexpr PixelSize kScreen{100, 100};
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    Renderer& renderer = surface->renderer();
    // Draws at each call, whether or not the director asks for a frame, so a call stands for
    // exactly one frame in the counts of tiles below.
    const auto shown = [&] {
        renderer.draw(engine.render(), {0, 0, kScreen.width, kScreen.height});
        const Bitmap drawn = renderer.readPixels(kScreen);
        const std::uint8_t* middle = drawn.at(50, 50);
        return Color{middle[0], middle[1], middle[2]};
    };
    addPng("ground.png", kSide, [](int x, int) { return x < kSide / 2 ? kRed : kGreen; });
    addPng("badge.png", 8, [](int, int) { return kRed; });
    // Asked for before the ground is shown. The tile in view is read by the first frame, and the
    // frames after it go on with the others.
    l_assets->readAhead("ground.png");

    // The window sees the top right tile of nine; each frame after reads one more.
    Image& ground = show("ground.png", {-1100, -1100, kSide, kSide});
    EXPECT_EQ(shown(), kGreen);
    EXPECT_EQ(l_assets->textureBytes(), kTileBytes);
    EXPECT_EQ(shown(), kGreen);
    EXPECT_EQ(l_assets->textureBytes(), 2 * kTileBytes);
    // One tile with its rim, 402 * 402 = 161604 texels, and nothing else was sent in this frame,
    // although what it shows did not change.
    EXPECT_EQ(renderer.lastCost().texelsSent, kTileWithRim * kTileWithRim) << "sent though out of view";

    // A frame that reads a picture of its own reads no tile.
    const std::size_t before = l_assets->textureBytes();
    show("badge.png", {0, 0, 8, 8});
    EXPECT_EQ(shown(), kGreen);
    // The badge takes some rows of a page, far less than the 646416 bytes of a tile, so the total
    // stays below this bound only if no tile came with it.
    EXPECT_LT(l_assets->textureBytes(), before + kTileBytes);

    // Two of the nine tiles are held, and a frame reads one at most, so seven frames are the least
    // that are needed; twenty leave room to spare.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(shown(), kGreen);
    }
    EXPECT_GE(l_assets->textureBytes(), 9 * kTileBytes);
    clock.advance(Assets::kIdleSeconds + 1);
    EXPECT_EQ(shown(), kGreen);
    EXPECT_GE(l_assets->textureBytes(), 9 * kTileBytes) << "kept while the ground shows";

    ground.setPosition(Rect{0, 0, kSide, kSide}.center());
    EXPECT_EQ(shown(), kRed) << "the bottom left tile";
    // The left half of the ground is red, so the read above proves that the view did jump. Zero
    // texels sent prove that its tile was already with the renderer, not merely held in memory.
    EXPECT_EQ(renderer.lastCost().texelsSent, 0) << "the frame of the jump sends nothing";
}

TEST_F(DrawingTest, AGroundReadAheadDoesNotPutOffTheSettlingOfThePages) {
    constexpr int kSide = 1200;
    constexpr std::size_t kTileBytes = std::size_t{402} * 402 * 4;
    constexpr int kBadge = 8;
    addPng("ground.png", kSide, [](int, int) { return kGreen; });
    addPng("badge.png", kBadge, [](int, int) { return kRed; });
    l_assets->readAhead("ground.png");
    show("ground.png", {-1100, -1100, kSide, kSide});
    show("badge.png", {0, 0, kBadge, kBadge});
    EXPECT_EQ(pixel(2, 2), kRed);

    // Each frame reads a tile ahead until all nine are held; the page's spare rows go once the badge
    // came long enough ago, in the middle of that.
    const auto pageBytes = [](std::size_t held) { return l_assets->textureBytes() - held * kTileBytes; };
    EXPECT_EQ(pageBytes(1), std::size_t{1024} * 64 * 4) << "the rows a page holds at first";
    clock.advance(Assets::kSettleSeconds + 1);
    // Asks for a frame without changing the scene, since advancing the clock does not make one
    // due. That frame both settles the page and reads the second tile.
    l_director->invalidate();
    EXPECT_EQ(pixel(2, 2), kRed);
    // The page shrinks to the badge's 8 rows and one of border at each side: 1024 * 10 * 4 = 40960
    // bytes, down from 262144.
    EXPECT_EQ(pageBytes(2), std::size_t{1024} * (kBadge + 2) * 4) << "settled while reading ahead";
}

TEST_F(DrawingTest, APictureHeldAsBandsDrawsEachPixelOnceHoweverItIsTurned) {
    // A translucent diamond, so that a pixel drawn twice comes out brighter and one missed comes out
    // black. Its twin has columns at either side so faint that they add nothing over black, but hold it
    // whole.
    static constexpr int kSide = 96;
    // In its two middle rows the diamond reaches from column 1 to column 94. Columns 0 and 95 are
    // clear all the way down, so the faint pixels of the twin do not replace any of the diamond's.
    const auto diamond = [](int x, int y) {
        if (std::abs(x - 47.5) + std::abs(y - 47.5) > 47) return Color{0, 0, 0, 0};
        return Color{static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(2 * y), 200, 150};
    };
    addPng("banded.png", kSide, diamond);
    addPng("whole.png", kSide, [&](int x, int y) {
        return x == 0 || x == kSide - 1 ? Color{0, 0, 0, 1} : diamond(x, y);
    });
    struct Placement {
        double degrees;
        double scale;
        Vec2 centre;
    };
    int differing = 0;
    for (const auto& [degrees, scale, centre] :
         {Placement{0, 1, {50, 50}}, Placement{0, 0.77, {50.3, 49.6}}, Placement{7, 1, {50.25, 50.5}},
          Placement{30, 0.9, {49.7, 50.1}}, Placement{45, 1.1, {50.5, 50.5}},
          Placement{-13, 0.81, {50.1, 49.9}}, Placement{90, 0.95, {50.4, 50}},
          Placement{161, 1.03, {49.8, 50.3}}, Placement{-100, 0.66, {50.7, 49.3}}}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, scale " << scale);
        std::array<Bitmap, 2> drawn;
        std::array<std::size_t, 2> corners{};
        for (std::size_t whole = 0; whole < drawn.size(); ++whole) {
            scene().removeAllChildren();
            Image& image = show(whole ? "whole.png" : "banded.png", Rect::around(centre, {kSide, kSide}));
            image.setRotation(degrees);
            image.setScale(scale);
            drawn[whole] = camera.capture().value();
            corners[whole] = engine.render().vertices().size();
        }
        // Makes sure that the two pictures really are drawn in different ways. If both were held
        // alike, the comparison below would hold without proving anything.
        EXPECT_GT(corners[0], corners[1]) << "bands, against a quad";
        for (std::size_t byte = 0; byte < drawn[0].bytes.size(); ++byte) {
            const int difference = std::abs(drawn[0].bytes[byte] - drawn[1].bytes[byte]);
            const auto pixel = static_cast<int>(byte) / drawn[0].channels;
            // Stops at the first pixel that is off by more than one step, as a single missed or
            // doubled row would otherwise report hundreds.
            ASSERT_LE(difference, 1) << "at " << pixel % drawn[0].width << ", " << pixel / drawn[0].width;
            differing += difference;
        }
    }
    // The sum of all the differences of one step goes into the test's report. It does not decide
    // whether the test passes.
    RecordProperty("differingChannels", differing);
}

TEST_F(DrawingTest, AFinePatternDrawnSmallIsEven) {
    // One column in four is red, so an even average is 255 / 4, about 64. Each pixel drawn covers
    // more than eight columns; sampling single ones would give full red in some places and black
    // in others.
    addPng("stripes.png", 128, [](int x, int) { return x % 4 == 0 ? kRed : kBlack; });
    show("stripes.png", {0, 0, 15, 15});
    for (int x = 0; x < 15; ++x)
        EXPECT_NEAR(pixel(x, 7).r, 64, 2);
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsReportedAndDrawsNothing) {
    addFile("cut.png", "\x89PNG\r\n\x1a\n and no more");
    for (const char* path : {"cut.png", "none.png", "../res/fonts/body.otf", ""})
        show(path, {0, 0, 50, 50});
    EXPECT_TRUE(engine.render().vertices().empty());
    // ElementsAre also checks the order and that nothing else is there: the entries come sorted by
    // their path, not in the order in which the pictures were shown.
    EXPECT_THAT(l_missing->entries(),
                testing::ElementsAre("image ../res/fonts/body.otf", "image cut.png", "image none.png"));
}

TEST_F(DrawingTest, APictureShownAtEveryScaleAsItPopsInIsDecodedOnce) {
    addPng("dial.png", 64, [](int, int) { return kRed; });
    Image& image = show("dial.png", {0, 0, 100, 100});
    EXPECT_EQ(pixel(50, 50), kRed);
    // Were the file decoded again for each smaller copy, these would show the new pixels.
    addPng("dial.png", 64, [](int, int) { return kGreen; });
    for (const double scale : {0.5, 0.2, 0.1}) {
        image.setScale(scale);
        EXPECT_EQ(pixel(50, 50), kRed) << scale;
    }
    clock.advance(DecodedPictures::kKeepSeconds + 1);
    // A scale not drawn before, so that a copy has to be made for it. At one of the earlier scales
    // the red copy already made could still be shown. The picture is then 5 units wide and still
    // covers the pixel read.
    image.setScale(0.05);
    EXPECT_EQ(pixel(50, 50), kGreen) << "what was decoded is not kept for long";
}

TEST_F(DrawingTest, AFrameDrawnWithoutAPictureDecodedInTheBackgroundIsDrawnAgainWithIt) {
    addPng("late.png", 64, [](int, int) { return kRed; });
    addFile("broken.png", "\x89PNG\r\n\x1a\n and no more");
    l_assets->decodeInBackground();
    show("late.png", {0, 0, 100, 100});
    show("broken.png", {0, 0, 10, 10});
    // The threads may be done within the frame that asked them.
    if (pixel(50, 50) == kBlack) {
        EXPECT_TRUE(l_director->needsRender()) << "drawn without it, and again";
    }
    // The limit keeps a picture that never arrives from hanging the run. Reaching it leaves
    // needsRender() true, which fails the check after the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (l_director->needsRender() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Captures directly, so that each round draws one frame. The broken picture has to stop
        // asking for frames too, or the loop would run to its limit.
        picture = camera.capture().value();
    }
    EXPECT_FALSE(l_director->needsRender()) << "a frame is asked for only until the picture is there";
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_THAT(l_missing->entries(), testing::ElementsAre("image broken.png"));
}

TEST_F(DrawingTest, APicturePoppingInIsMadeReadyAtEveryLevelByTheThreadsThatDecodeIt) {
    static constexpr Color kClear{0, 0, 0, 0};
    // Its right half shows nothing, so that each level is held cut down, which reads every pixel.
    addPng("dial.png", 128, [](int x, int) { return x < 64 ? kRed : kClear; });
    l_assets->decodeInBackground();
    Image& image = show("dial.png", {0, 0, 100, 100});
    // The coarsest of the scales in the loop below comes first, as when a picture pops in, so that
    // the finer levels are not yet called for by any frame when the threads do their work.
    image.setScale(0.1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (l_director->needsRender() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        picture = camera.capture().value();
    }
    for (const double scale : {0.1, 0.25, 0.5, 1.0}) {
        image.setScale(scale);
        // At each scale the middle of the picture stays at x = 50, so 48 falls in its red half and
        // 52 in its clear one. At the smallest, 0.1, it still spans 45 to 55.
        EXPECT_EQ(pixel(48, 50), kRed) << scale;
        EXPECT_EQ(pixel(52, 50), kBlack) << scale;
    }
    EXPECT_EQ(l_assets->pictureLevelsMadeInFrames(), 0) << "from the level first asked for to the finest";
    // At 0.05 the picture spans 47.5 to 52.5. The count goes up by one here, which also shows that
    // the zero above came from a counter that does count.
    image.setScale(0.05);
    EXPECT_EQ(pixel(52, 50), kBlack);
    EXPECT_EQ(l_assets->pictureLevelsMadeInFrames(), 1) << "a coarser one is made when it is asked for";
}

TEST(PictureHeader, AJpegsSizeIsReadFromItsHeaderAlone) {
    using namespace std::string_literals;
    // The literals carry the s suffix so that their zero bytes are kept; as plain character arrays
    // they would end at the first one.
    const std::string start = "\xff\xd8"s;
    // The length 0x0006 counts its own two bytes and the four letters, but not the marker, which
    // is what a reader must skip by to find the next marker.
    const std::string app = "\xff\xe0\x00\x06JFIF"s;
    // Precision 8, 200 rows of 300 pixels, one component.
    const std::string frame = "\xff\xc0\x00\x0b\x08\x00\xc8\x01\x2c\x01\x01\x11\x00"s;
    const std::string scan = "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00"s;
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<PixelSize> size;
    };
    // The rejected cases each stop at another point: a length of 0x4000 = 16384 runs past the end,
    // the first eight bytes of the frame break off between the two bytes of the width, and 0x5000
    // gives a width of 20480.
    const std::vector<Case> cases{
        {"a frame after another segment, cut before its pixels", start + app + frame, PixelSize{300, 200}},
        {"markers padded with fill bytes", start + "\xff\xff"s + app + "\xff"s + frame + scan,
         PixelSize{300, 200}},
        {"a scan before any frame", start + app + scan + frame, std::nullopt},
        {"a segment longer than the file", start + "\xff\xe0\x40\x00JFIF"s + frame, std::nullopt},
        {"cut inside the frame", start + app + frame.substr(0, 8), std::nullopt},
        {"cut after a marker", start + "\xff"s, std::nullopt},
        {"wider than any texture", start + "\xff\xc2\x00\x0b\x08\x00\xc8\x50\x00\x01\x01\x11\x00"s,
         std::nullopt},
    };
    for (const auto& [what, bytes, size] : cases) {
        const auto header = readPictureHeader(bytes);
        // An empty header maps to an empty size, so one comparison serves for the files that are
        // read and for those that are turned down.
        EXPECT_EQ(header ? std::optional{header->pixels} : std::nullopt, size) << what;
    }
}

TEST(PictureHeader, AJpegsHeaderGivesTheSizeThatItsPixelsHave) {
    test::TestEngine engine;
    const auto bytes = l_files->read("image/world/space.jpg");
    ASSERT_TRUE(bytes);
    const auto header = readPictureHeader(*bytes);
    const auto bitmap = decodePicture(*bytes);
    ASSERT_TRUE(header && bitmap);
    EXPECT_EQ(header->pixels, (PixelSize{bitmap->width, bitmap->height}));
}

TEST_F(DrawingTest, PixelsThatNoFrameShowsAreDroppedAndReadAgain) {
    // At this size a picture has a texture of its own, while the small one lies on a page. All
    // three are first drawn in red, and the files are changed after that.
    constexpr int kTooLargeToShare = 520;
    addPng("kept.png", 4, [](int, int) { return kRed; });
    addPng("dropped.png", kTooLargeToShare, [](int, int) { return kRed; });
    addPng("lost.png", kTooLargeToShare, [](int, int) { return kRed; });
    show("kept.png", {0, 0, 10, 10});
    Image& dropped = show("dropped.png", {20, 0, 500, 500});
    Image& lost = show("lost.png", {-500, 20, 510, 510});
    EXPECT_EQ(pixel(50, 50), kRed);

    for (const char* path : {"kept.png", "dropped.png"})
        addPng(path, kTooLargeToShare, [](int, int) { return kGreen; });
    addFile("lost.png", "no picture any more");
    // The first round hides the two large pictures for longer than the idle time, and the frame it
    // draws lets their pixels go. The second round shows them again, so that they must be read
    // from the changed files. The small one is in both frames and stays red, though its file is
    // green by now.
    for (const bool visible : {false, true}) {
        clock.advance(Assets::kIdleSeconds + 1);
        dropped.setVisible(visible);
        lost.setVisible(visible);
        EXPECT_EQ(pixel(5, 5), kRed);
    }
    EXPECT_EQ(pixel(50, 50), kGreen);
    // This pixel lies in the area of the lost picture alone: the kept one ends at y = 10 and the
    // dropped one starts at x = 20. Black means that its old red is gone and nothing took its
    // place.
    EXPECT_EQ(pixel(5, 50), kBlack);
    EXPECT_THAT(l_missing->entries(), testing::ElementsAre("image lost.png"));
}

TEST_F(DrawingTest, APageHoldsTheRowsThatItsPicturesNeedKeepsThemAsItGrowsAndGivesBackTheRest) {
    constexpr int kSide = 60;
    constexpr int kMore = 16;
    addPng("first.png", kSide, [](int, int) { return kRed; });
    show("first.png", {0, 0, kSide, kSide});
    EXPECT_EQ(pixel(30, 30), kRed);
    const std::size_t first = l_assets->textureBytes();
    EXPECT_LE(first, std::size_t{1024 * 64 * 4});

    for (int more = 0; more < kMore; ++more) {
        const std::string path = fmt::format("more-{}.png", more);
        addPng(path, kSide, [](int, int) { return kGreen; });
        // Put beneath the first picture, so that the new ones do not cover it where their areas
        // overlap.
        show(path, {40, 40, kSide, kSide}).setZOrder(-1);
    }
    EXPECT_EQ(pixel(30, 30), kRed) << "from the rows that the page held before it grew";
    EXPECT_EQ(pixel(90, 90), kGreen);
    EXPECT_GT(l_assets->textureBytes(), first);
    EXPECT_LE(l_assets->textureBytes(), std::size_t{1024 * 256 * 4});

    // Sixteen pictures with their borders fill a row of the page, and the seventeenth starts the next.
    constexpr int kDeepest = 2 * (kSide + 2);
    // With its border a picture is 62 wide, and 1024 / 62 leaves room for 16 in a row. The 17
    // pictures take two rows of 62, so 124 rows of the page, and the page holds more than that
    // until it settles.
    EXPECT_GT(l_assets->textureBytes(), std::size_t{1024 * kDeepest * 4}) << "grown ahead of its pictures";
    clock.advance(Assets::kSettleSeconds + 1);
    for (int frame = 0; frame < 2; ++frame) {
        // Each round adds a picture out of view, which brings a new frame without putting anything
        // new on the page, as the file is already held. The second round draws from the page after
        // it has given back its rows.
        scene().add<Image>("first.png").setPosition({-100, -100});
        EXPECT_EQ(pixel(30, 30), kRed) << "from the rows that the page kept";
        EXPECT_EQ(pixel(90, 90), kGreen);
    }
    EXPECT_EQ(l_assets->textureBytes(), std::size_t{1024 * kDeepest * 4});
}

TEST_F(DrawingTest, AnImageFollowsItsPictureUntilItIsGivenASize) {
    addPng("small.png", 4, [](int, int) { return kRed; });
    addPng("large.png", 8, [](int, int) { return kRed; });
    Image image("small.png");
    image.setImage("large.png");
    EXPECT_EQ(image.size(), (Size{8, 8}));
    // A size set by hand ends the following: the image keeps 30 by 20 from here on, although the
    // picture set next is 4 by 4.
    image.setSize({30, 20});
    image.setImage("small.png");
    EXPECT_EQ(image.size(), (Size{30, 20}));
}

TEST_F(DrawingTest, TextStaysWholeWhenAZoomFillsTheGlyphPage) {
    l_director->setScreenSize({4000, 4000});
    auto& text = scene().add<Text>("ABCDEFGHKMNOQRSUVWXZ", 80);
    text.setPosition({2000, 2000});
    const std::size_t whole = engine.render().vertices().size();
    // Steps of 3 percent give 24 scales below 2, and with two fonts 48 renders of 20 letters at
    // different sizes, which is what fills the page.
    for (double scale = 1; scale < 2; scale *= 1.03) {
        text.setScale(scale);
        for (const char* font : {"body", "heading"}) {
            text.setFont(font);
            // A letter that found no room would lose its vertices, so the count must stay what it
            // was at the start, also in the render in which the page runs full.
            ASSERT_EQ(engine.render().vertices().size(), whole) << scale;
        }
    }
}

TEST_F(DrawingTest, TextOnAGlyphPageStartedAfreshLooksAsItDidOnTheFullOne) {
    constexpr PixelSize kScreen{200, 100};
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    Renderer& renderer = surface->renderer();
    auto& text = scene().add<Text>("Quillfen 42", 24);
    text.setPosition({100, 50});
    const auto shown = [&] {
        renderer.draw(engine.render(), {0, 0, kScreen.width, kScreen.height});
        return renderer.readPixels(kScreen).bytes;
    };
    const auto before = shown();
    // Large letters over it fill the page, and the frame in which they no longer fit starts a new one, which
    // the renderer then takes with all its glyphs at once.
    const std::size_t firstPage = l_assets->glyphs().textureBytes();
    auto& filler = scene().add<Text>("ABCDEFGHKMNOQRSUVWXZ", 100);
    filler.setPosition({100, 50});
    // Goes through up to 30 sizes and stops as soon as the glyphs take more bytes than one page
    // does. These renders build lists that the surface's renderer does not draw, so it meets the
    // new page for the first time in the last call of shown().
    for (int size = 100; l_assets->glyphs().textureBytes() == firstPage && size < 400; size += 10) {
        filler.setFontSize(size);
        (void)engine.render();
    }
    // Without a second page the comparison at the end would prove nothing, so running out of sizes
    // counts as a failure.
    ASSERT_GT(l_assets->glyphs().textureBytes(), firstPage);
    filler.remove();
    frames();
    EXPECT_EQ(shown(), before);
}

TEST_F(DrawingTest, TextPoppingInIsRasterisedOnceAtTheSizeItComesToRestAt) {
    l_director->setScreenSize({400, 400});
    auto& panel = scene().add<Node>();
    panel.setPosition({200, 200});
    panel.add<Text>("Quillfen", 24);
    panel.setScale(0.2);
    panel.setTextRestScale(1);
    // The texture coordinates tell which glyphs of the page are used. They stay the same while the
    // letters grow on screen and change as soon as the text is rasterised at another size.
    const auto texels = [this] {
        std::vector<std::pair<float, float>> all;
        for (const DrawList::Vertex& vertex : engine.render().vertices())
            all.emplace_back(vertex.u, vertex.v);
        return all;
    };
    const auto first = texels();
    ASSERT_FALSE(first.empty());
    // The last of these goes past the scale of rest, as a panel that overshoots does, and has to
    // keep the same glyphs too.
    for (const double scale : {0.45, 0.7, 0.95, 1.1}) {
        panel.setScale(scale);
        EXPECT_EQ(texels(), first) << "the same glyphs at " << scale;
    }
    panel.setTextRestScale(0);
    panel.setScale(0.45);
    EXPECT_NE(texels(), first) << "rasterised at the size it is drawn at, once it rests there";
}

TEST(ListDrawing, TakesFewDrawCallsAndAQuietFrameAllocatesNothing) {
    test::TestEngine test;
    ListView& list = test::addSampleList(test.scene(), 200);
    EXPECT_LE(test.engine.render().batches().size(), 10U);
    EXPECT_THAT(l_missing->entries(), testing::IsEmpty());

    // Lets the list come to rest first, so that the frames counted later owe their work to the
    // fade alone.
    test.frames(3);
    EXPECT_FALSE(l_director->needsRender());

    list.run(act::fadeTo(10, 100));
    // One frame with the fade running comes before the counter is made, so that what starting it
    // allocates is not counted. The counter must stay below this line.
    test.frames();
    const test::AllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame) {
        test.frames();
        test.engine.render();
    }
    EXPECT_EQ(allocations.count(), 0U);
}

/// Large enough for opaque pictures to be drawn unblended.
struct HiddenDrawing : DrawingTest {
    static constexpr PixelSize kScreen{320, 320};

    HiddenDrawing() : DrawingTest({kScreen.width, kScreen.height}) {}

    /// Varied, so that a pixel drawn from elsewhere or mixed otherwise shows.
    static Color patterned(int x, int y, std::uint8_t alpha) {
        // Keeps the low eight bits of the pattern and scales them by the alpha, so that no channel
        // exceeds it: at 1, 1 with alpha 200, red is 48 * 200 / 255 = 37.
        const auto channel = [alpha](int value) {
            return static_cast<std::uint8_t>((value & 0xff) * alpha / 255);
        };
        return {channel(x * 37 + y * 11), channel(x * 5 + y * 53), channel(x * y + 90), alpha};
    }
};

TEST_F(HiddenDrawing, WhatOpaquePicturesHideIsNotFilledAndTheFrameIsTheSame) {
    addPng("under.png", 32, [](int x, int y) { return patterned(x, y, 200); });
    addPng("sky.png", 32, [](int x, int y) { return patterned(x, y, 255); });
    // Translucent at the top, opaque below.
    addPng("bar.png", 32, [](int x, int y) { return patterned(x, y, y < 8 ? 100 : 255); });
    // Translucent all round its rim, opaque in the middle.
    addPng(
        "panel.png", 32,
        [](int x, int y) { return patterned(x, y, x < 6 || y < 6 || x > 25 || y > 25 ? 120 : 255); },
        pngChunk("tEXtslice\0"s + "8 8 8 8"));
    // Each opaque picture large enough is drawn unblended, in a draw call of its own, which parts the
    // draw calls of what lies under the bar and the panel from theirs.
    show("under.png", {0, 0, 320, 320});
    show("sky.png", {0, 200, 320, 120});
    show("under.png", {30, 40, 100, 60});
    show("sky.png", {180, 0, 140, 120});
    show("bar.png", {10.3, 20.7, 300, 120});
    show("under.png", {150, 150, 60, 60});
    show("panel.png", {40.5, 100.25, 240, 180});
    show("under.png", {100, 100, 50, 50});
    show("under.png", {0, 0, 320, 320}).setAdditive(true);
    (void)engine.render();

    DrawList whole;
    whole.reset(Rect::of(scene().size()));
    scene().render(whole, {});
    whole.regroup();
    // The copy is made after regrouping, so both lists hold the same batches in the same order and
    // differ just in what findHidden() marks. Any difference in pixels or fill then comes from the
    // hiding.
    DrawList hidden = whole;
    hidden.findHidden();

    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    Renderer& renderer = surface->renderer();
    const PixelRect viewport{0, 0, kScreen.width, kScreen.height};
    renderer.draw(whole, viewport);
    const Bitmap expected = renderer.readPixels(kScreen);
    const double allFilled = renderer.lastCost().pixelsFilled;
    renderer.draw(hidden, viewport);
    EXPECT_EQ(renderer.readPixels(kScreen).bytes, expected.bytes);
    const FrameCost cost = renderer.lastCost();
    // The fill worked out from the list without drawing must agree with what the renderer counted
    // for the same list.
    EXPECT_EQ(fillOf(hidden, kScreen).pixelsFilled, cost.pixelsFilled);
    // The upper sky hides the top of what lies under it, and the bar's opaque rows the picture under them.
    EXPECT_LT(cost.pixelsFilled, allFilled - 320 * 120 - 100 * 60);

    // Regions drawn again over another frame, as the damage path draws them.
    renderer.draw(DrawList{}, viewport);
    const std::array regions{PixelRect{0, 0, 320, 320}};
    renderer.redraw(hidden, viewport, regions);
    EXPECT_EQ(renderer.readPixels(kScreen).bytes, expected.bytes);
    // The three parts fill the view without gap or overlap: 32000 + 33000 + 37400 = 102400 = 320 *
    // 320. Their seams cut through several of the pictures.
    const std::array parts{PixelRect{0, 0, 100, 320}, PixelRect{100, 0, 220, 150},
                           PixelRect{100, 150, 220, 170}};
    // Clears away the frame drawn before, which would otherwise make the comparison hold even if a
    // region were not drawn at all.
    renderer.draw(DrawList{}, viewport);
    renderer.redraw(hidden, viewport, parts);
    EXPECT_EQ(renderer.readPixels(kScreen).bytes, expected.bytes);
}

/// A ground as a player drags it: an opaque picture with large translucent ones over it, one of them
/// playing, and a picture over the ground that is not part of it. Two of them, one drawn through its canvas
/// as it moves.
struct DraggedGround : HiddenDrawing {
    // The root is held by value and owns what the two pointers refer to. Neither root is added to
    // the scene, so engine.render() does not draw them; frame() does.
    struct Ground {
        Node root;
        Node* ground = nullptr;
        Image* playing = nullptr;
    };

    DraggedGround() {
        addPng("soil.png", 32, [](int x, int y) { return patterned(x, y, 255); });
        addPng("rock.png", 32, [](int x, int y) { return patterned(x + 3, y, x < 8 || y < 8 ? 90 : 200); });
        // Both trees get the same children in the same order, so that any difference in their
        // pixels comes from the caching switched on for one of them below.
        for (Ground* each : {&cached, &direct}) {
            each->root.setSize(Size{kScreen.width * 1.0, kScreen.height * 1.0});
            each->ground = &each->root.add<Node>();
            for (const Rect& area : {Rect{0, 0, 600, 600}, Rect{0, 0, 400, 400}, Rect{40, 60, 300, 270},
                                     Rect{200, 150, 330, 300}})
                place(each->ground->add<Image>(area.width > 500 ? "soil.png" : "rock.png"), area);
            each->playing = &place(each->ground->add<Image>("rock.png"), {120, 220, 40, 40});
            place(each->root.add<Image>("rock.png"), {10, 10, 100, 50});
        }
        cached.ground->setCachedWhileMoving(true);
    }

    static Image& place(Image& image, const Rect& area) {
        image.setFixedSize(area.size());
        image.setPosition(area.center());
        return image;
    }

    /// Moves both grounds and what plays on them, and draws each: the cached one's pixels and fill, and then
    /// the other's.
    std::pair<FrameCost, FrameCost> frame(Renderer& renderer, Vec2 step, int shown) {
        // Steps the engine once for each frame drawn. Frames that are stepped but not drawn are
        // how a later test makes the ground count as being at rest.
        engine.step();
        for (Ground* each : {&cached, &direct}) {
            each->ground->setPosition(each->ground->position() + step);
            // The playing picture runs through five places, from x = 140 to 168, and starts again.
            // A caller that passes the same `shown` each time holds it still.
            each->playing->setPosition({140.0 + shown % 5 * 7, 240});
        }
        const auto draw = [&](Ground& each) {
            // Each ground keeps a list of its own from frame to frame, the cached one the first,
            // which tests look into for its canvases.
            DrawList& list = lists[&each == &cached ? 0 : 1];
            list.reset(Rect::of(each.root.size()));
            each.root.render(list, {});
            list.regroup();
            list.findHidden();
            renderer.draw(list, {0, 0, kScreen.width, kScreen.height});
            return renderer.lastCost();
        };
        const FrameCost through = draw(cached);
        // Both grounds are drawn to the same surface, so the pixels and the cost of the first must
        // be taken before the second is drawn.
        throughPixels = renderer.readPixels(kScreen);
        const FrameCost drawn = draw(direct);
        directPixels = renderer.readPixels(kScreen);
        return {through, drawn};
    }

    /// Drags both grounds by `step` a frame while the pictures move within them to `at(frame)`, each frame
    /// through the canvas as drawn directly: what each frame through the canvas filled, as far as they
    /// agreed.
    std::vector<double> dragged(const std::vector<Image*>& moving, int frames, Vec2 step,
                                const std::function<Vec2(int)>& at) {
        (void)engine.render();
        const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
        std::vector<double> filled;
        if (!surface) {
            ADD_FAILURE() << "no surface";
            return filled;
        }
        for (int shown = 0; shown < frames; ++shown) {
            for (Image* each : moving)
                each->setPosition(at(shown));
            // A constant 0 keeps the fixture's own playing picture still, so that changes in the
            // fill come from the pictures in `moving`.
            const FrameCost through = frame(surface->renderer(), step, 0).first;
            if (throughPixels.bytes != directPixels.bytes) {
                ADD_FAILURE() << "frame " << shown << " differs from the ground drawn directly";
                // On a mismatch the list ends early. Callers check its size before they index into
                // it, as their ranges assume that all the frames are there.
                return filled;
            }
            filled.push_back(through.pixelsFilled);
        }
        return filled;
    }

    Ground cached;
    Ground direct;
    std::array<DrawList, 2> lists;
    Bitmap throughPixels;
    Bitmap directPixels;
};

TEST_F(DraggedGround, MovedByWholePixelsItLooksAsDrawnDirectlyAndOnlyWhatPlaysIsDrawnAgain) {
    (void)engine.render();
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    Renderer& renderer = surface->renderer();
    double throughFilled = 0;
    double directFilled = 0;
    for (int shown = 0; shown < 12; ++shown) {
        const auto [through, drawn] = frame(renderer, {-3, -2}, shown);
        ASSERT_EQ(throughPixels.bytes, directPixels.bytes) << "frame " << shown;
        // The first four frames are left out of both sums, as they include the placing of the
        // canvas and its first drawing in full.
        if (shown >= 4) {
            throughFilled += through.pixelsFilled;
            directFilled += drawn.pixelsFilled;
        }
    }
    // Its canvas is shown in one go, and what plays is drawn into it again, not the whole ground.
    EXPECT_LT(throughFilled, directFilled * 0.75);

    // Moved by more than its margin, the canvas is placed again; at rest, the ground is drawn directly.
    for (int shown = 0; shown < 3; ++shown) {
        frame(renderer, {-70, -45}, shown);
        ASSERT_EQ(throughPixels.bytes, directPixels.bytes) << "frame " << shown;
    }
    frame(renderer, {}, 0);
    EXPECT_EQ(throughPixels.bytes, directPixels.bytes);
}

TEST_F(DraggedGround, DraggedUntilItsEdgesShowItKeepsOneCanvasThatLooksAsDrawnDirectly) {
    // The ground's left and bottom edges lie within the canvas's margin at first; as it goes left and down,
    // each placing finds more of the ground beyond the view, up to the margin.
    (void)engine.render();
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    std::vector<PixelSize> sizes;
    for (int shown = 0; shown < 60; ++shown) {
        frame(surface->renderer(), {-3, -2}, shown);
        ASSERT_EQ(throughPixels.bytes, directPixels.bytes) << "frame " << shown;
        // Notes a size when it differs from the last one noted, so a single entry means that the
        // canvas kept one size throughout. Frames drawn without a canvas add nothing.
        for (const CanvasTexture* canvas : lists[0].canvases()) {
            if (sizes.empty() || sizes.back() != canvas->size()) sizes.push_back(canvas->size());
        }
    }
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.size(), 1U) << "the canvas was made again at " << sizes.size() - 1 << " placings";
}

TEST_F(DraggedGround, WhatPlaysBeyondTheViewIsDrawnIntoTheCanvasOnlyAsTheViewComesToIt) {
    // In the canvas's margin to the right, until the ground has moved some 50 pixels to the left.
    std::vector<Image*> beyond;
    for (Ground* each : {&cached, &direct})
        beyond.push_back(&place(each->ground->add<Image>("rock.png"), {370, 150, 30, 30}));
    const std::vector<double> filled = dragged(beyond, 26, {-3, -2}, [](int shown) {
        return Vec2{385.0 + shown % 3 * 4, 165};
    });
    ASSERT_EQ(filled.size(), 26U);
    // While it plays beyond the view, and before the view reaches the margin, the canvas draws nothing
    // again; once in view, it does.
    const auto [least, most] = std::minmax_element(filled.begin() + 4, filled.begin() + 13);
    // The frames compared are 4 to 12. By the last of them the ground has moved 13 * 3 = 39
    // pixels, which puts the picture's left edge at 331 at the least, still beyond the view's 320.
    EXPECT_EQ(*least, *most);
    // Frames 15 to 22 reach well past the point where it comes into view: at frame 18 the ground
    // has moved 57 pixels and the edge is at 313. Frames 13 and 14 lie between the two ranges and
    // are not judged.
    EXPECT_GT(*std::min_element(filled.begin() + 15, filled.begin() + 23), *most);
}

/// A picture that plays on its own, as an animation's bones do.
class PlayingImage : public Image {
public:
    using Image::Image;

    // The two calls must stay paired round the drawing: what is added to the list between them
    // counts as playing, and without the second so would whatever is drawn after this picture.
    void draw(DrawList& list, const DrawState& state) override {
        list.pushPlaying();
        Image::draw(list, state);
        list.popPlaying();
    }
};

TEST_F(DraggedGround, WhatPlaysIsDrawnOverItsCanvasWithWhatLiesOverItAndTheCanvasIsNotDrawnAgain) {
    std::vector<Image*> spinning;
    for (Ground* each : {&cached, &direct}) {
        spinning.push_back(&place(each->ground->add<PlayingImage>("rock.png"), {60, 200, 30, 30}));
        // Over what plays, translucent.
        place(each->ground->add<Image>("rock.png"), {80, 215, 40, 40});
    }
    const std::vector<double> filled = dragged(spinning, 12, {-1, 0}, [](int shown) {
        return Vec2{75.0 + shown % 4 * 3, 215};
    });
    ASSERT_EQ(filled.size(), 12U);
    // Once the canvas is drawn, each frame shows it and draws what plays over it, and nothing into it.
    const auto least = std::ranges::min(filled);
    // All nine frames after the first three fill exactly the least amount, although the picture
    // moves in each. Drawing anything into the canvas in one of them would raise its fill.
    EXPECT_EQ(std::ranges::count(filled.begin() + 3, filled.end(), least), 9);
}

TEST_F(DraggedGround, MovedByPartsOfAPixelItIsShownOnTheNearestOneAndAtRestOrScaledAsDrawnDirectly) {
    (void)engine.render();
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kScreen);
    ASSERT_TRUE(surface);
    Renderer& renderer = surface->renderer();
    for (int shown = 0; shown < 6; ++shown)
        frame(renderer, {-2.5, 1.25}, shown);
    // Six moves add up to -15 and 7.5, which leaves the ground half a pixel off the grid. After
    // four or eight moves it would lie on whole pixels, and the two could well look the same.
    EXPECT_NE(throughPixels.bytes, directPixels.bytes);
    frame(renderer, {}, 0);
    EXPECT_EQ(throughPixels.bytes, directPixels.bytes);

    // Shown on the nearest whole pixel, it has the frame after it drawn, which shows it as at rest.
    for (int shown = 0; shown < 3; ++shown)
        frame(renderer, {-2.5, 1.25}, shown);
    (void)engine.render();
    frame(renderer, {-2.5, 1.25}, 0);
    // With three more moves and this one it has made ten, so -25 and 12.5, again half a pixel off.
    EXPECT_NE(throughPixels.bytes, directPixels.bytes);
    // The render just before this frame left nothing pending, so the request seen here comes from
    // drawing the canvas off its true place. After the frame at rest below there is none.
    EXPECT_TRUE(l_director->needsRender());
    (void)engine.render();
    frame(renderer, {}, 0);
    EXPECT_EQ(throughPixels.bytes, directPixels.bytes);
    EXPECT_FALSE(l_director->needsRender());

    // Drawn now and then, as pictures are taken, with frames undrawn in between, it is somewhere else at
    // each and yet at rest.
    for (int shot = 0; shot < 4; ++shot) {
        // With the step that frame() takes, four engine steps lie between one drawing and the
        // next, so the ground is drawn at its exact place in spite of having moved.
        for (int undrawn = 0; undrawn < 3; ++undrawn)
            engine.step();
        frame(renderer, {-2.5, 1.25}, shot);
        ASSERT_EQ(throughPixels.bytes, directPixels.bytes) << "picture " << shot;
    }

    // A zoom places the canvas again, at the new scale.
    for (Ground* each : {&cached, &direct})
        each->ground->setScale(0.9);
    // Equal from the first frame at the new scale on: a canvas still holding the old scale would
    // differ at once.
    for (int shown = 0; shown < 4; ++shown) {
        frame(renderer, {-3, 0}, shown);
        ASSERT_EQ(throughPixels.bytes, directPixels.bytes) << "frame " << shown;
    }
}

}  // namespace
}  // namespace qf
