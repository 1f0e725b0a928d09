/*
 * Darkens the screen with four shades as large as the screen itself, each set with one corner on a
 * corner of the hole. An invisible centre part takes the taps in the hole, and whether it swallows
 * them decides if the game gets them too. showMark() slides the parts and blocks taps meanwhile,
 * while placeAt() puts them in place at once and leaves the blocking as it is. hole_ holds the
 * place that the parts are heading for, so it can differ from what is seen during a slide.
 */
#include "script/quillfen/guide/logic/GuideMask.h"

#include "script/framework/Tap.h"
#include "script/stores/GuideModel.h"

namespace qf {
namespace {

constexpr int kShadeOpacity = 125;
constexpr double kMoveSeconds = 0.3;
/// A tap in the hole closes it to taps until the next step moves it, so that a hurried second tap cannot
/// reach whatever the first one put in the target's place. Should the first be lost or miss, the hole opens
/// again after this long.
constexpr double kPauseAfterTap = 3;

// A target that is smaller than this both ways gets the margin on all four sides.
constexpr double kSmallTarget = 80;
constexpr double kSmallTargetMargin = 15;

constexpr Size kFirstFrameSize{100, 100};
/// The frame stands out by this much at the top and on the left only.
constexpr double kFrameOverhang = 5;

void clickAny() {
    l_guideModel->trigger(GuideCondition::CLICK_ANY);
}

void slide(Node& node, Vec2 to) {
    // A slide left over from the step before would otherwise pull the part elsewhere.
    node.stopAllActions();
    node.run(act::moveTo(kMoveSeconds, to));
}

}  // namespace

// A box of 40 by 40 at (10, 200) grows to 70 by 70 at (-5, 185), and its corner is then moved to
// (0, 185) with the size kept. An empty box is not grown, so that close() can shrink the hole to
// nothing.
Rect holeAround(Rect box, Size screen) {
    if (!box.empty() && box.width < kSmallTarget && box.height < kSmallTarget) {
        box = Rect::fromEdges(box.x - kSmallTargetMargin, box.y - kSmallTargetMargin,
                              box.right() + kSmallTargetMargin, box.top() + kSmallTargetMargin);
    }
    return Rect::of(box.size(),
                    {std::clamp(box.x, 0.0, screen.width), std::clamp(box.y, 0.0, screen.height)});
}

GuideMask::GuideMask(Size screen)
    : center_(addPart("center", anchors::kBottomLeft)),
      top_(addShade("top", anchors::kBottomRight, screen.at(anchors::kTopRight))),
      left_(addShade("left", anchors::kTopRight, screen.at(anchors::kTopLeft))),
      right_(addShade("right", anchors::kBottomLeft, screen.at(anchors::kBottomRight))),
      bottom_(addShade("bottom", anchors::kTopLeft, {})),
      rectView_(add<Image>("image/guide/yindao_kuang.png")),
      pointView_(add()),
      hole_(Rect::of(screen)) {
    setSize(screen);
    for (Image* part : {&center_, &top_, &left_, &right_, &bottom_}) {
        part->setFixedSize(screen);
    }

    center_.setOpacity(0);
    // Taps in the hole are reported and still reach the game.
    center_.setSwallowsTouches(false);
    bindTap(center_, {this, &GuideMask::clickPoint});

    rectView_.setName("rectView");
    rectView_.setAnchor(anchors::kTopLeft);
    rectView_.setFixedSize(kFirstFrameSize);
    rectView_.setVisible(false);
    pointView_.setName("pointView");
}

Image& GuideMask::addPart(std::string name, Vec2 anchor) {
    auto& part = add<Image>("image/panel/daitu.png");
    part.setName(std::move(name));
    part.setAnchor(anchor);
    part.setTouchable(true);
    return part;
}

Image& GuideMask::addShade(std::string name, Vec2 anchor, Vec2 position) {
    Image& shade = addPart(std::move(name), anchor);
    shade.setPosition(position);
    shade.setTint(Color::rgb(0));
    shade.setOpacity(kShadeOpacity);
    bindTap(shade, {this, clickAny});
    return shade;
}

void GuideMask::showMark(Rect box, bool framed) {
    const Rect hole = holeAround(box, size());
    hole_ = hole;
    center_.setVisible(true);
    // The hole lets no taps through for as long as the parts slide.
    blockFor(kMoveSeconds);

    // The shades lie around the hole like a pinwheel: the top one reaches to the hole's right
    // edge, the right one down to its lower edge, and so on. They meet without overlapping, so no
    // area is darkened twice.
    slide(top_, {hole.right(), hole.top()});
    slide(left_, {hole.x, hole.top()});
    slide(right_, {hole.right(), hole.y});
    slide(bottom_, hole.origin());
    pointView_.setPosition(hole.center());

    rectView_.setVisible(framed);
    if (framed) moveFrame(hole);
}

void GuideMask::close(bool framed) {
    // The positions are those of the moment, even halfway through a slide, so the hole closes
    // where it is seen. With left_ at x 100 and right_ at x 300, it shrinks towards 200.
    const Vec2 middle{(left_.position().x + right_.position().x) / 2,
                      (top_.position().y + bottom_.position().y) / 2};
    showMark(Rect::of({}, middle), framed);
}

void GuideMask::fitScreen(Size screen) {
    // This must be asked before setSize(), since an open hole is known by having the mask's old
    // size.
    const bool wasOpen = hole_ == Rect::of(size());
    setSize(screen);
    for (Image* part : {&center_, &top_, &left_, &right_, &bottom_}) {
        part->setFixedSize(screen);
    }
    if (wasOpen) return placeAt(Rect::of(screen));
    // A hole at x 900 goes to 800 when the screen is now 800 wide, until follow() measures its
    // target again.
    placeAt(Rect::of(hole_.size(),
                     {std::clamp(hole_.x, 0.0, screen.width), std::clamp(hole_.y, 0.0, screen.height)}));
}

void GuideMask::follow(Rect box) {
    placeAt(holeAround(box, size()));
}

/// Where showMark() slides the parts to, at once.
void GuideMask::placeAt(const Rect& hole) {
    hole_ = hole;
    const auto place = [](Node& node, Vec2 at) {
        node.stopAllActions();
        node.setPosition(at);
    };
    place(top_, {hole.right(), hole.top()});
    place(left_, {hole.x, hole.top()});
    place(right_, {hole.right(), hole.y});
    place(bottom_, hole.origin());
    pointView_.setPosition(hole.center());
    if (!rectView_.visible()) return;
    place(rectView_, {hole.x - kFrameOverhang, hole.top() + kFrameOverhang});
    rectView_.setFixedSize({hole.width + kFrameOverhang, hole.height + kFrameOverhang});
}

void GuideMask::moveFrame(const Rect& hole) {
    // For a hole of 100 by 60 at (200, 300), the frame's top left corner is at (195, 365) and its
    // size is 105 by 65, so its right and lower edges lie on those of the hole.
    slide(rectView_, {hole.x - kFrameOverhang, hole.top() + kFrameOverhang});
    rectView_.setFixedSize({hole.width + kFrameOverhang, hole.height + kFrameOverhang});
}

void GuideMask::blockFor(double seconds) {
    center_.setSwallowsTouches(true);
    // The newest block replaces the one before, so a step's short slide also ends the long pause
    // after a tap.
    blocking_.cancel();
    blocking_ = after(seconds, [this] {
        center_.setSwallowsTouches(false);
        // With no step running the centre part is hidden, as there is nothing to report.
        center_.setVisible(l_guideModel->isStepRunning());
    });
}

void GuideMask::clickPoint() {
    // A tap that the closed hole took counts for nothing, and holds it closed no longer.
    if (!l_guideModel->isStepRunning() || blocking_.active()) return;
    // The block comes before the reports, because a report can lead to the next step, whose
    // showMark() sets its own shorter block. In the other order, the long pause would replace that
    // one.
    blockFor(kPauseAfterTap);
    l_guideModel->trigger(GuideCondition::CLICK_POINT);
    clickAny();
}

}  // namespace qf
