// What a player does with fingers and keys.

#include <charconv>

#include "platform/widget/ScrollView.h"
#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
    {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
    {"home", Key::Home},           {"end", Key::End},       {"return", Key::Return},
};

// The stage is asked for first and its result dropped: l_director is read only after that call,
// and the order has to stay.
InputRouter& inputOf(Player& player) {
    player.stage();
    return l_director->input();
}

// Callers fetch the target for each use and do not keep it, since what has the keyboard can change
// between events.
KeyboardTarget& keyboardOf(Player& player) {
    KeyboardTarget* keyboard = inputOf(player).keyboard();
    if (!keyboard) fail("nothing takes typing; tap a field first");
    return *keyboard;
}

void tap(Player& player, Arguments& arguments, Results&) {
    player.tap(arguments.word());
}

void hold(Player& player, Arguments& arguments, Results&) {
    // The path is read and reached before the number, which is how long the finger stays down.
    const Vec2 point = centerOf(player.reach(arguments.word()));
    player.tap(point, arguments.number());
}

void touch(Player& player, Arguments& arguments, Results&) {
    player.tap(arguments.point());
}

/// Whether the next argument is a number rather than a path.
bool numberFollows(Arguments arguments) {
    // The arguments come by value, so reading a word here leaves the caller's own position where
    // it was.
    const std::string_view next = arguments.word();
    double number = 0;
    const auto [end, error] = std::from_chars(next.data(), next.data() + next.size(), number);
    // The whole word has to parse. "120" is a number; "3rd/Button" stops after the 3 and is taken
    // as a path.
    return error == std::errc{} && end == next.data() + next.size();
}

void drag(Player& player, Arguments& arguments, Results&) {
    // After a path, the points count from the bottom left of what it names, wherever the screen's shape put
    // it.
    const Vec2 origin =
        numberFollows(arguments) ? Vec2{} : player.reach(arguments.word()).sceneBounds().origin();
    // Read in a statement of its own, because C++ leaves the order of a call's arguments open and
    // the two points could be swapped. With an origin of 100,200, the points 10,20 and 10,80 drag
    // from 110,220 to 110,280.
    const Vec2 from = origin + arguments.point();
    player.drag(from, origin + arguments.point());
}

void wheel(Player& player, Arguments& arguments, Results&) {
    const Vec2 point = arguments.point();
    inputOf(player).wheel(point, arguments.number());
    player.frame();
}

void reveal(Player& player, Arguments& arguments, Results&) {
    const std::string_view path = arguments.word();
    player.await([path]() -> Problem {
        const std::vector<Node*> found = findShown(path);
        if (found.empty()) return whyNotShown(path);
        // Goes on past the first scroll view, from the inside out, so that a list within a
        // scrolling page is brought into view at both levels.
        for (Node* above = found.front()->parent(); above; above = above->parent()) {
            if (auto* view = dynamic_cast<ScrollView*>(above)) view->scrollIntoView(*found.front());
        }
        return std::nullopt;
    });
    player.frame();
}

void type(Player& player, Arguments& arguments, Results&) {
    keyboardOf(player).onTextInput(arguments.text());
    player.frame();
}

void key(Player& player, Arguments& arguments, Results&) {
    const std::string_view name = arguments.word();
    const auto found = lookUp(kKeys, name);
    if (!found) fail("there is no key '{}'", name);
    // Without a count the key is pressed once; a count of zero or less presses nothing.
    for (int presses = arguments.empty() ? 1 : arguments.integer(); presses > 0; --presses) {
        // Looked up again for each press: if one press ends the typing, the next fails with a
        // message and does not use a stale target.
        keyboardOf(player).onKey(*found);
    }
    player.frame();
}

/// Whatever is there now takes it, or nothing does: the command fails only without an earlier tap.
void retap(Player& player, Arguments&, Results&) {
    const auto point = player.lastTap();
    if (!point) fail("there was no tap to repeat");
    player.tap(*point);
}

void back(Player& player, Arguments&, Results&) {
    inputOf(player).backKey();
    player.frame();
}

}  // namespace

Commands inputCommands() {
    return {{"tap", tap},       {"hold", hold}, {"touch", touch}, {"drag", drag}, {"wheel", wheel},
            {"reveal", reveal}, {"type", type}, {"key", key},     {"back", back}, {"retap", retap}};
}

}  // namespace qf::drive
