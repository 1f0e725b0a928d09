#include "script/quillfen/home/model/CityStart.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qf {
namespace {

/// A move of less than this is taken as none, so that a plate that only touches a button is not under it.
constexpr double kTolerance = 1e-6;

/// The moves that put one plate under one button, or across a side of the view: an open box, since touching
/// is allowed.
struct Blocked {
    Rect moves;
    std::size_t label;
    /// Across a side of the view rather than under a button.
    bool side = false;

    [[nodiscard]] bool holds(Vec2 move) const {
        return move.x > moves.x + kTolerance && move.x < moves.right() - kTolerance &&
               move.y > moves.y + kTolerance && move.y < moves.top() - kTolerance;
    }
};

/// Boxes that share no more than an edge or a corner still meet, so that a thin box is not lost.
bool meet(const Rect& one, const Rect& other) {
    return one.x <= other.right() && other.x <= one.right() && one.y <= other.top() && other.y <= one.top();
}

/// The moves that keep `inner` wholly inside `outer`.
Rect movesInside(const Rect& inner, const Rect& outer) {
    return Rect::fromEdges(outer.x - inner.x, outer.y - inner.y, outer.right() - inner.right(),
                           outer.top() - inner.top());
}

/// Where the heart cannot be kept in view within the reach, the reach alone.
Rect allowedMoves(const CityStartScene& scene) {
    const Rect heart = movesInside(scene.heart, scene.view);
    const bool fits = scene.heart.width <= scene.view.width && scene.heart.height <= scene.view.height;
    return fits && meet(heart, scene.reach) ? heart.intersected(scene.reach) : scene.reach;
}

std::vector<Blocked> blockedMoves(const CityStartScene& scene, const Rect& allowed) {
    // A side of the view is a button of no width: a plate that lies across it is cut by the screen's edge or
    // by a bar.
    const Rect& view = scene.view;
    const Rect sides[] = {{view.x, view.y, 0, view.height},
                          {view.right(), view.y, 0, view.height},
                          {view.x, view.y, view.width, 0},
                          {view.x, view.top(), view.width, 0}};
    std::vector<Blocked> blocked;
    for (std::size_t label = 0; label < scene.labels.size(); ++label) {
        const Rect& plate = scene.labels[label];
        const auto block = [&](const Rect& button, bool side) {
            const Rect moves = Rect::fromEdges(button.x - plate.right(), button.y - plate.top(),
                                               button.right() - plate.x, button.top() - plate.y);
            if (!moves.empty() && meet(moves, allowed)) blocked.push_back({moves, label, side});
        };
        for (const Rect& button : scene.buttons)
            block(button, false);
        for (const Rect& side : sides)
            block(side, true);
    }
    return blocked;
}

/// The nearest allowed move lies at no move, at an edge of the allowed moves or at an edge of a blocked box,
/// along each axis: elsewhere it could slide nearer to no move.
std::vector<Vec2> candidates(const Rect& allowed, const std::vector<Blocked>& blocked) {
    const auto values = [](double low, double high, auto&& edges) {
        std::vector<double> found{std::clamp(0.0, low, high), low, high};
        edges(found);
        std::erase_if(found, [&](double value) { return value < low || value > high; });
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    };
    const auto xs = values(allowed.x, allowed.right(), [&](std::vector<double>& found) {
        for (const auto& each : blocked) {
            found.push_back(each.moves.x);
            found.push_back(each.moves.right());
        }
    });
    const auto ys = values(allowed.y, allowed.top(), [&](std::vector<double>& found) {
        for (const auto& each : blocked) {
            found.push_back(each.moves.y);
            found.push_back(each.moves.top());
        }
    });
    std::vector<Vec2> moves;
    moves.reserve(xs.size() * ys.size());
    for (const double x : xs) {
        for (const double y : ys)
            moves.push_back({x, y});
    }
    std::ranges::stable_sort(moves, {}, [](Vec2 move) { return move.x * move.x + move.y * move.y; });
    return moves;
}

/// The plates under a button, then those across a side: a plate under a button hides its name, one at the
/// edge only loses part of it, so the first count weighs more.
std::pair<std::size_t, std::size_t> coveredAt(Vec2 move, const std::vector<Blocked>& blocked,
                                              std::size_t labels) {
    std::vector<bool> covered(labels);
    std::vector<bool> cut(labels);
    for (const auto& each : blocked) {
        if (each.holds(move)) (each.side ? cut : covered)[each.label] = true;
    }
    return {static_cast<std::size_t>(std::ranges::count(covered, true)),
            static_cast<std::size_t>(std::ranges::count(cut, true))};
}

}  // namespace

Vec2 cityStart(const CityStartScene& scene) {
    const Rect allowed = allowedMoves(scene);
    const auto blocked = blockedMoves(scene, allowed);
    const auto moves = candidates(allowed, blocked);

    const auto clear = std::ranges::find_if(moves, [&](Vec2 move) {
        return std::ranges::none_of(blocked, [move](const Blocked& each) { return each.holds(move); });
    });
    if (clear != moves.end()) return scene.rule + *clear;

    Vec2 best = moves.front();
    std::pair fewest{scene.labels.size() + 1, std::size_t{0}};
    for (const Vec2 move : moves) {
        if (const auto covered = coveredAt(move, blocked, scene.labels.size()); covered < fewest) {
            fewest = covered;
            best = move;
        }
    }
    return scene.rule + best;
}

}  // namespace qf
