/*
 * Runs short drive scripts through a Player and checks the last line of output, which holds either
 * the result or the reason for stopping. Most tests go through `play`, which builds a new Player
 * over a ListStage for each script, so no tap or exit carries over to the next one. The stage
 * supplies what scripts can stumble on: rows out of view, a hidden text, a cover that blocks taps,
 * a missing image and an exit request. The last test uses a Player without that stage and runs two
 * scripts on it in turn.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace qf::drive {
namespace {

using testing::HasSubstr;

/// A list of 30 rows. Using one says so in `status`, and covers the screen for a second; the last, for good.
/// The twelfth asks the game to exit.
class ListStage final : public Stage {
public:
    ListStage() {
        auto& list = named(test_.scene().add<ListView>(), "list");
        list.setSize({640, 800});
        // Counting from 1 keeps the number in step with the script's own index: `Row[2]` is the
        // row that reports `Used 2`.
        for (int number = 1; number <= kRows; ++number)
            addRow(list, number);
        named(test_.scene().add<Text>("Ready"), "status").setPosition({320, 900});
        // Present but invisible, so `tap hidden` and `see Secret` have something to refuse other
        // than a missing node.
        named(test_.scene().add<Text>("Secret"), "hidden").setVisible(false);
    }

    Engine& engine() override { return test_.engine; }
    [[nodiscard]] bool exitAsked() const override { return test_.device.exitRequested(); }
    void advance(double seconds) override {
        // The clock moves first, so the one step that follows sees the whole time as passed.
        test_.clock.advance(seconds);
        test_.engine.step();
    }

private:
    static constexpr int kRows = 30;

    template <class Kind>
    static Kind& named(Kind& node, std::string name) {
        node.setName(std::move(name));
        return node;
    }

    void addRow(ListView& list, int number) {
        auto& row = named(list.add<Panel>(Size{640, 100}), "Row");
        row.add<Text>(fmt::format("Item {}", number)).setPosition({100, 50});
        auto& button = named(row.add<Button>("", "Use"), "use");
        button.setSize({120, 60});
        button.setPosition({560, 50});
        // Acts on the release alone; a tap that is begun but not ended leaves the status as it
        // was.
        button.setTouchListener({&button, [this, number](const Touch& touch) {
                                     if (touch.phase == TouchPhase::Ended) use(number);
                                 }});
    }

    void use(int number) {
        Scene& scene = test_.scene();
        scene.find<Text>("status")->setText(fmt::format("Used {}", number));
        auto& cover = named(scene.add<Panel>(scene.size()), "busy");
        cover.setTouchable(true);
        // Rows 1 to 29 free the screen after a second. Row 30 fails `number < kRows`, so its cover
        // stays and a later tap can never get through.
        if (number < kRows) cover.after(1, [&cover] { cover.remove(); });
        if (number == 5) cover.add<Image>("lost.png");
        if (number == 12) l_device->exit();
    }

    test::TestEngine test_;
};

/// The last line of output. Included files are sought in `folder`.
std::string play(const std::string& script, bool expectSuccess, const std::filesystem::path& folder = {}) {
    Player player({.strict = true}, [](const Options&) { return std::make_unique<ListStage>(); });
    std::istringstream input(script);
    std::ostringstream output;
    EXPECT_EQ(runScript(player, input, output, folder), expectSuccess) << output.str();
    const std::string lines = output.str();
    // The search starts before the closing newline. In "a\nb\n" it starts at index 2, finds the
    // newline at 1 and returns "b\n". With a single line nothing is found, and `npos + 1` wraps to
    // 0, which returns the whole text.
    return lines.substr(lines.rfind('\n', lines.size() - 2) + 1);
}

TEST(DriveScript, FindsWidgetsAndWaitsUntilTheyCanBeTapped) {
    const std::string last = play(R"(
        # The second tap has to wait for the cover to go.
        tap list/Row[2]/use
        expect status Used 2
        tap Row["Item 7"]/"Use"
        see sed 7
        gone busy
        expect Row[-1] "Item 30 *"
        reveal Row[20]
        tap Row[20]/use
        wait 7200
        expect status Used 20
        stats)",
                                  true);
    EXPECT_THAT(last, HasSubstr(R"({"ok":true,"line":13,"drawCalls":1,)"));
}

TEST(DriveScript, EncodesAndDecodesMessages) {
    // The leading 0009 is the length of the whole frame, itself included: nine bytes, ending with
    // the text and its own length 0003.
    EXPECT_THAT(play(R"(encode CG_SAVE_GUIDES {"guideInfo": "1 2"})", true),
                HasSubstr(R"("hex":"000927f50003312032")"));
    EXPECT_THAT(play("decode 000c 27e6 ffffffffffffffff", true),
                HasSubstr(R"("name":"GC_UPDATE_ROLEINFO_STONE","fields":{"stone":18446744073709551615})"));
}

TEST(DriveScript, StopsAtTheFirstFailureAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap nothing\ntap use", R"("line":1,"command":"tap nothing","error":"nothing is not there")"},
        {"tap hidden", "hidden is hidden"},
        {"tap Row[20]/use", "list/Row/use is out of view"},
        {"reveal Row[30]\ntap Row[30]/use\ntap Row[29]/use", "is covered by busy"},
        {"expect status Read", "status shows 'Ready'"},
        {"see Secret", R"("texts":["Item 1","Use",)"},
        {"see Item 30", "no text holds"},
        {"gone status", "status is still shown"},
        {"tap Row[5]/use", "missing image lost.png"},
        {"type hello", "nothing takes typing"},
        {"wait soon", "'soon' is not the number"},
        {"back twice", "'twice' is left over"},
        {"back\nsize 640x1400", "before anything else"},
        {"encode CG_DANCE", "no message is named CG_DANCE"},
        {R"(encode CG_SAVE_GUIDES {"guideinfo": "1 2"})",
         "CG_SAVE_GUIDES: guideinfo is no field; the fields are guideInfo"},
        {R"(encode CG_SAVE_GUIDES {"guideInfo": 12})",
         "CG_SAVE_GUIDES: guideInfo must be a text; the fields are guideInfo"},
        {"decode 0004", "a whole frame"},
        {"dance", "no command 'dance'"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(play(script, false), HasSubstr(reason));
}

TEST(DriveScript, OnceTheGameAsksToExitItIsSaidAndNothingButARestartGoesOn) {
    EXPECT_THAT(play("reveal Row[12]\ntap Row[12]/use", true), HasSubstr(R"("line":2,"exited":true)"));
    // The status does read `Used 12` by then, so even a check that would hold is refused once the
    // game has closed.
    for (const std::string_view next : {"expect status Used 12", "wait 1", "tap Row[11]/use"}) {
        EXPECT_THAT(play(fmt::format("reveal Row[12]\ntap Row[12]/use\n{}", next), false),
                    HasSubstr("the game has closed, as it asked to"));
    }
}

TEST(DriveScript, IncludesRunTheirLinesInPlaceAndSayWhereTheyFailed) {
    const std::filesystem::path folder = testing::TempDir() + "drive-includes";
    std::filesystem::create_directories(folder / "steps");
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // script reads it. `check.steps` is named without its folder, because an include is looked up
    // beside the file that names it.
    std::ofstream{folder / "steps/use.steps"} << "tap Row[2]/use\ninclude check.steps\n";
    std::ofstream{folder / "steps/check.steps"}
        << "# nested, and found beside its includer\nexpect status Used 2\n";
    std::ofstream{folder / "steps/broken.steps"} << "tap nothing\n";
    std::ofstream{folder / "steps/loop.steps"} << "include loop.steps\n";

    EXPECT_THAT(play("include steps/use.steps\nexpect status Used 2", true, folder),
                HasSubstr(R"("line":2)"));
    EXPECT_THAT(play("include steps/broken.steps", false, folder), HasSubstr(R"("in":"broken.steps")"));
    EXPECT_THAT(play("include steps/absent.steps", false, folder), HasSubstr("cannot read"));
    EXPECT_THAT(play("include steps/loop.steps", false, folder), HasSubstr("nest too deep"));
}

TEST(DriveScript, AJourneyFailsOnARequestWithoutAHandlerEvenAfterItsLastLine) {
    Player player{{.strict = true}};
    std::istringstream start{"start taught"};
    std::ostringstream output;
    ASSERT_TRUE(runScript(player, start, output)) << output.str();

    // Sent between the two runs, so no script line is there to take the blame; the second run has
    // empty input and must still fail.
    l_msgSender->sendMessage(Request<>{30000_bus});
    std::istringstream nothingMore;
    EXPECT_FALSE(runScript(player, nothingMore, output));
    EXPECT_THAT(output.str(), HasSubstr("the sandbox has no handler for 30000"));
}

}  // namespace
}  // namespace qf::drive
