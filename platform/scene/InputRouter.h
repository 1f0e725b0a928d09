#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace qf {

class Director;

/// The keys that edit a text.
enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Return };

/// What a node that takes typing also derives from.
class KeyboardTarget {
public:
    /// Typed or pasted UTF-8.
    virtual void onTextInput(std::string_view text) = 0;
    /// What the input method is still composing; it replaces the previous composition.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;

protected:
    virtual ~KeyboardTarget() = default;
};

/// Hands touches, the wheel and keys to the nodes of the running scene. Points are in scene coordinates.
///
/// A touch is offered to the visible nodes under it from front to back, until one that claims it also
/// swallows it. The nodes that claimed it hear the rest of it wherever it goes.
class InputRouter {
public:
    explicit InputRouter(Director& director) : director_(director) {}

    void touch(int id, TouchPhase phase, Vec2 point);
    void wheel(Vec2 point, double amount);
    /// Ends typing if a text is being edited; otherwise goes to the scene.
    void backKey();
    /// Cancels every touch and ends typing.
    void cancelAll();

    /// The nodes that a touch beginning there would reach, the foremost first.
    [[nodiscard]] std::vector<Node*> nodesClaiming(Vec2 point);

    /// Sends typing to a node that is also a KeyboardTarget, or with null to none. A touch elsewhere ends it.
    void setFocus(Node* node);
    [[nodiscard]] Node* focus() const;
    /// Null while nothing takes typing.
    [[nodiscard]] KeyboardTarget* keyboard() const;

private:
    struct Finger {
        Touch last;
        std::vector<Weak<Node>> claimers;
        std::vector<Weak<Node>> dragCatchers;
        bool dragging = false;
    };

    static bool collectClaimers(Node& node, const Affine& parentToScene, Vec2 point,
                                std::vector<Node*>& found);
    static void deliver(Finger& finger);
    static void handOver(Finger& finger, Node* catcher);
    void begin(int id, Vec2 point);

    Director& director_;
    std::map<int, Finger> fingers_;
    Weak<Node> focus_;
};

}  // namespace qf
