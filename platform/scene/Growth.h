#pragma once

#include "platform/core/Geometry.h"

namespace qf {

class Node;

/// How a node follows a change of the screen's size: what its position and its size gain for each unit by
/// which the screen grows. The layout loader gives one to every node that its layout lets grow with the
/// screen; code that places a node by the screen's size gives it one too, so that a new shape moves the node
/// where that code would have put it.
struct Growth {
    Vec2 positionPerScreen;
    Vec2 sizePerScreen;
    /// Gives the node another size, in the way that suits its kind; null for setSize().
    void (*resize)(Node&, Size) = nullptr;

    /// Keeps its place from the top of the screen, as the top bar does.
    [[nodiscard]] static Growth fromTop() { return {.positionPerScreen = {0, 1}}; }
    /// Stays in the middle of the screen.
    [[nodiscard]] static Growth centred() { return {.positionPerScreen = {0.5, 0.5}}; }
    /// As large as the screen, from its bottom left.
    [[nodiscard]] static Growth wholeScreen() { return {.sizePerScreen = {1, 1}}; }

    friend bool operator==(const Growth&, const Growth&) = default;
};

/// Moves and sizes the subtree for a screen that grew by `screen` (negative where it shrank), as each node's
/// growth says. What code moved or sized since it was built keeps that change: only the growth is added.
void followScreen(Node& node, Vec2 screen);

}  // namespace qf
