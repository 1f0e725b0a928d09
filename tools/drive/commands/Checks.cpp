// Waiting, and checking what the screen shows.

#include <cmath>

#include "platform/scene/Director.h"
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

// A number after the path replaces the default limit of 15 seconds.
void until(Player& player, Arguments& arguments, Results&) {
    const std::string_view path = arguments.word();
    player.reach(path, arguments.numberOr(kUntilSeconds));
}

// A path that matches nothing passes at once, whether or not it was ever shown, so a script that
// means "it closed" has to reach it first.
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
    // The lookup sits inside the check, which await repeats as frames pass, so a node that is
    // rebuilt meanwhile is found anew. Of several matches only the first is compared.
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
    // The added stars let other text stand on both sides: 'Level 3' is tried as '*Level 3*'.
    const auto holdsIt = [pattern = '*' + wanted + '*'](const std::string& text) {
        return matches(pattern, text);
    };
    player.await([&]() -> Problem {
        if (std::ranges::any_of(textsInView(), holdsIt)) return std::nullopt;
        return fmt::format("no text holds '{}'", wanted);
    });
}

/// Overlaps thinner than this are two edges that touch, give or take the arithmetic.
constexpr double kTouching = 1e-3;

/// What may stand over an area's edge unseen: at a unit a pixel, less than one row of pixels.
constexpr double kUnseenOverhang = 0.5;

/// The same node, or one inside the other.
bool nested(const Node& inner, const Node& outer) {
    // The walk starts at `inner` itself, so a node counts as nested in itself.
    for (const Node* node = &inner; node; node = node->parent()) {
        if (node == &outer) return true;
    }
    return false;
}

void apart(Player& player, Arguments& arguments, Results&) {
    const std::string_view first = arguments.word();
    std::vector<std::string_view> others{arguments.word()};
    while (!arguments.empty())
        others.push_back(arguments.word());
    player.await([&]() -> Problem {
        const std::vector<Node*> found = findShown(first);
        if (found.empty()) return whyNotShown(first);
        // Only `first` has to be shown. Another path with no match gives an empty list and cannot
        // fail the check.
        for (const std::string_view path : others) {
            for (const Node* other : findShown(path)) {
                for (const Node* each : found) {
                    // A container overlaps its own contents by design, and one node may match both
                    // paths, so such pairs are left out.
                    if (nested(*each, *other) || nested(*other, *each)) continue;
                    const Rect overlap = each->sceneBounds().intersected(other->sceneBounds());
                    // Both sides must exceed the tolerance. Two boxes that share an edge overlap
                    // by 0 in width and perhaps 40 in height, and pass.
                    if (overlap.width > kTouching && overlap.height > kTouching) {
                        return fmt::format("{} ('{}') overlaps {}", pathOf(*each), textOf(*each),
                                           pathOf(*other));
                    }
                }
            }
        }
        return std::nullopt;
    });
}

void inside(Player& player, Arguments& arguments, Results&) {
    const std::string_view path = arguments.word();
    const std::string_view area = arguments.empty() ? std::string_view{} : arguments.word();
    player.await([&]() -> Problem {
        const std::vector<Node*> found = findShown(path);
        if (found.empty()) return whyNotShown(path);
        Rect bounds = Rect::of(l_director->screenSize());
        // Without an area the whole screen is the limit. With one, its first match is, measured
        // again on each try.
        if (!area.empty()) {
            const std::vector<Node*> areas = findShown(area);
            if (areas.empty()) return whyNotShown(area);
            bounds = areas.front()->sceneBounds();
        }
        for (const Node* each : found) {
            const Rect box = each->sceneBounds();
            const Rect overlap = box.intersected(bounds);
            // A box wholly outside the area is not a failure, as with list rows that are scrolled
            // away; only one that the edge cuts through is.
            const bool seen = overlap.width > kTouching && overlap.height > kTouching;
            // The overlap is compared with the box's full size. Of a box 100 wide, 99.6 inside
            // leaves 0.4 over and counts as whole; 99 inside leaves 1 and does not.
            const bool whole = std::abs(overlap.width - box.width) <= kUnseenOverhang &&
                               std::abs(overlap.height - box.height) <= kUnseenOverhang;
            if (seen && !whole) {
                return fmt::format("{} ('{}') runs out of {}", pathOf(*each), textOf(*each),
                                   area.empty() ? "the screen" : area);
            }
        }
        return std::nullopt;
    });
}

}  // namespace

Commands checkCommands() {
    return {{"wait", wait}, {"until", until}, {"gone", gone},    {"expect", expect},
            {"see", see},   {"apart", apart}, {"inside", inside}};
}

}  // namespace qf::drive
