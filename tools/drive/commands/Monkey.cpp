// A player with no plan, to shake out crashes.

#include "platform/device/Random.h"
#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

constexpr double kLongestWait = 2;
constexpr int kMostFramesBetweenSteps = 20;
constexpr std::array kTypedTexts{"7", "0", "-1", "99999999999", "Nova", " ", "星际", "%s {} <b>"};

class Monkey {
public:
    Monkey(Player& player, int seed)
        : player_(player), random_(makeSeededRandom(static_cast<std::uint64_t>(seed))) {}

    void step() {
        // Each is as likely as it is frequent here.
        static constexpr std::array kMoves{&Monkey::tapWidget,   &Monkey::tapWidget, &Monkey::tapWidget,
                                           &Monkey::tapWidget,   &Monkey::tapWidget, &Monkey::tapWidget,
                                           &Monkey::tapAnywhere, &Monkey::drag,      &Monkey::wait};
        player_.stage().engine().render();
        if (KeyboardTarget* keyboard = l_director->input().keyboard())
            keyboard->onTextInput(pick(kTypedTexts));
        (this->*pick(kMoves))();
        player_.wait(random_->between(0, kMostFramesBetweenSteps) * Engine::kFrameSeconds);
    }

private:
    template <class Choices>
    typename Choices::value_type pick(const Choices& choices) {
        return choices[static_cast<std::size_t>(random_->between(0, static_cast<int>(choices.size()) - 1))];
    }

    Vec2 anyPoint() { return l_director->screenSize().at({random_->fraction(), random_->fraction()}); }

    void tapWidget() {
        const std::vector<Node*> widgets = tappableNodes();
        player_.tap(widgets.empty() ? anyPoint() : centerOf(*pick(widgets)));
    }

    void tapAnywhere() { player_.tap(anyPoint()); }

    void drag() {
        const Vec2 from = anyPoint();
        player_.drag(from, anyPoint());
    }

    void wait() { player_.wait(random_->fraction() * kLongestWait); }

    Player& player_;
    std::unique_ptr<Random> random_;
};

void monkey(Player& player, Arguments& arguments, Results&) {
    Monkey monkey(player, arguments.integer());
    for (int steps = arguments.integer(); steps > 0; --steps) {
        monkey.step();
    }
}

}  // namespace

Commands monkeyCommands() {
    return {{"monkey", monkey}};
}

}  // namespace qf::drive
