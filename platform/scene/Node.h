#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Owner.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Action.h"
#include "platform/scene/Growth.h"
#include "platform/scene/Touch.h"

namespace qf {

class DrawList;

/// The events of a node's life. A whole subtree hears onEnter, children before parents, before any of it
/// hears onEnterTransitionFinish. Both come again when a scene pushed over the node's is popped.
class SceneListener {
public:
    virtual ~SceneListener() = default;

    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExit() {}
    /// The node has been removed for good, and is freed at the end of the frame.
    virtual void onCleanup() {}
};

/// Where a node is drawn and through what colour, its ancestors' included.
class MovingCache;

struct DrawState {
    Affine toScene;
    Color color;
};

/// One element of a scene. It owns its children, its running actions and its controller.
///
/// A node's own space has its origin at its bottom left corner; its position is where its anchor lies in its
/// parent's space. remove() detaches it at once but frees it only at the end of the frame, so a handler may
/// remove its own node and go on. Whoever remembers a node for longer holds a Weak<Node>.
class Node : public Owner, protected SceneListener {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kOpaque = 255;

    Node();
    ~Node() override;

    // The tree

    /// Makes a child in place: `auto& icon = add<Image>("image/icon/gold.png");`
    template <class Child = Node, class... Args>
    Child& add(Args&&... args) {
        return addChild(std::make_unique<Child>(std::forward<Args>(args)...));
    }

    template <class Child>
    Child& addChild(std::unique_ptr<Child> child) {
        Child& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Adds a child that is drawn just over `sibling`, one of the direct children, and under the children
    /// that come after it, as what belongs to one screen stays under the screens opened after it.
    Node& addChildAbove(const Node& sibling, std::unique_ptr<Node> child);

    /// Takes the node out of its parent for good: its actions stop, and all that it owns counts as gone.
    void remove();
    virtual void removeAllChildren();

    /// Takes the node out of its parent and hands it over, alive, with its actions waiting.
    [[nodiscard]] std::unique_ptr<Node> detach();

    /// Moves the node from its parent to `parent`, as addChild() would add it there. From one parent in the
    /// running scene to another it stays in the scene: nothing below it hears of the move, and its actions go
    /// on. Otherwise it leaves or enters as the new parent does. Does nothing for a node without a parent.
    void moveTo(Node& parent);

    /// A deep copy of how the tree looks. Actions, listeners and controllers are not copied.
    [[nodiscard]] std::unique_ptr<Node> clone() const;

    /// Asks for the memory of the whole subtree at once, ahead of work that will read much of it: a row
    /// filled long ago has left the cache, and work that reads it node by node would wait for each node in
    /// turn.
    void prefetch() const;

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order: by z-order, then by arrival.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }
    [[nodiscard]] virtual Node* childByTag(int tag) const;
    [[nodiscard]] virtual Node* childByName(std::string_view name) const;

    /// Searches this node, then its children, then each child's subtree in the same way.
    [[nodiscard]] Node* find(std::string_view name);
    /// Like find(), for the first node whose class is exactly the given one.
    [[nodiscard]] Node* findKind(const std::type_info& kind);

    /// Null when there is no node of that name, or when it is no `Kind`.
    template <class Kind>
    [[nodiscard]] Kind* find(std::string_view name) {
        return dynamic_cast<Kind*>(find(name));
    }
    template <class Kind>
    [[nodiscard]] Kind* findKind() {
        return static_cast<Kind*>(findKind(typeid(Kind)));
    }

    /// True while the node is in the running scene.
    [[nodiscard]] bool running() const { return life_ != Life::Outside; }

    /// The controller hears the node's life events right after the node does, and is freed with it.
    void setController(std::unique_ptr<SceneListener> controller) { controller_ = std::move(controller); }
    [[nodiscard]] SceneListener* controller() const { return controller_.get(); }

    // Identity

    /// A lower-case word for the class, as layouts and the driver spell it.
    [[nodiscard]] virtual std::string_view kind() const { return "node"; }
    [[nodiscard]] const std::string& name() const { return look_.name; }
    void setName(std::string name) { look_.name = std::move(name); }
    [[nodiscard]] int tag() const { return look_.tag; }
    void setTag(int tag) { look_.tag = tag; }

    // Place

    [[nodiscard]] Vec2 position() const { return look_.position; }
    /// A hidden node, or one kept out of the last frame by its cull bounds that moves to where they are still
    /// out of view, changes nothing on the screen, so it asks for no frame: a flight that crosses the unseen
    /// part of a map costs nothing.
    void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, position().y}); }
    void setY(double y) { setPosition({position().x, y}); }

    [[nodiscard]] Size size() const { return look_.size; }
    void setSize(Size size);
    void setWidth(double width) { setSize({width, size().height}); }
    void setHeight(double height) { setSize({size().width, height}); }

    /// How the node follows a change of the screen's size (followScreen()); null when it stays as it is.
    [[nodiscard]] const Growth* growth() const { return growth_.get(); }
    void setGrowth(const Growth& growth);
    /// Keeps what the node's size gains with the screen, and has its position gain `perScreen`: for code that
    /// places a node by the screen's size.
    void setPositionGrowth(Vec2 perScreen);

    [[nodiscard]] Vec2 anchor() const { return look_.anchor; }
    void setAnchor(Vec2 anchor) { change(look_.anchor, anchor); }

    [[nodiscard]] Vec2 scale() const { return look_.scale; }
    void setScale(Vec2 scale) { change(look_.scale, scale); }
    void setScale(double scale) { setScale({scale, scale}); }
    /// A node that scales in would have every glyph under it rasterised again at each size that it passes
    /// through. Given the scale at which it comes to rest, its texts are rasterised once, at the size that
    /// they take there, and scaled with the node as pictures are, until this is set back to 0.
    void setTextRestScale(double scale) { change(look_.textRestScale, static_cast<float>(scale)); }

    /// Clockwise, in degrees.
    [[nodiscard]] double rotation() const { return look_.rotation; }
    void setRotation(double degrees) { change(look_.rotation, degrees); }

    /// Mirrors the node within its own rectangle.
    [[nodiscard]] bool flippedX() const { return look_.flippedX; }
    [[nodiscard]] bool flippedY() const { return look_.flippedY; }
    void setFlippedX(bool flipped) { change(look_.flippedX, flipped); }
    void setFlippedY(bool flipped) { change(look_.flippedY, flipped); }

    /// Children with a negative z-order are drawn under their parent.
    [[nodiscard]] int zOrder() const { return look_.zOrder; }
    void setZOrder(int zOrder);

    [[nodiscard]] Affine toParent() const;
    [[nodiscard]] Affine toScene() const;
    [[nodiscard]] Vec2 pointToScene(Vec2 own) const { return toScene().apply(own); }
    [[nodiscard]] Vec2 pointFromScene(Vec2 scene) const { return toScene().inverted().apply(scene); }

    /// What the node itself covers, in its own space.
    [[nodiscard]] virtual Rect ownBounds() const { return Rect::of(size()); }
    /// What the node itself covers, in its parent's space and in the scene's.
    [[nodiscard]] Rect bounds() const { return toParent().apply(ownBounds()); }
    [[nodiscard]] Rect sceneBounds() const { return toScene().apply(ownBounds()); }
    /// What the node and its visible descendants cover, in the scene's space.
    [[nodiscard]] Rect sceneBoundsWithChildren() const;

    // Look

    [[nodiscard]] bool visible() const { return look_.visible; }
    void setVisible(bool visible) { change(look_.visible, visible); }
    /// True when the node and all its ancestors are visible.
    [[nodiscard]] bool shown() const;

    /// Opacity (0 to 255) and tint apply to the children too.
    [[nodiscard]] int opacity() const { return look_.color.a; }
    void setOpacity(int opacity);
    [[nodiscard]] Color tint() const { return look_.color.withAlpha(kOpaque); }
    void setTint(Color tint) { change(look_.color, tint.withAlpha(look_.color.a)); }

    /// A clipping node's children neither show nor take touches outside its rectangle.
    [[nodiscard]] bool clipping() const { return look_.clipping; }
    void setClipping(bool clipping) { change(look_.clipping, clipping); }

    /// Promises that the subtree stays within this rectangle of the node's own space, so that it can be
    /// skipped as a whole while that is out of view.
    void setCullBounds(std::optional<Rect> bounds) { change(look_.cullBounds, bounds); }

    /// Adds the subtree to the list.
    void render(DrawList& list, const DrawState& parentState);
    /// While the node moves on screen, its subtree is drawn into a texture of its own, as it lies in its own
    /// space, and the texture is moved, with only what changes within the subtree drawn into it again; at
    /// rest it is drawn as usual. For a large ground that the player drags, which most of the screen shows
    /// and little of which moves. The texture goes soon after the node comes to rest.
    void setCachedWhileMoving(bool cached);

    // Actions and timers. They run while the node is in the running scene, and end when it is removed.

    Timer run(Action action, int tag = kNoTag);
    Timer after(double delay, std::function<void()> function);

    /// `tick` may take the seconds since its last call. An interval of 0 means every frame.
    template <class Tick>
    Timer every(double interval, Tick tick) {
        return run(act::every(interval, [this, tick = std::move(tick)](double elapsed) mutable {
            callAsDeclared(this, tick, elapsed);
        }));
    }

    void stopAllActions();
    void stopActions(int tag);
    [[nodiscard]] bool hasAction(int tag) const;
    /// Holds this node's actions; its children's go on.
    void setPaused(bool paused) { paused_ = paused; }

    // Input, as InputRouter hands it out

    /// An inert subtree still shields what lies under it, but hears no input.
    void setInert(bool inert) { inert_ = inert; }
    [[nodiscard]] bool inert() const { return inert_; }

    /// Whether a touch that begins at this point of the node's own space is the node's to follow.
    [[nodiscard]] virtual bool claimsTouch(Vec2 /*point*/) const { return false; }
    /// Whether a claimed touch is kept from the nodes underneath.
    [[nodiscard]] virtual bool swallowsTouches() const { return true; }
    virtual void onTouch(const Touch& /*touch*/) {}

    /// A node that catches drags is offered, through onDrag, every event of the touches that it or a
    /// descendant claims, innermost first. Answering true takes the touch: everyone else hears it cancelled,
    /// and the rest of it comes to this onDrag alone.
    [[nodiscard]] virtual bool catchesDrags() const { return false; }
    virtual bool onDrag(const Touch& /*touch*/) { return false; }

    /// Offered to the nodes that would claim a touch at `point` (in scene coordinates), and to their
    /// ancestors, until one answers true. A positive amount is a turn away from the player.
    virtual bool onWheel(Vec2 /*point*/, double /*amount*/) { return false; }

protected:
    /// Copies how the node looks, and none of its children.
    Node(const Node& other);

    /// Every class of node overrides this with `std::make_unique<Class>(*this)`.
    [[nodiscard]] virtual std::unique_ptr<Node> cloneSelf() const;
    /// For a class that keeps pointers to children of its own to override.
    virtual void cloneChildrenOf(const Node& original);

    /// Where addChild() puts a child. A container overrides it to put it among its content.
    virtual void adopt(std::unique_ptr<Node> child) { attach(std::move(child)); }
    /// Makes it a direct child: the last of its z-order, or the one at `index`.
    void attach(std::unique_ptr<Node> child, std::optional<std::size_t> index = std::nullopt);

    virtual void onSizeChanged() {}
    /// A child came, went or changed its size; one that went is no longer among the children.
    virtual void onChildrenChanged(const Node& /*child*/) {}

    /// Has layOut() called once, before the next frame is drawn or touched.
    void requestLayout();
    virtual void layOut() {}

    /// Draws the node itself.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// The children that may show within `view`, a rectangle of the scene. A long list narrows them down.
    [[nodiscard]] virtual std::span<const std::unique_ptr<Node>> childrenInView(const Affine& toScene,
                                                                                const Rect& view) const;

    /// Says that the screen must be drawn again.
    void invalidate() const;

    template <class Value>
    void change(Value& field, const std::type_identity_t<Value>& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }

private:
    friend class Director;
    friend class InputRouter;
    class RunningAction;

    enum class Life : std::uint8_t { Outside, Entered, Settled };

    struct Look {
        std::string name;
        int tag = kNoTag;
        int zOrder = 0;
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        Size size;
        double rotation = 0;
        std::optional<Rect> cullBounds;
        Color color;
        /// 0 for none: setTextRestScale().
        float textRestScale = 0;
        bool visible = true;
        bool flippedX = false;
        bool flippedY = false;
        bool clipping = false;
    };

    void enter();
    void finishEntering();
    void exit();
    void cleanUp();
    void announce(void (SceneListener::*event)());
    void prefetchChildren() const;
    /// How many times larger than drawn the glyphs under it are rasterised, by setTextRestScale().
    [[nodiscard]] double textScaleToRest() const;
    void drawWithChildren(DrawList& list, const DrawState& state);
    void forEachChild(void (Node::*operation)());

    void insertChild(std::unique_ptr<Node> child, std::optional<std::size_t> index);
    std::unique_ptr<Node> releaseChild(const Node& child);
    template <class Matches>
    Node* findBelow(const Matches& matches);

    // What the walks through a tree read, on entering or leaving the scene, comes first, beside the pointer
    // to the virtual functions and in the room that Owner leaves at its end: a walk over rows that have gone
    // out of the cache then costs a node one or two lines of memory instead of three.
    Life life_ = Life::Outside;
    unsigned childrenVersion_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<SceneListener> controller_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Node* parent_ = nullptr;
    Look look_;
    bool paused_ = false;
    bool inert_ = false;
    bool layoutRequested_ = false;
    /// Its cull bounds kept it out of the last frame in which it was reached.
    bool culled_ = false;
    /// Apart, since few nodes grow with the screen.
    std::unique_ptr<Growth> growth_;
    std::unique_ptr<MovingCache> movingCache_;

    friend class MovingCache;
};

}  // namespace qf
