/*
 * Checks rich text from markup to screen. The first tests call the parser alone and compare its
 * runs, written out as strings; the RichText tests lay labels out in a scene and read the size,
 * position and opacity of their pieces. Widths are measured from sample labels instead of being
 * written as numbers, so the layout cases do not depend on the exact width of a letter.
 */
#include <random>

#include "platform/core/Utf8.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"
#include "script/component/richLabel/RichLabel.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using testing::ElementsAre;

/// Each run as text|font|size|colour|image|scale, with ";" after it.
std::string describe(std::string_view markup) {
    std::string described;
    for (const RichRun& run :
         parseRichText(markup, {.fontName = "F", .fontSize = 20, .fontColor = Color::rgb(0x010203)})) {
        const auto [r, g, b, a] = run.fontColor;
        described += fmt::format("{}|{}|{}|{:02x}{:02x}{:02x}|{}|{};", run.text, run.fontName, run.fontSize,
                                 r, g, b, run.image, run.scale);
    }
    return described;
}

TEST(RichMarkup, ReadsRunsAndIgnoresWhatIsOutsideThem) {
    // Bad values fall back to the defaults one by one. In azz0c the pair "az" gives 0a, "z0"
    // leaves the default green 02 and "c" gives 0c. A size of 99999 is held to 200, a word without
    // "=" is skipped, and a tag left open runs to the end. Tags inside an open tag are plain text,
    // as [b=2] shows.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain [/x] 5% (a-b.)", "plain [/x] 5% (a-b.)|F|20|010203||1;"},
        {"level [5]", ""},
        {"[fontColor=1EEDFF]a[5][/fontColor][fontColor=000000]b[/fontColor]lost",
         "a[5]|F|20|1eedff||1;b|F|20|000000||1;"},
        {"[fontSize=30 fontColor=#ff0000=x fontName=G]a[/fontSize]", "a|G|30|ff0000||1;"},
        {"[fontColor=azz0c fontSize=1.2.3 fontName=. other=1]a[/fontColor]", "a|F|20|0a020c||1;"},
        {"[image=a.png scale=0.5][/image]", "|F|20|010203|a.png|0.5;"},
        {"[fontSize=99999  bold ]open", "open|F|200|010203||1;"},
        {"[a=1]x[b=2]y[/b][/a]", "x[b=2]y[/b]|F|20|010203||1;"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(describe(markup), expected) << markup;

    // Bytes that are not valid UTF-8 are kept: a stray one becomes a piece of its own, and the
    // cut-off start of a longer character stays together as one piece.
    EXPECT_THAT(splitCharacters("aé星\x80\xff\xf0\x9f"),
                ElementsAre("a", "é", "星", "\x80", "\xff", "\xf0\x9f"));
}

TEST(RichMarkup, TellsWhetherItShowsAnything) {
    // Spaces, line breaks and the break marker # count as nothing, even inside a coloured run,
    // while an image counts without any text.
    const std::pair<std::string_view, bool> cases[] = {
        {"", false},
        {"[fontColor=ff0000][/fontColor]", false},
        {"[fontColor=ff0000] # \n\t[/fontColor][fontSize=30][/fontSize]", false},
        {"[fontColor=ff0000]", false},
        {"[fontColor=ff0000]Hello", true},
        {"[image=a.png][/image]", true},
        {"plain words", true},
        {"  #  ", false},
    };
    for (const auto& [markup, shows] : cases)
        EXPECT_EQ(showsAnything(markup), shows) << markup;
}

TEST(RichMarkup, NoJumbleYieldsMoreTextThanItHolds) {
    const std::array<std::string_view, 12> bits{"[",         "]",        "[/", "=", " ",    "image",
                                                "fontColor", "fontSize", "1",  ".", "\xe6", "[a=]"};
    // The fixed seed makes each run try the same 5000 strings, so a failure can be repeated.
    std::mt19937 random{1};
    for (int round = 0; round < 5000; ++round) {
        std::string markup;
        for (auto count = random() % 24; count > 0; --count)
            markup += bits[random() % bits.size()];
        // Text may be dropped but not doubled. A parser that gave out a nested part twice, once as
        // text and once as a run, would exceed the length of the markup.
        std::size_t length = 0;
        for (const RichRun& run : parseRichText(markup, {}))
            length += run.text.size();
        ASSERT_LE(length, markup.size()) << markup;
    }
}

struct RichText : testing::Test, test::TestEngine {
    // The height of one laid-out line at the label's default settings.
    static constexpr double kLine = 26;

    // Adds one more label to the scene at each call; earlier ones stay, so their references remain
    // usable. A width of 0 means no wrapping.
    RichLabel& label(std::string text, double width = 0) {
        return scene().add<RichLabel>(RichLabel::Params{.dimensions = {width, 0}, .text = std::move(text)});
    }
};

TEST_F(RichText, BreaksAtTheMarkerAndAtTheWidth) {
    const double letter = label("m").getLabelSize().width;
    EXPECT_EQ(label("").getLabelSize(), Size{});
    EXPECT_GT(label("m m").getLabelSize().width, 2 * letter);

    // Text, width limit in letters, then the expected columns and rows. Five letters at a limit of
    // 2.5 make rows of 2, 2 and 1. A leading # leaves an empty first row. At a limit of 0.5 the
    // two letters still take two rows, though the measured width is 0.
    const std::tuple<std::string, double, double, double> cases[] = {
        {"mmmmm", 0, 5, 1}, {"mmmmm", 2.5, 2, 3}, {"mm#m", 0, 2, 2}, {"#mm", 0, 2, 2}, {"mm", 0.5, 0, 2}};
    for (const auto& [text, limit, columns, rows] : cases) {
        const RichLabel& laidOut = label(text, limit * letter);
        EXPECT_NEAR(laidOut.getLabelSize().width, columns * letter, 1e-9) << text;
        EXPECT_NEAR(laidOut.getLabelSize().height, rows * kLine, 1e-9) << text;
        // Rows hang down from the label's origin, so the last of 3 rows has its centre at (0.5 -
        // 3) * 26 = -65.
        EXPECT_NEAR(laidOut.pieces().back()->position().y, (0.5 - rows) * kLine, 1e-9) << text;
    }
}

TEST_F(RichText, KeepsWordsWholeAndBreaksChineseAnywhere) {
    // Lays the text out just wide enough for the sample, with 1 to spare against rounding, and
    // joins the pieces back together with "|" at each new line.
    const auto lines = [this](const std::string& text, const std::string& widest) {
        std::string joined;
        double y = -kLine / 2;
        for (const auto& piece : label(text, label(widest).getLabelSize().width + 1).pieces()) {
            // The exchange stores this piece's height and returns the one before it; a drop of
            // more than 1 means a new line. The start value is the centre of the first row, so no
            // bar precedes the text.
            if (std::exchange(y, piece->position().y) > piece->position().y + 1) joined += '|';
            joined += dynamic_cast<const Text&>(*piece).text();
        }
        return joined;
    };
    EXPECT_EQ(lines("mm mém, mm", "mm mm"), "mm |mém, |mm");
    EXPECT_EQ(lines("mmm mmm", "mmm"), "mmm |mmm");
    // A word stays whole across two runs: the "m" of the first moves down with the coloured "mm".
    EXPECT_EQ(lines("[fontSize=20]mm m[/fontSize][fontColor=ff0000]mm[/fontColor]", "mm mm"), "mm |mmm");
    // Five letters are wider than the whole line, so here the word is split and first fills the
    // space left after "m ".
    EXPECT_EQ(lines("m mmmmm", "m mm"), "m mm|mmm");
    EXPECT_EQ(lines("舰队已经准备", "舰队已经"), "舰队已经|准备");
}

TEST_F(RichText, ShowsOnlyImagesFromTheContentFolders) {
    const std::string inside = "image/ui/thumb.png";
    EXPECT_EQ(label("[image=" + inside + " scale=0.5][/image]").getLabelSize(), (Size{28, 28}));
    // A path that climbs out of the folder, the absolute path of an existing image and a name with
    // no file behind it all give a label without pieces.
    for (const std::string& path :
         {"../res/" + inside, (programFolder() / "res" / inside).string(), inside + "x"}) {
        EXPECT_TRUE(label("[image=" + path + "][/image]").pieces().empty()) << path;
    }
}

TEST_F(RichText, TypesPieceByPieceAndCanBeCutShort) {
    RichLabel& typed = label("0123456789");
    // Ten pieces at a pace of 10 take a second to start. After 0.5 s the second is opaque, the
    // fifth is fading in and the sixth is untouched. The label stops counting as running at 1 s,
    // and the last piece gets 0.2 s more to become opaque.
    typed.playFadeInAnim(10);
    wait(0.5);
    EXPECT_EQ(typed.pieces()[1]->opacity(), 255);
    EXPECT_GT(typed.pieces()[4]->opacity(), 0);
    EXPECT_EQ(typed.pieces()[5]->opacity(), 0);
    EXPECT_TRUE(typed.isRunningAmim());
    wait(0.5);
    EXPECT_FALSE(typed.isRunningAmim());
    wait(0.2);
    EXPECT_EQ(typed.pieces()[9]->opacity(), 255);

    typed.playFadeInAnim();
    frames(2);
    typed.playEnded();
    frames();
    EXPECT_FALSE(typed.isRunningAmim());
    for (const auto& piece : typed.pieces())
        EXPECT_EQ(piece->opacity(), 255);

    // Replacing the text in the middle of the typing discards the old pieces, so the rest of the
    // animation must not reach for them.
    typed.playFadeInAnim();
    typed.setLabelString("a");
    wait(1);
    EXPECT_EQ(typed.pieces().size(), 1u);
}

TEST_F(RichText, Gallery) {
    scene().add<Panel>(l_director->screenSize(), Color::rgb(0x0f1a2e));
    // The literals join into one markup string, and each # in it starts a new line.
    label(
        "[fontSize=36 fontName=heading fontColor=38D0FF]Fleet notice#[/fontSize]"
        "[fontSize=26]Welcome back, Commander. You have won #[/fontSize]"
        "[image=image/icon/zhuanshi.png scale=0.5][/image][fontColor=FFC247 fontSize=26] 1,280 "
        "gold[/fontColor]"
        "[fontSize=26] in the outer "
        "belt.#欢迎回来，指挥官。舰队已经准备就绪，随时可以启航前往外环星带。[/fontSize]",
        580)
        .setPosition({30, 920});
    shot(test::galleryFile("rich-text.png"));
}

}  // namespace
}  // namespace qf
