// Waiting, and checking what the screen shows.

#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

/// Long enough for a change of scene.
constexpr double kUntilSeconds = 15;

void wait(Player& player, Arguments& arguments, Results&) {
    const double seconds = arguments.number();
    if (seconds < 0) fail("time does not go back");
    player.wait(seconds);
}

void until(Player& player, Arguments& arguments, Results&) {
    const std::string_view path = arguments.word();
    player.reach(path, arguments.numberOr(kUntilSeconds));
}

void gone(Player& player, Arguments& arguments, Results&) {
    const std::string_view path = arguments.word();
    const auto check = [path]() -> Problem {
        const std::vector<Node*> found = findShown(path);
        if (found.empty()) return std::nullopt;
        return fmt::format("{} is still shown", pathOf(*found.front()));
    };
    player.await(check, arguments.numberOr(Player::kPatience));
}

void expect(Player& player, Arguments& arguments, Results&) {
    const std::string_view path = arguments.word();
    const std::string pattern = arguments.text();
    player.await([&]() -> Problem {
        const std::vector<Node*> found = findShown(path);
        if (found.empty()) return whyNotShown(path);
        const std::string text = textOf(*found.front());
        if (matches(pattern, text)) return std::nullopt;
        return fmt::format("{} shows '{}'", pathOf(*found.front()), text);
    });
}

void see(Player& player, Arguments& arguments, Results&) {
    const std::string wanted = arguments.text();
    const auto holdsIt = [pattern = '*' + wanted + '*'](const std::string& text) {
        return matches(pattern, text);
    };
    player.await([&]() -> Problem {
        if (std::ranges::any_of(textsInView(), holdsIt)) return std::nullopt;
        return fmt::format("no text holds '{}'", wanted);
    });
}

}  // namespace

Commands checkCommands() {
    return {{"wait", wait}, {"until", until}, {"gone", gone}, {"expect", expect}, {"see", see}};
}

}  // namespace qf::drive
