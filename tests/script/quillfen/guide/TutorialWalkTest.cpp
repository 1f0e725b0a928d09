#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "script/base/util/StringUtil.h"
#include "script/quillfen/guide/model/GuideScript.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace qf {
namespace {

/// A step as the sheets give it, kept beyond the client that read them.
struct Step {
    int id = 0;
    bool speaks = false;
    /// The driver's path to the target, or empty.
    std::string target;
};

/// The steps in the order that a newcomer meets them: each group from its first step, as far as its steps
/// lead within it.
std::vector<Step> stepsInTurn() {
    std::vector<Step> steps;
    for (const int groupId : l_cfg2profile->guide_group.sortedIds()) {
        for (int id = guideGroupOf(groupId).startStepId; id != kNoGuideStep;) {
            const GuideStep step = guideStepOf(id);
            steps.push_back({.id = id,
                             .speaks = !step.words.empty(),
                             .target = step.path.empty()
                                           ? ""
                                           : fmt::format("{}/{}", step.moduleName,
                                                         StringUtil::replaceAll(step.path, ">", "/"))});
            id = groupOfStep(step.nextId).id == groupId ? step.nextId : kNoGuideStep;
        }
    }
    return steps;
}

/// What a player does for a step: reads the adviser's words to the end and taps on, or taps the target.
/// A step with neither waits for the game.
std::string playStep(const Step& step) {
    if (step.speaks) return "until Guide/dialogue\nwait 11\ntap Guide/dialogue\n";
    if (step.target.empty()) return "";
    return fmt::format("until {0} 30\ntap {0}\n", step.target);
}

bool play(drive::Player& player, const std::string& script, std::string& output) {
    std::istringstream input{script};
    std::ostringstream lines;
    const bool succeeded = drive::runScript(player, input, lines);
    output += lines.str();
    return succeeded;
}

/// A newcomer who taps twice in a hurry, at any step, still comes to the farewell and the tutorial's end
/// without Skip: the second tap neither reaches what the first put in the target's place nor leaves a panel
/// over the next step's target. The second tap comes at several moments once the mask takes taps again after
/// the first, for as long as the step lasts: after it, a tap belongs to the next step.
TEST(TutorialWalk, EveryStepHoldsAgainstASecondTap) {
    std::vector<Step> steps;
    {
        drive::Player player{{.gallery = test::galleryFile("")}};
        std::string output;
        ASSERT_TRUE(play(player, "start new", output)) << output;
        steps = stepsInTurn();
    }
    ASSERT_GT(steps.size(), 5U);
    for (const Step& hurried : steps) {
        if (playStep(hurried).empty()) continue;
        SCOPED_TRACE(fmt::format("a second tap on step {}", hurried.id));
        drive::Player player{{.gallery = test::galleryFile("")}};
        std::string output;
        bool played = play(player, "start new", output);
        for (const Step& step : steps) {
            played = played && play(player, playStep(step), output);
            if (step.id != hurried.id) continue;
            for (const double pause : {0.5, 0.1, 0.2, 0.2, 0.5}) {
                if (!played || l_guideModel->guideId != step.id) break;
                played = play(player, fmt::format("wait {}\nretap", pause), output);
            }
        }
        played = played && play(player, "gone Guide 30\nexpect MainCity/viewItem1/lv 2", output);
        EXPECT_TRUE(played) << output.substr(output.rfind("{\"ok\":true"));
    }
}

}  // namespace
}  // namespace qf
