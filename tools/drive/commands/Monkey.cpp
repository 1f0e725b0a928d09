// A player with no plan, to shake out crashes.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "script/framework/command/Command.h"
#include "tools/drive/Commands.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/InProcess.h"
#include "tools/wire/Forger.h"

namespace qf::drive {
namespace {

constexpr double kLongestWait = 2;
/// Enough for short jobs to end.
constexpr double kLongestAbsence = 300;
/// Outlasts the busy overlay.
constexpr double kLongestDelay = 7;
constexpr int kMostFramesBetweenSteps = 30;
constexpr int kMostNotches = 5;
constexpr int kMostForgedAtOnce = 4;
constexpr std::array kTypedTexts{"7", "0", "-1", "99999999999", "Nova", " ", "星际", "%s {} <b>"};
constexpr std::array kKeys{Key::Backspace, Key::Delete, Key::Left, Key::Up, Key::Home, Key::End, Key::Return};
/// The buttons that lead from the login screen into the game, the later ones first.
constexpr std::array kWayIn{"AlertPanel/button_confirm",
                            "ChuangJianJueSe/Button_Confirm",
                            "Notice/Button_2",
                            "loginButton",
                            "button_denglu",
                            "button_kuaisu"};
/// The steps that it may spend outside the game before it looks for those.
constexpr int kStepsOutside = 10;
/// It overlooks this button but for one time in so many, or it would see little of the tutorial.
constexpr std::string_view kSkipButton = "skipbutton";
constexpr int kSkipRarity = 100;
/// A dragged window edge passes through at most so many sizes, a frame each.
constexpr int kMostEdgeSizes = 4;
/// So many steps in which no screen opens or closes count as a hang.
constexpr int kStepsUntilStuck = 500;

/// The node's path without its digits, so that the rows of a list and the slots of the city count as one.
std::string sortOf(const Node& node) {
    std::string path = pathOf(node);
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed)
        : player_(player), random_(makeSeededRandom(seed)), forger_(seed) {
        allow({{400, &Monkey::tapRareWidget},
               {200, &Monkey::tapAnyWidget},
               {40, &Monkey::tapTwiceInAFrame},
               {20, &Monkey::tapWithTwoFingers},
               {80, &Monkey::tapAnywhere},
               {70, &Monkey::drag},
               {20, &Monkey::wheel},
               {20, &Monkey::back},
               {60, &Monkey::wait},
               {2, &Monkey::walkAway},
               {10, &Monkey::dragWindowEdge}});
    }

    void troubleTheLink() {
        allow({{4, &Monkey::cutLink},
               {1, &Monkey::takeLinkDown},
               {8, &Monkey::delayAnswers},
               {50, &Monkey::healLink},
               {1, &Monkey::restart}});
    }

    void forgeMessages() { allow({{200, &Monkey::pushForgeries}}); }

    void step() {
        // A player whose game closed opens it again.
        if (player_.reopenIfExited()) log::info("monkey: the game asked to exit, and is opened again");
        player_.stage().engine().render();
        noteOpenModules();
        type();
        stepsOutside_ = inGame() ? 0 : stepsOutside_ + 1;
        if (stepsOutside_ <= kStepsOutside || random_->oneIn(kStepsOutside) || !headIntoGame()) {
            (this->*random_->pick(moves_))();
        }
        player_.wait(random_->between(0, kMostFramesBetweenSteps) * Engine::kFrameSeconds);
    }

    /// For how many steps each screen was open.
    [[nodiscard]] const std::map<std::string, int>& visits() const { return visits_; }
    /// How often it dragged the window's edge.
    [[nodiscard]] int reshaped() const { return reshaped_; }

private:
    using Move = void (Monkey::*)();

    /// Each move comes with its weight.
    void allow(std::initializer_list<std::pair<std::size_t, Move>> moves) {
        for (const auto& [weight, move] : moves) {
            moves_.insert(moves_.end(), weight, move);
        }
    }

    void noteOpenModules() {
        if (!l_command) return;
        std::vector<std::string> open;
        for (const std::string_view name : l_command->registry().names()) {
            if (l_command->getModuleByName(name)) ++visits_[open.emplace_back(name)];
        }
        stepsUnchanged_ = open == std::exchange(open_, open) ? stepsUnchanged_ + 1 : 0;
        if (stepsUnchanged_ == kStepsUntilStuck) fail("the monkey is stuck in {}", fmt::join(open, ", "));
    }

    static InputRouter& input() { return l_director->input(); }
    Vec2 anyPoint() { return l_director->screenSize().at({random_->fraction(), random_->fraction()}); }

    std::vector<Node*> noticedWidgets() {
        std::vector<Node*> widgets = tappableNodes();
        if (random_->oneIn(kSkipRarity)) return widgets;
        std::erase_if(widgets, [](const Node* widget) { return widget->name() == kSkipButton; });
        return widgets;
    }

    Vec2 anyWidget() {
        const std::vector<Node*> widgets = noticedWidgets();
        return widgets.empty() ? anyPoint() : centerOf(*random_->pick(widgets));
    }

    void type() {
        if (!input().keyboard()) return;
        input().keyboard()->onTextInput(random_->pick(kTypedTexts));
        if (input().keyboard() && random_->oneIn(2)) input().keyboard()->onKey(random_->pick(kKeys));
    }

    bool headIntoGame() {
        for (const std::string_view path : kWayIn) {
            const std::vector<Node*> found = findShown(path);
            if (found.empty() || obstruction(*found.front())) continue;
            player_.tap(centerOf(*found.front()));
            return true;
        }
        return false;
    }

    /// Curiosity is what gets it into the far corners, and out of them again.
    void tapRareWidget() {
        std::vector<Node*> rarest;
        int fewest = std::numeric_limits<int>::max();
        for (Node* widget : noticedWidgets()) {
            const int taps = taps_[sortOf(*widget)];
            if (taps < fewest) rarest.clear();
            fewest = std::min(fewest, taps);
            if (taps == fewest) rarest.push_back(widget);
        }
        if (rarest.empty()) return;
        const Node& chosen = *random_->pick(rarest);
        ++taps_[sortOf(chosen)];
        player_.tap(centerOf(chosen));
    }

    void tapAnyWidget() { player_.tap(anyWidget()); }
    void tapAnywhere() { player_.tap(anyPoint()); }

    void tapTwiceInAFrame() {
        const Vec2 point = anyWidget();
        input().touch(0, TouchPhase::Began, point);
        input().touch(0, TouchPhase::Ended, point);
        player_.tap(point);
    }

    /// One finger holds a widget while the other taps, and perhaps closes its screen.
    void tapWithTwoFingers() {
        const Vec2 held = anyWidget();
        input().touch(1, TouchPhase::Began, held);
        tapAnyWidget();
        wait();
        input().touch(1, TouchPhase::Ended, held);
    }

    void drag() {
        const Vec2 from = random_->oneIn(2) ? anyWidget() : anyPoint();
        player_.drag(from, anyPoint());
    }

    void wheel() {
        const Vec2 point = anyPoint();
        input().wheel(point, random_->between(-kMostNotches, kMostNotches));
    }

    /// To another upright shape, from the shortest to the tallest that the game allows, and as often back
    /// to where it was, as a player on a desktop drags the window's edge.
    void dragWindowEdge() {
        const Size was = player_.options().size;
        ++reshaped_;
        player_.dragEdge(player_.uprightWindow(random_->fraction()), random_->between(1, kMostEdgeSizes));
        if (random_->oneIn(2)) player_.dragEdge(was, random_->between(1, kMostEdgeSizes));
    }

    void back() { input().backKey(); }
    void wait() { player_.wait(random_->fraction() * kLongestWait); }
    void walkAway() { player_.wait(random_->fraction() * kLongestAbsence); }
    void restart() { player_.restart(); }

    sandbox::InProcessNetwork& network() { return *sandboxStage(player_).network(); }
    void cutLink() { network().cutLinks(); }
    void delayAnswers() { network().conditions.delay = std::pow(random_->fraction(), 2) * kLongestDelay; }
    void healLink() { network().conditions = {}; }

    void takeLinkDown() {
        network().conditions.reachable = false;
        cutLink();
    }

    void pushForgeries() {
        forger_.learn(network().takeTraffic());
        for (int left = random_->between(1, kMostForgedAtOnce); left > 0; --left) {
            player_.stage().sandbox()->game().pushFrame(forger_.anyReply());
        }
    }

    Player& player_;
    std::unique_ptr<Random> random_;
    wire::Forger forger_;
    std::vector<Move> moves_;
    StringMap<int> taps_;
    std::map<std::string, int> visits_;
    std::vector<std::string> open_;
    int stepsUnchanged_ = 0;
    int stepsOutside_ = 0;
    int reshaped_ = 0;
};

void monkey(Player& player, Arguments& arguments, Results& results) {
    Monkey monkey(player, static_cast<std::uint64_t>(arguments.integer()));
    const int steps = arguments.integer();
    while (!arguments.empty()) {
        const std::string_view trouble = arguments.word();
        if (trouble == "link") {
            monkey.troubleTheLink();
        } else if (trouble == "messages") {
            monkey.forgeMessages();
            player.allowMissingContent();
        } else {
            fail("'{}' is neither link nor messages", trouble);
        }
    }
    const int reopenedBefore = player.timesReopened();
    for (int step = 0; step < steps; ++step) {
        monkey.step();
    }
    results["visits"] = monkey.visits();
    results["reshaped"] = monkey.reshaped();
    results["reopened"] = player.timesReopened() - reopenedBefore;
}

}  // namespace

Commands monkeyCommands() {
    return {{"monkey", monkey}};
}

}  // namespace qf::drive
