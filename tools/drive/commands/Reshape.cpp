// Every screen through a change of the window's shape: opened, resized to another shape and back, and held
// against what it was and against the same screen opened at the other shape.

#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/widget/TextHolder.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

/// Long enough for a screen's pop-in to end and its first answers to come.
constexpr double kOpenSeconds = 1;
/// What a resize may take to settle: a frame, and a moment for what follows it.
constexpr double kResizeSeconds = 0.3;
/// Long enough for every countdown to tick and the marquee to turn: what changes within it is not held.
constexpr double kRestlessSeconds = 2.5;
/// Half a unit either way is rounding.
constexpr double kSlack = 1;
/// Enough of a screen's differences to see what went wrong.
constexpr std::size_t kDifferencesShown = 6;

struct Seen {
    std::string kind;
    Rect box;
    std::string text;
    /// What a list or a scroll view holds is as tall as what has come of its rows: only its top edge counts.
    bool content = false;
};

/// The shown nodes under `root`, each by its path of names, with the place among namesakes where two share a
/// name.
using Sighting = std::map<std::string, Seen>;

void note(const Node& node, const std::string& path, Sighting& seen) {
    Seen& entry = seen[path];
    entry.kind = node.kind();
    entry.content = node.parent() && (node.parent()->kind() == "list" || node.parent()->kind() == "scroll");
    entry.box = node.sceneBounds();
    if (const auto* holder = dynamic_cast<const TextHolder*>(&node)) entry.text = holder->text();
    std::map<std::string, int> namesakes;
    for (const auto& child : node.children()) {
        if (!child->visible()) continue;
        const int index = namesakes[child->name()]++;
        note(*child,
             index == 0 ? fmt::format("{}/{}", path, child->name())
                        : fmt::format("{}/{}[{}]", path, child->name(), index + 1),
             seen);
    }
}

Sighting sight(const Node& root) {
    Sighting seen;
    l_director->layOutNow();
    note(root, root.name(), seen);
    return seen;
}

bool near(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack &&
           std::abs(a.width - b.width) <= kSlack && std::abs(a.height - b.height) <= kSlack;
}

bool near(const Seen& a, const Seen& b) {
    // A text is as wide as what it says, from the edge or the middle that it is pinned to.
    if (!a.text.empty() || !b.text.empty()) {
        return std::abs(a.box.y - b.box.y) <= kSlack && std::abs(a.box.height - b.box.height) <= kSlack &&
               (std::abs(a.box.x - b.box.x) <= kSlack ||
                std::abs(a.box.center().x - b.box.center().x) <= kSlack ||
                std::abs(a.box.right() - b.box.right()) <= kSlack);
    }
    if (!a.content) return near(a.box, b.box);
    // An empty list's content has no size of its own to hold.
    if (a.box.width * a.box.height == 0 || b.box.width * b.box.height == 0) return true;
    return std::abs(a.box.x - b.box.x) <= kSlack && std::abs(a.box.width - b.box.width) <= kSlack &&
           std::abs(a.box.y + a.box.height - b.box.y - b.box.height) <= kSlack;
}

std::string boxText(const Rect& box) {
    return fmt::format("[{},{},{},{}]", std::lround(box.x), std::lround(box.y), std::lround(box.width),
                       std::lround(box.height));
}

/// What moves or changes by itself between two sightings of a screen left alone: countdowns, animations.
std::set<std::string> restless(const Sighting& first, const Sighting& second) {
    std::set<std::string> moving;
    for (const auto& [path, seen] : first) {
        const auto again = second.find(path);
        if (again == second.end() || again->second.text != seen.text || !near(again->second, seen))
            moving.insert(path);
    }
    for (const auto& [path, seen] : second) {
        if (!first.contains(path)) moving.insert(path);
    }
    return moving;
}

/// Where `got` differs from `wanted`, but for what is restless; texts too, and nodes come and gone, under
/// `textsUnder` (nowhere when empty).
std::vector<std::string> differences(const Sighting& wanted, const Sighting& got,
                                     const std::set<std::string>& moving, std::string_view textsUnder = {}) {
    std::vector<std::string> found;
    const auto holdsTexts = [textsUnder](const std::string& path) {
        return !textsUnder.empty() && path.find(textsUnder) != std::string::npos;
    };
    for (const auto& [path, seen] : wanted) {
        if (moving.contains(path)) continue;
        const bool texts = holdsTexts(path);
        const auto other = got.find(path);
        if (other == got.end()) {
            if (texts) found.push_back(fmt::format("{} is gone", path));
            continue;
        }
        if (other->second.text != seen.text && texts)
            found.push_back(fmt::format("{} shows '{}', was '{}'", path, other->second.text, seen.text));
        // Around the screen, a text with news to show, such as the marquee's, takes another width and place.
        if (!texts && !textsUnder.empty() && !(seen.text.empty() && other->second.text.empty())) continue;
        if (!near(other->second, seen))
            found.push_back(
                fmt::format("{} at {}, not {}", path, boxText(other->second.box), boxText(seen.box)));
    }
    for (const auto& [path, seen] : got) {
        if (holdsTexts(path) && !moving.contains(path) && !wanted.contains(path))
            found.push_back(fmt::format("{} is new", path));
    }
    return found;
}

class Reshape {
public:
    Reshape(Player& player, Size other) : player_(player), here_(player.options().size), other_(other) {}

    /// Empty when the screen came through both ways as it should, or could not be opened.
    std::vector<std::string> check(std::string_view screen) {
        if (!open(screen)) return {};
        const Sighting before = sight(scene());
        player_.wait(kRestlessSeconds);
        std::set<std::string> moving = restless(before, sight(scene()));

        player_.resize(other_);
        player_.wait(kResizeSeconds);
        const Node* resized = root(screen);
        if (!resized) return {fmt::format("{} closed as the window changed shape", screen)};
        const Sighting there = sight(*resized);
        player_.resize(here_);
        player_.wait(kResizeSeconds);
        const std::string under = fmt::format("/{}", screen);
        std::vector<std::string> found = differences(before, sight(scene()), moving, under);
        for (std::string& difference : found)
            difference = fmt::format("back at {}x{}: {}", here_.width, here_.height, difference);

        // The same screen opened at the other shape, where the one that was resized should have stood.
        player_.resize(other_);
        close(screen);
        if (open(screen)) {
            const Sighting fresh = sight(*root(screen));
            player_.wait(kRestlessSeconds);
            moving = restless(fresh, sight(*root(screen)));
            for (const std::string& difference : differences(fresh, there, moving))
                found.push_back(fmt::format("at {}x{}: {}", other_.width, other_.height, difference));
        }
        close(screen);
        player_.resize(here_);
        return found;
    }

    /// The scene as the game enters it, resized to the other shape, held against the game entered afresh
    /// there.
    std::vector<std::string> home() {
        player_.wait(kOpenSeconds);
        player_.resize(other_);
        player_.wait(kResizeSeconds);
        const Sighting resized = sight(scene());
        logInAfresh(player_);
        player_.wait(kOpenSeconds);
        const Sighting fresh = sight(scene());
        player_.wait(kRestlessSeconds);
        std::vector<std::string> found = differences(fresh, resized, restless(fresh, sight(scene())));
        for (std::string& difference : found)
            difference = fmt::format("at {}x{}: {}", other_.width, other_.height, difference);
        player_.resize(here_);
        return found;
    }

private:
    const Node& scene() const { return *l_director->runningScene(); }

    static const Node* root(std::string_view screen) {
        const BaseControl* control = l_command->getModuleByName(screen);
        return control ? &control->node() : nullptr;
    }

    bool open(std::string_view screen) {
        l_command->createModuleByName(screen);
        player_.frame();
        player_.wait(kOpenSeconds);
        return root(screen) != nullptr;
    }

    void close(std::string_view screen) {
        l_command->destoryModule(screen);
        l_framework->closeAllPanel();
        player_.frame();
    }

    Player& player_;
    Size here_;
    Size other_;
};

/// `reshape WxH [SCREEN...]`: every registered screen unless some are named.
void reshape(Player& player, Arguments& arguments, Results& results) {
    const Size other = parseSize(arguments.word());
    if (!player.started() || !inGame()) fail("start the game first");
    std::vector<std::string_view> screens;
    while (!arguments.empty()) {
        const std::string_view name = arguments.word();
        const ModuleInfo* module = l_command->registry().find(name);
        if (!module || !module->isScreen) fail("{} is no registered screen", name);
        screens.push_back(module->name);
    }
    if (screens.empty()) {
        for (const std::string_view name : l_command->registry().names()) {
            const ModuleInfo* module = l_command->registry().find(name);
            if (module->isScreen && !l_command->getModuleByName(name)) screens.push_back(name);
        }
    }

    Reshape reshape(player, other);
    Results failed = Results::object();
    // The base and its bars, resized, against a game entered afresh at the other shape.
    if (std::vector<std::string> found = reshape.home(); !found.empty()) {
        const std::size_t count = found.size();
        if (count > kDifferencesShown) found.resize(kDifferencesShown);
        failed["the base"] = {{"differences", count}, {"first", found}};
    }
    for (const std::string_view screen : screens) {
        std::vector<std::string> found = reshape.check(screen);
        if (found.empty()) continue;
        const std::size_t count = found.size();
        if (count > kDifferencesShown) found.resize(kDifferencesShown);
        failed[std::string{screen}] = {{"differences", count}, {"first", found}};
        if (player.reopenIfExited() || !inGame()) logInAfresh(player);
    }
    results["screens"] = screens.size();
    if (!failed.empty()) fail("{} of {} screens changed: {}", failed.size(), screens.size(), failed.dump(1));
}

}  // namespace

Commands reshapeCommands() {
    return {{"reshape", reshape}};
}

}  // namespace qf::drive
