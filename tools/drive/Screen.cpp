/*
 * Finds nodes in the running scene by path, judges whether a finger could reach them, and reads
 * their texts. resolve() splits a path into Steps and passes the nodes found by one as roots to
 * the next; findShown() then sorts the result by obstruction(), which needs the node's centre, its
 * clipped view and what lies in front. The pointers returned belong to the scene and hold only
 * while it keeps those nodes.
 */
#include "tools/drive/Screen.h"

#include <algorithm>
#include <unordered_set>

#include "platform/scene/Director.h"
#include "platform/widget/TextHolder.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Failure.h"

namespace qf::drive {
namespace {

enum class Hidden { Skipped, Included };

/// Visits the nodes below `root`, parents before their children.
void walk(const Node& root, Hidden hidden, const auto& visit) {
    for (const auto& child : root.children()) {
        // Leaving out a hidden child leaves out all below it, whatever its own visibility.
        if (!child->visible() && hidden == Hidden::Skipped) continue;
        visit(*child);
        walk(*child, hidden, visit);
    }
}

const std::string* ownText(const Node& node) {
    const auto* holder = dynamic_cast<const TextHolder*>(&node);
    return holder ? &holder->text() : nullptr;
}

bool shows(const Node& node, std::string_view pattern) {
    const std::string* text = ownText(node);
    return text && matches(pattern, *text);
}

/// One step of a path: `name` or `"text"`, then perhaps `[2]` or `["text"]`.
class Step {
public:
    // For list[2] the name is list and the choice is 2; for row["Sword"] the choice is quoted and
    // becomes holding_. The step keeps views into the path, which must outlive it.
    explicit Step(std::string_view written) : name_(written.substr(0, findUnquoted(written, '['))) {
        if (name_.empty()) fail("a step of the path is empty");
        if (name_.size() == written.size()) return;
        if (!written.ends_with(']')) fail("'{}' lacks its ]", written);
        const std::string_view choice = written.substr(name_.size() + 1, written.size() - name_.size() - 2);
        holding_ = unquoted(choice);
        if (!holding_) position_ = Arguments(choice).integer();
    }

    [[nodiscard]] std::vector<Node*> below(const std::vector<Node*>& roots, Hidden hidden) const {
        std::vector<Node*> found;
        // One root can lie below another, and its nodes would then be met twice and shift the
        // positions.
        std::unordered_set<const Node*> seen;
        const auto consider = [&](Node& node) {
            if (accepts(node) && seen.insert(&node).second) found.push_back(&node);
        };
        for (Node* root : roots) {
            if (!root->parent()) consider(*root);  // The scene, which lies below nothing.
            walk(*root, hidden, consider);
        }
        if (!position_) return found;
        // Positions count from 1, or from the end if negative: of 5 found, [2] gives index 1 and
        // [-1] index 4, while [0] and [6] find nothing.
        const std::ptrdiff_t index = *position_ < 0 ? std::ssize(found) + *position_ : *position_ - 1;
        if (index < 0 || index >= std::ssize(found)) return {};
        return {found[static_cast<std::size_t>(index)]};
    }

private:
    [[nodiscard]] bool accepts(const Node& node) const {
        const auto text = unquoted(name_);
        if (text ? !shows(node, *text) : !matches(name_, node.name())) return false;
        if (!holding_) return true;
        // The wanted text may be the node's own or that of a shown node at any depth below it;
        // hidden ones do not count even when the search includes them.
        bool holds = shows(node, *holding_);
        walk(node, Hidden::Skipped, [&](const Node& below) { holds = holds || shows(below, *holding_); });
        return holds;
    }

    std::string_view name_;
    std::optional<std::string_view> holding_;
    std::optional<int> position_;
};

std::vector<Node*> resolve(std::string_view path, Hidden hidden) {
    if (!l_director->runningScene()) return {};
    l_director->layOutNow();
    std::vector<Node*> found{l_director->runningScene()};
    // For menu/list[2] the steps start at 0 and 5, and 13 ends the loop. Because start may equal
    // the size, an empty path or a trailing slash gives an empty step, which fails.
    for (std::size_t start = 0; start <= path.size();) {
        const std::string_view step = path.substr(start, findUnquoted(path.substr(start), '/'));
        found = Step(step).below(found, hidden);
        start += step.size() + 1;
    }
    return found;
}

/// From the scene down to the node.
std::vector<const Node*> lineOf(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* each = &node; each; each = each->parent()) {
        line.push_back(each);
    }
    std::ranges::reverse(line);
    return line;
}

/// A node is covered neither by its own parts nor by what it is a part of.
bool covers(const Node& front, const Node& back) {
    const auto frontLine = lineOf(front);
    const auto backLine = lineOf(back);
    // The first difference is where the two lines branch into siblings, and the later sibling
    // counts as the one in front. If one line ends there, one node holds the other.
    const auto [frontBranch, backBranch] = std::ranges::mismatch(frontLine, backLine);
    if (frontBranch == frontLine.end() || backBranch == backLine.end()) return false;
    const auto siblings = (*frontBranch)->parent()->children();
    const auto placeOf = [&](const Node* node) {
        return std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
    };
    return placeOf(*frontBranch) > placeOf(*backBranch);
}

/// The part of the screen in which the node can show.
Rect viewOf(const Node& node) {
    Rect view = Rect::of(l_director->screenSize());
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipping()) view = view.intersected(above->sceneBounds());
    }
    return view;
}

}  // namespace

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    l_director->layOutNow();
    if (const Scene* scene = l_director->runningScene()) {
        walk(*scene, Hidden::Skipped, [&nodes](Node& node) { nodes.push_back(&node); });
    }
    return nodes;
}

int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

std::vector<Node*> tappableNodes() {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [](const Node* node) {
        return !node->claimsTouch(node->ownBounds().center()) || obstruction(*node);
    });
    return nodes;
}

std::vector<Node*> findShown(std::string_view path) {
    std::vector<Node*> found = resolve(path, Hidden::Skipped);
    // The order of the scene is kept within both groups.
    std::ranges::stable_partition(found, [](const Node* node) { return !obstruction(*node); });
    return found;
}

std::string whyNotShown(std::string_view path) {
    // The answer makes sense only after findShown() came back empty: a node that is shown would be
    // called hidden too.
    return fmt::format("{} is {}", path, resolve(path, Hidden::Included).empty() ? "not there" : "hidden");
}

std::string pathOf(const Node& node) {
    std::string path;
    for (const Node* each : lineOf(node)) {
        // The scene and unnamed nodes on the way are left out; the node itself is kept, by its
        // kind in brackets if it has no name.
        if (each != &node && (!each->parent() || each->name().empty())) continue;
        if (!path.empty()) path += '/';
        path += each->name().empty() ? fmt::format("({})", each->kind()) : each->name();
    }
    return path;
}

Vec2 centerOf(const Node& node) {
    const Rect own = node.sceneBounds();
    return (own.empty() ? own.united(node.sceneBoundsWithChildren()) : own).center();
}

bool inView(const Node& node) {
    return viewOf(node).intersects(node.sceneBounds().united(node.sceneBoundsWithChildren())) &&
           std::ranges::none_of(lineOf(node), [](const Node* each) { return each->opacity() == 0; });
}

Problem obstruction(const Node& node) {
    const Vec2 center = centerOf(node);
    if (!viewOf(node).contains(center)) return fmt::format("{} is out of view", pathOf(node));

    const std::vector<Node*> claimers = l_director->input().nodesClaiming(center);
    // Where nothing claims the touch, nothing can be in the way, so a plain label in view passes
    // here, before the test for inert nodes.
    if (claimers.empty()) return std::nullopt;
    // The last claimer counts as the foremost; covers() lets it pass if it is the node, a part of
    // it or one of its parents.
    const Node& last = *claimers.back();
    if (last.swallowsTouches() && covers(last, node))
        return fmt::format("{} is covered by {}", pathOf(node), pathOf(last));
    if (std::ranges::any_of(lineOf(node), &Node::inert))
        return fmt::format("{} hears no input", pathOf(node));
    return std::nullopt;
}

std::string textOf(const Node& node) {
    if (const std::string* text = ownText(node)) return *text;
    std::string joined;
    for (const auto& child : node.children()) {
        const std::string part = child->visible() ? textOf(*child) : "";
        if (!joined.empty() && !part.empty()) joined += ' ';
        joined += part;
    }
    return joined;
}

std::vector<std::string> textsInView() {
    std::vector<std::string> texts;
    for (const Node* node : shownNodes()) {
        const std::string* text = ownText(*node);
        if (!text || text->empty() || !inView(*node)) continue;
        // Repeats are dropped only side by side: A, A, B, A gives A, B, A.
        if (texts.empty() || texts.back() != *text) texts.push_back(*text);
    }
    return texts;
}

bool matches(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The star is tried at growing lengths, from nothing to the whole rest: a*c against abc fails
    // on bc, then matches on c.
    for (std::size_t skipped = star; skipped <= text.size(); ++skipped) {
        if (matches(pattern.substr(star + 1), text.substr(skipped))) return true;
    }
    return false;
}

}  // namespace qf::drive
