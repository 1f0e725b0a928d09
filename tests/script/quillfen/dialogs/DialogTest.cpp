/*
 * Puts questions to the player through AlertPanel and AlertInputPanel and checks who hears which
 * answer, and in what order. DialogTest collects bare answers from one dialog at a time, while
 * QuestionLine writes question and answer into one string, so that a single comparison shows both
 * the order and the pairing. The fixture is itself the Owner of its callbacks and so can play the
 * caller that goes away. The helpers settle after asking, because the next tap needs the dialog to
 * be up.
 */
#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/scene/Director.h"
#include "script/framework/BaseScene.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/logic/AlertPanelLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// As an Owner the fixture can be named in `callback`, which ties the answer to its life:
// dropPendingWork() cuts the tie while the fixture itself lives on.
struct DialogTest : testing::Test, test::TestClient, Owner {
    void ask(std::string question) {
        l_command->createModule(
            modules::AlertPanel,
            {.msg = std::move(question), .callback = {this, [this](bool yes) { answers.push_back(yes); }}});
        settle();
    }

    std::vector<bool> answers;
};

TEST_F(DialogTest, AnswersOnceHoweverOftenItIsTapped) {
    ask("Finish the Crystal Mine now?\nCost in diamonds: 76");
    shot(test::galleryFile("dialog-confirm.png"));
    // This point lies outside both buttons, and it adds no entry to `answers`. Of the three button
    // taps that follow without a settle() between them, the first one counts and gives `true`. The
    // `false` comes from the second question.
    tap(Vec2{10, 10});
    tap("button_confirm");
    tap("button_confirm");
    tap("button_cancel");
    settle();
    ask("Again?");
    tap("button_cancel");
    settle();

    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_FALSE(shown("AlertPanel") || shown("Panel_black"));
}

TEST_F(DialogTest, NoAnswerReachesACallerThatIsGone) {
    ask("First");
    // The dialog is still up and its button can be tapped, but the owner of the callback no longer
    // takes calls.
    dropPendingWork();
    tap("button_confirm");
    EXPECT_THAT(answers, testing::IsEmpty());
}

/// Questions that come while one is up, as the server's and the player's may, each with the answer it hears.
struct QuestionLine : DialogTest {
    /// `then` is asked in the answer.
    void put(std::string question, bool mustAnswer = false, std::string then = "") {
        // `question` and `then` are captured by value, because the answer comes after put() has
        // returned and its arguments are gone.
        const auto onAnswer = [this, question, then](bool yes) {
            heard += fmt::format("{} {}; ", question, yes ? "yes" : "no");
            // The follow-up is put while the answer to the first question is still being handled,
            // so the dialog has to cope with a new question from inside its own callback.
            if (!then.empty()) put(then);
        };
        AlertArgs args{.msg = question, .callback = {this, onAnswer}};
        // createQuestion is the way for a question that must be answered and may stand above
        // others; createModule makes an ordinary one, which waits behind those already there.
        mustAnswer ? l_command->createQuestion(modules::AlertPanel, std::move(args))
                   : l_command->createModule(modules::AlertPanel, std::move(args));
        settle();
    }
    void answer(bool yes) {
        tap(yes ? "AlertPanel/button_confirm" : "AlertPanel/button_cancel");
        settle();
    }

    std::string heard;
};

TEST_F(QuestionLine, NoneIsReplacedAndEachHearsItsOwnAnswer) {
    const struct {
        std::string_view name;
        std::function<void(QuestionLine&)> play;
        std::string_view heard;
    } cases[] = {
        {"an ordinary one waits its turn",
         [](QuestionLine& t) {
             t.put("A");
             t.put("B");
             t.answer(true);
             t.answer(false);
         },
         "A yes; B no; "},
        {"one that must be answered stands above and gives the other back",
         [](QuestionLine& t) {
             t.put("A");
             t.put("Kicked", true);
             // The first answer goes to "Kicked" although "A" was asked earlier. "A" then comes
             // back and hears the second answer, not the first.
             t.answer(false);
             t.answer(true);
         },
         "Kicked no; A yes; "},
        {"those that must be answered keep their order, before every ordinary one",
         [](QuestionLine& t) {
             t.put("A");
             t.put("B");
             t.put("Kicked", true);
             t.put("Mailbox full", true);
             // Four questions take four answers. "Kicked" rose above "A", "Mailbox full" queues
             // behind "Kicked", and then "A" and "B" follow in the order they were asked.
             for (int answer = 0; answer < 4; ++answer)
                 t.answer(true);
         },
         "Kicked yes; Mailbox full yes; A yes; B yes; "},
        {"a question asked in an answer comes next",
         [](QuestionLine& t) {
             // "Buy gold?" is asked when the first answer is given, later than "B", and still
             // comes before it.
             t.put("Use it?", false, "Buy gold?");
             t.put("B");
             for (int answer = 0; answer < 3; ++answer)
                 t.answer(true);
         },
         "Use it? yes; Buy gold? yes; B yes; "},
    };
    for (const auto& [name, play, heard] : cases) {
        SCOPED_TRACE(name);
        // `this->` is needed, since the loop's own `heard`, the expected text, hides the member.
        this->heard.clear();
        play(*this);
        EXPECT_EQ(this->heard, heard);
        EXPECT_FALSE(shown("AlertPanel")) << "none is left";
    }
}

// Counts exit questions by how many answers it takes to be rid of them: however often the key is
// pressed, one "no" must be enough.
TEST_F(QuestionLine, BackPressedAgainWhileItsQuestionStandsAsksNothingMore) {
    device.platformName = Platform::Android;
    const auto back = [this](int times) {
        for (int press = 0; press < times; ++press)
            l_director->input().backKey();
        settle();
    };
    back(2);
    answer(false);
    EXPECT_FALSE(shown("AlertPanel")) << "a second exit question";

    // Over another question, which comes back once the one exit question is answered.
    put("A");
    // Three presses put one exit question over "A". Its "no" must not reach "A", so `heard` ends
    // with the yes alone.
    back(3);
    answer(false);
    EXPECT_EQ(textOf("AlertPanel/label_text"), "A");
    answer(true);
    EXPECT_FALSE(shown("AlertPanel"));
    EXPECT_EQ(heard, "A yes; ");

    // Answered, it is asked again by the next press.
    back(1);
    answer(true);
    EXPECT_TRUE(device.exitRequested());
}

TEST_F(QuestionLine, NoticesInTheSameWordsAreOneAndAQuestionWhoseAskerWentIsDropped) {
    l_command->createQuestion(modules::AlertPanel, {.msg = "The mailbox is full."});
    l_command->createQuestion(modules::AlertPanel, {.msg = "The mailbox is full."});
    {
        // The asker lives for this block only. Its question waits behind the notice and has lost
        // its owner before its turn comes.
        Owner asker;
        l_command->createModule(modules::AlertPanel, {.msg = "Gone", .callback = {&asker, [](bool) {}}});
    }
    put("Stays");
    // This answer closes the notice. If the second, equal notice had been queued, or "Gone" kept,
    // that text would be up now in place of "Stays".
    answer(true);
    EXPECT_EQ(textOf("AlertPanel/label_text"), "Stays");
    answer(true);
    EXPECT_EQ(heard, "Stays yes; ");
    EXPECT_FALSE(shown("AlertPanel"));
}

TEST_F(QuestionLine, ALapsedOfferIsWithdrawnWithoutAnAnswerWhetherUpOrWaiting) {
    bool offered = true;
    // `offered` is captured by reference, so one assignment below makes both offers lapse.
    // `stillWanted` carries an owner of its own, as the callback does.
    const auto offer = [&](std::string text) {
        l_command->createModule(modules::AlertPanel,
                                {.msg = std::move(text),
                                 .callback = {this, [this](bool) { heard += "answered; "; }},
                                 .stillWanted = {this, [&offered] { return offered; }}});
    };
    offer("Jump lane 1");
    offer("Jump lane 2");
    put("B");
    settle();
    EXPECT_EQ(textOf("AlertPanel/label_text"), "Jump lane 1");
    offered = false;
    // No tap is made here: time alone must take away the offer that is up and the one waiting
    // behind it. Neither may call back, or "answered; " would stand in `heard`.
    wait(1.5);
    EXPECT_EQ(textOf("AlertPanel/label_text"), "B");
    answer(true);
    EXPECT_EQ(heard, "B yes; ");
}

TEST_F(QuestionLine, AQuestionWhoseSceneEndedComesBackOnTheNext) {
    put("Kicked", true);
    // The new scene has a question layer of its own, and the open question must move there. After
    // popScene() it must be back on the first scene with its callback intact, since the answer is
    // given there.
    l_director->pushScene(
        std::make_unique<BaseScene>(std::array{LayerTag::bgLayerTag, LayerTag::questionTag}));
    settle();
    EXPECT_EQ(textOf("BaseScene/AlertPanel/label_text"), "Kicked") << "over a battle";
    l_director->popScene();
    settle();
    answer(true);
    EXPECT_EQ(heard, "Kicked yes; ");
}

TEST_F(DialogTest, ANoticeHasOneCentredButton) {
    // Without a callback there is nothing to choose, so the one button stands in the middle, at x
    // 320, with the caller's word on it.
    l_command->createModule(modules::AlertPanel,
                            {.msg = "The server will restart in five minutes.", .confirm = "Got it"});
    settle();
    shot(test::galleryFile("dialog-notice.png"));

    EXPECT_FALSE(shown("button_cancel"));
    EXPECT_EQ(textOf("button_confirm"), "Got it");
    EXPECT_EQ(shown("button_confirm")->sceneBounds().center().x, 320);
}

TEST_F(DialogTest, TheInputDialogAnswersWithWhatWasTypedBeforeItCloses) {
    std::string typed;
    // The flag is ignored and the text kept. The check inside the callback fixes the order: the
    // panel still exists when it answers.
    const auto onAnswer = [&](bool, const std::string& text) {
        typed = text;
        EXPECT_TRUE(l_command->getModuleByName(modules::AlertInputPanel));
    };
    l_command->createModule(modules::AlertInputPanel,
                            {.title = "New Name", .text = "Fleet", .callback = {this, onAnswer}});
    tap("editbox");
    // Typing goes on after the text given at the start, so "Fleet" and " One" make "Fleet One".
    l_director->input().keyboard()->onTextInput(" One");
    settle();
    shot(test::galleryFile("dialog-input.png"));
    tap("button_cancel");

    EXPECT_EQ(typed, "Fleet One");
    EXPECT_FALSE(shown("AlertInputPanel"));
}

TEST_F(DialogTest, AButtonGlowsWhileHeldAndTheSpecialKindAlsoAtRest) {
    ask("Hold the button");
    AlertPanelControl& dialog = *l_command->getLogic<AlertPanelLogic>(modules::AlertPanel)->view;
    // These are references into the open dialog, so it has to stay up until the end of the test.
    const Armature& glow = *dialog.button_confirm->glow();
    const Vec2 button = dialog.button_confirm->sceneBounds().center();
    const auto holdThenSlideOff = [&] {
        l_director->input().touch(0, TouchPhase::Began, button);
        wait(1);
        // The movement is read before the finger lifts, and a hidden glow gives an empty string.
        std::string whileHeld = glow.visible() ? glow.movement() : "";
        shot(test::galleryFile("dialog-glow.png"));
        // The touch ends away from the button, so it does not count as a click and the dialog
        // stays for the next hold.
        l_director->input().touch(0, TouchPhase::Ended, {});
        return whileHeld;
    };

    EXPECT_EQ(holdThenSlideOff(), "xunhuan-tongyong");
    EXPECT_FALSE(glow.visible());
    dialog.button_confirm->setEffectByType(true);
    EXPECT_EQ(holdThenSlideOff(), "xunhuan-teshu");
    // The special kind falls back to its resting movement after the hold, where the ordinary one
    // hides its glow.
    EXPECT_EQ(glow.movement(), "daiji-teshu");
    dialog.button_confirm->setEnabled(false);
    // A disabled button does not react to the finger, so the resting movement is also what is read
    // during the hold.
    EXPECT_EQ(holdThenSlideOff(), "daiji-teshu");
}

TEST_F(DialogTest, TheAndroidBackKeyOffersToLeave) {
    l_director->input().backKey();
    // On the platform the test client starts with, the key asks nothing; the same press asks once
    // the device says Android.
    EXPECT_FALSE(shown("AlertPanel"));

    device.platformName = Platform::Android;
    l_director->input().backKey();
    settle();
    tap("button_confirm");
    EXPECT_TRUE(device.exitRequested());
}

}  // namespace
}  // namespace qf
