#pragma once

#include "platform/widget/Image.h"

namespace qf {

/// The hole for a target's box: a small one is grown, and the corner is kept on the screen.
[[nodiscard]] Rect holeAround(Rect box, Size screen);

/// Darkens the screen but for a hole, and reports taps to the tutorial. Only taps in the hole reach the game,
/// and none does while the hole moves, nor after one has gone through until the hole moves again.
class GuideMask final : public Node {
public:
    /// It starts open.
    explicit GuideMask(Size screen);

    /// Moves the hole to a box of the scene. The box is taken by value: GCC 12 at -O2 turned `close`, which
    /// passes a temporary, into a jump that handed over an unwritten stack slot, and the hole went to a
    /// corner.
    void showMark(Rect box, bool framed);
    void open() { showMark(Rect::of(size()), false); }
    /// Shrinks the hole to nothing where it is.
    void close(bool framed);

    /// Covers a screen of a new size at once. An open mask stays open; a hole stays where it is, on the
    /// screen, until follow() moves it after its target.
    void fitScreen(Size screen);
    /// Puts the hole at once on a box that its target moved to, neither sliding nor blocking: a tap that
    /// was allowed through stays allowed.
    void follow(Rect box);

    /// Stands at the centre of the hole.
    [[nodiscard]] Node& pointView() const { return pointView_; }
    /// Where the hole is going, or is.
    [[nodiscard]] const Rect& hole() const { return hole_; }

private:
    Image& addPart(std::string name, Vec2 anchor);
    Image& addShade(std::string name, Vec2 anchor, Vec2 position);
    void moveFrame(const Rect& hole);
    void placeAt(const Rect& hole);
    void blockFor(double seconds);
    void clickPoint();

    Image& center_;
    Image& top_;
    Image& left_;
    Image& right_;
    Image& bottom_;
    Image& rectView_;
    Node& pointView_;
    Rect hole_;
    Timer blocking_;
};

}  // namespace qf
