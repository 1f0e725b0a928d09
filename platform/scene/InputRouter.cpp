/*
 * Finds the nodes under a finger and keeps sending them its events until it lifts. begin() records
 * in a Finger the nodes that claim the touch and those of them or their ancestors that catch
 * drags. deliver() offers each event to the catchers first, and the first to accept takes the
 * finger over while the others are cancelled. Nodes are held weakly, since a handler may free them
 * between two events.
 */
#include "platform/scene/InputRouter.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/Director.h"

namespace qf {
namespace {

// An inert ancestor silences the whole subtree below it. Null hears nothing, so callers can pass
// an expired Weak as it is.
bool hearsInput(const Node* node) {
    if (!node || !node->running()) return false;
    for (; node; node = node->parent()) {
        if (node->inert()) return false;
    }
    return true;
}

Touch cancelled(Touch touch) {
    touch.phase = TouchPhase::Cancelled;
    return touch;
}

}  // namespace

/// Returns true once the touch is swallowed.
bool InputRouter::collectClaimers(Node& node, const Affine& parentToScene, Vec2 point,
                                  std::vector<Node*>& found) {
    if (!node.visible()) return false;
    const Affine toScene = parentToScene * node.toParent();
    const Vec2 own = toScene.inverted().apply(point);
    if (node.clipping() && !Rect::of(node.size()).contains(own)) return false;
    if (node.look_.cullBounds && !node.look_.cullBounds->contains(own)) return false;

    const auto children = node.childrenInView(toScene, Rect::of({1, 1}, point));
    // The reverse of the order in drawWithChildren(): with children at z-orders -1, 0 and 2, the
    // touch is offered to 2, 0, the node itself and then -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
        if (collectClaimers(**child, toScene, point, found)) return true;
    }
    if (node.claimsTouch(own)) {
        found.push_back(&node);
        if (node.swallowsTouches()) return true;
    }
    for (; child != children.rend(); ++child) {
        if (collectClaimers(**child, toScene, point, found)) return true;
    }
    return false;
}

std::vector<Node*> InputRouter::nodesClaiming(Vec2 point) {
    // Pending layouts are carried out first, so that the search meets nodes where the next frame
    // draws them.
    director_.layOutNow();
    std::vector<Node*> found;
    if (Scene* scene = director_.runningScene()) collectClaimers(*scene, {}, point, found);
    return found;
}

void InputRouter::touch(int id, TouchPhase phase, Vec2 point) {
    if (phase == TouchPhase::Began) {
        touch(id, TouchPhase::Cancelled, point);  // In case the release was never reported.
        begin(id, point);
    }
    // Out of the table while handlers run, since they may cause more input.
    auto entry = fingers_.extract(id);
    // Moves and releases of a finger that is not in the table, as after cancelAll(), end here.
    if (!entry) return;
    Touch& last = entry.mapped().last;
    last.phase = phase;
    last.previous = std::exchange(last.point, point);
    deliver(entry.mapped());
    if (!last.finished()) fingers_.insert(std::move(entry));
}

void InputRouter::begin(int id, Vec2 point) {
    Finger finger{.last = {.id = id, .point = point, .start = point}};
    const std::vector<Node*> claimers = nodesClaiming(point);
    for (Node* claimer : claimers) {
        finger.claimers.emplace_back(claimer);
        // Walks from the claimer up to the root, so the innermost catcher is asked first. Claimers
        // often share ancestors, and each catcher is listed once.
        for (Node* node = claimer; node; node = node->parent()) {
            const bool known =
                std::ranges::find(finger.dragCatchers, node, &Weak<Node>::get) != finger.dragCatchers.end();
            if (node->catchesDrags() && !known) finger.dragCatchers.emplace_back(node);
        }
    }
    if (std::ranges::find(claimers, focus_.get()) == claimers.end()) setFocus(nullptr);
    fingers_.emplace(id, std::move(finger));
}

void InputRouter::deliver(Finger& finger) {
    for (const Weak<Node>& catcher : finger.dragCatchers) {
        if (!hearsInput(catcher.get())) continue;
        // Once the finger is dragging, the one catcher left still hears each event, but its answer
        // no longer matters. Returning here is needed, as handOver() replaces the list this loop
        // runs over.
        if (catcher->onDrag(finger.last) && !finger.dragging) return handOver(finger, catcher.get());
    }
    for (const Weak<Node>& claimer : finger.claimers) {
        if (hearsInput(claimer.get())) claimer->onTouch(finger.last);
    }
}

void InputRouter::handOver(Finger& finger, Node* catcher) {
    finger.dragging = true;
    // The finger's list shrinks to the new owner before the old one is walked. The others are told
    // without asking hearsInput(), so that even a node made inert meanwhile can drop its drag.
    for (const Weak<Node>& other : std::exchange(finger.dragCatchers, {catcher})) {
        if (other && other.get() != catcher) other->onDrag(cancelled(finger.last));
    }
    for (const Weak<Node>& claimer : std::exchange(finger.claimers, {})) {
        if (claimer) claimer->onTouch(cancelled(finger.last));
    }
}

void InputRouter::wheel(Vec2 point, double amount) {
    for (Node* claimer : nodesClaiming(point)) {
        // Climbs from each claimer until some node takes the wheel. An ancestor of two claimers
        // may be asked twice.
        for (Node* node = claimer; hearsInput(node); node = node->parent()) {
            if (node->onWheel(point, amount)) return;
        }
    }
}

void InputRouter::backKey() {
    if (keyboard()) {
        setFocus(nullptr);
    } else if (Scene* scene = director_.runningScene()) {
        scene->onBackKey();
    }
}

void InputRouter::cancelAll() {
    // The table is emptied before the handlers run, so a touch they begin is not caught up in this
    // loop.
    for (auto& [id, finger] : std::exchange(fingers_, {})) {
        finger.last = cancelled(finger.last);
        deliver(finger);
    }
    setFocus(nullptr);
}

void InputRouter::setFocus(Node* node) {
    if (node == focus_.get()) return;
    // focus_ already holds the new node when onFocusLost() runs, so a focus set in that handler
    // stays. The cast gives null for a freed node or one that takes no typing.
    auto* previous = dynamic_cast<KeyboardTarget*>(std::exchange(focus_, node).get());
    if (previous) previous->onFocusLost();
}

Node* InputRouter::focus() const {
    // A hidden or inert node stays in focus_ and is reported again once it can be seen and hears
    // input.
    Node* node = focus_.get();
    return hearsInput(node) && node->shown() ? node : nullptr;
}

KeyboardTarget* InputRouter::keyboard() const {
    return dynamic_cast<KeyboardTarget*>(focus());
}

}  // namespace qf
