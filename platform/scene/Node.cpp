/*
 * Keeps the tree of nodes: who owns whom, when each enters and leaves the scene, where it lies,
 * how it is drawn and which actions it runs. children_ is held from back to front, and drawing and
 * the touch search both rely on that order. Events walk down through forEachChild(), which watches
 * childrenVersion_ and life_ because handlers may change the tree under it. remove() leads through
 * exit(), release and cleanUp() to the Director, which frees the node at the end of the frame, so
 * code still running in it can finish.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "platform/scene/MovingCache.h"

namespace qf {

/// Carries one action of one node on the scheduler.
class Node::RunningAction final : public Job {
public:
    RunningAction(Node& node, Action action, int tag) : node_(node), action_(std::move(action)), tag_(tag) {}

    [[nodiscard]] int tag() const { return tag_; }

private:
    bool advance(double seconds) override {
        // Outside the scene the job ends but stays in actions_, and enter() hands it to the
        // scheduler again. started_ is kept, so the action carries on where it was instead of
        // starting over.
        if (!node_.running()) return false;
        // A paused node keeps its job, and its action sees none of the time that passes.
        if (node_.paused_) return true;
        if (!std::exchange(started_, true)) action_->start(node_);

        Action::Step step{node_, *this, seconds};
        const bool ended = action_->advance(step);
        if (cancelled()) return false;  // The node may be gone.
        if (!ended) return true;
        cancel();
        // Drops the node's share of this job. Nothing after it may use the members.
        std::erase_if(node_.actions_, [this](const auto& action) { return action.get() == this; });
        return false;
    }

    Node& node_;
    Action action_;
    int tag_;
    bool started_ = false;
};

Node::Node() = default;

// Copies only the look and the growth. The copy has no parent, children, actions or controller and
// is outside any scene; clone() adds the children.
Node::Node(const Node& other)
    : Owner(),
      SceneListener(),
      look_(other.look_),
      growth_(other.growth_ ? std::make_unique<Growth>(*other.growth_) : nullptr) {}

Node::~Node() {
    // The jobs hold a plain reference to the node, so they must be cancelled before it goes.
    stopAllActions();
}

void Node::setGrowth(const Growth& growth) {
    // A growth that changes nothing is stored as none, which followScreen() treats alike.
    if (growth == Growth{}) return growth_.reset();
    growth_ = std::make_unique<Growth>(growth);
}

void Node::setPositionGrowth(Vec2 perScreen) {
    // Starts from the present growth, to keep its size part and its resize function.
    Growth growth = growth_ ? *growth_ : Growth{};
    growth.positionPerScreen = perScreen;
    setGrowth(growth);
}

// The tree

void Node::attach(std::unique_ptr<Node> child, std::optional<std::size_t> index) {
    Node& added = *child;
    insertChild(std::move(child), index);
    // A retired parent gets no more cleanUp() walks, so the child is cleaned up at once.
    if (retired()) {
        added.cleanUp();
    } else if (running()) {
        added.enter();
        // Also called while the parent has entered but not settled; the parent's own walk then
        // finds the child done.
        added.finishEntering();
    }
}

void Node::insertChild(std::unique_ptr<Node> child, std::optional<std::size_t> index) {
    // Most children go last, and a search through a long list's rows would read rows that have left the
    // cache.
    const bool last = !index && (children_.empty() || children_.back()->zOrder() <= child->zOrder());
    // An index past the end means the end. Otherwise the child goes after those of equal z-order:
    // among 0, 0 and 5, a new 0 lands at index 2 and is drawn over the older two.
    const auto place =
        index  ? children_.begin() + static_cast<std::ptrdiff_t>(std::min(*index, children_.size()))
        : last ? children_.end()
               : std::ranges::upper_bound(children_, child->zOrder(), {}, &Node::zOrder);
    Node& added = *child;
    child->parent_ = this;
    children_.insert(place, std::move(child));
    // Counted before the hook runs, so that a walk under way in forEachChild() notices the change.
    ++childrenVersion_;
    onChildrenChanged(added);
    invalidate();
}

Node& Node::addChildAbove(const Node& sibling, std::unique_ptr<Node> child) {
    const auto found =
        std::ranges::find_if(children_, [&sibling](const auto& each) { return each.get() == &sibling; });
    if (found == children_.end()) return addChild(std::move(child));
    Node& added = *child;
    // Taking the sibling's z-order keeps the list sorted, though the place is given by index.
    added.look_.zOrder = sibling.zOrder();
    attach(std::move(child), static_cast<std::size_t>(found - children_.begin()) + 1);
    return added;
}

std::unique_ptr<Node> Node::releaseChild(const Node& child) {
    // From the back, where removeAllChildren() works and where short-lived children are.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&child](const auto& each) { return each.get() == &child; });
    std::unique_ptr<Node> released = std::move(*found);
    // A reverse iterator's base() is one element further on, so next() is needed to erase the
    // child itself. The child passed in must be one of children_.
    children_.erase(std::next(found).base());
    released->parent_ = nullptr;
    ++childrenVersion_;
    onChildrenChanged(*released);
    invalidate();
    return released;
}

std::unique_ptr<Node> Node::detach() {
    // Exits while the parent link still stands, so onExit() handlers can look up the tree.
    exit();
    return parent_ ? parent_->releaseChild(*this) : nullptr;
}

void Node::moveTo(Node& parent) {
    if (!parent_) return;
    // Between two running parents the node hears neither exit nor enter, and its actions go on.
    if (!parent.running()) exit();
    // Attaching enters only what is outside, so a node that stays in the scene is not walked through.
    parent.adopt(parent_->releaseChild(*this));
}

void Node::remove() {
    std::unique_ptr<Node> self = detach();
    cleanUp();
    // Without a parent there is nothing to hand over: the node is exited and cleaned up, but stays
    // with its owner.
    if (self) l_director->freeLater(std::move(self));
}

void Node::removeAllChildren() {
    while (!children_.empty()) {
        children_.back()->remove();
    }
}

std::unique_ptr<Node> Node::clone() const {
    std::unique_ptr<Node> copy = cloneSelf();
    copy->cloneChildrenOf(*this);
    return copy;
}

std::unique_ptr<Node> Node::cloneSelf() const {
    return std::unique_ptr<Node>(new Node(*this));
}

void Node::cloneChildrenOf(const Node& original) {
    // Cloned children are attached in the original's order, each with its own subtree.
    for (const auto& child : original.children_) {
        attach(child->clone());
    }
}

namespace {

/// A node of most kinds, with what its class adds.
constexpr std::size_t kNodeBytes = 512;
constexpr std::size_t kLineBytes = 64;

void prefetchBytes(const void* start, std::size_t bytes) {
    for (std::size_t offset = 0; offset < bytes; offset += kLineBytes) {
        // A prefetch is only a hint and does not fault, so reaching past the end of a smaller node
        // does no harm.
        __builtin_prefetch(static_cast<const char*>(start) + offset);
    }
}

}  // namespace

void Node::prefetch() const {
    prefetchBytes(this, kNodeBytes);
    prefetchChildren();
}

void Node::prefetchChildren() const {
    // All the children are asked for before any is read, so that their memory comes at the same time.
    for (const auto& child : children_) {
        prefetchBytes(child.get(), kNodeBytes);
    }
    for (const auto& child : children_) {
        if (child->controller_) prefetchBytes(child->controller_.get(), kLineBytes * 2);
        child->prefetchChildren();
    }
}

// Looks at direct children only and gives the first match from the back, or null.
Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : found->get();
}

template <class Matches>
Node* Node::findBelow(const Matches& matches) {
    // Direct children come before anything deeper, so a match among them wins over one inside an
    // earlier sibling. Below that, each child's subtree is searched whole before the next.
    for (const auto& child : children_) {
        if (matches(*child)) return child.get();
    }
    for (const auto& child : children_) {
        if (Node* found = child->findBelow(matches)) return found;
    }
    return nullptr;
}

Node* Node::find(std::string_view name) {
    const auto matches = [name](const Node& node) { return node.name() == name; };
    return matches(*this) ? this : findBelow(matches);
}

Node* Node::findKind(const std::type_info& kind) {
    // Compares the exact class: a node of a derived class does not match its base.
    const auto matches = [&kind](const Node& node) { return typeid(node) == kind; };
    return matches(*this) ? this : findBelow(matches);
}

// Life. Each operation does nothing for a node that has been through it, so when a handler adds or removes
// children on the way, the walk simply starts again.

void Node::forEachChild(void (Node::*operation)()) {
    // A walk through a tree that has left the cache would otherwise wait for each child in turn.
    for (const auto& child : children_) {
        __builtin_prefetch(child.get());
    }
    const Life life = life_;
    // Stops when a handler has moved this node to another stage of life, as the rest of the walk
    // would be out of date.
    for (std::size_t i = 0; i < children_.size() && life_ == life;) {
        const unsigned version = childrenVersion_;
        (children_[i].get()->*operation)();
        // If the handler for index 2 removes a child, the walk returns to 0. Those already done
        // return at once, and no child that shifted down is missed.
        i = version == childrenVersion_ ? i + 1 : 0;
    }
}

void Node::announce(void (SceneListener::*event)()) {
    (this->*event)();
    if (controller_) (controller_.get()->*event)();
}

void Node::enter() {
    if (running()) return;
    // Set before the walk, so that a child attached by a handler enters at once through attach().
    life_ = Life::Entered;
    for (const auto& action : actions_) {
        l_scheduler->start(action);
    }
    forEachChild(&Node::enter);
    // Children hear the event before their parent. One of their handlers may have taken this node
    // out again, hence the second test.
    if (running()) announce(&SceneListener::onEnter);
}

void Node::finishEntering() {
    if (life_ != Life::Entered) return;
    life_ = Life::Settled;
    forEachChild(&Node::finishEntering);
    if (running()) announce(&SceneListener::onEnterTransitionFinish);
}

void Node::exit() {
    if (!running()) return;
    life_ = Life::Outside;
    forEachChild(&Node::exit);
    announce(&SceneListener::onExit);
}

void Node::cleanUp() {
    if (retired()) return;
    // Retired first: from here run() gives an empty Timer and attach() cleans up whatever is
    // added.
    retire();
    stopAllActions();
    forEachChild(&Node::cleanUp);
    announce(&SceneListener::onCleanup);
}

// Place and look

void Node::setSize(Size size) {
    if (look_.size == size) return;
    change(look_.size, size);
    onSizeChanged();
    // The parent hears last, once the node has adapted to its new size.
    if (parent_) parent_->onChildrenChanged(*this);
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(look_.zOrder, zOrder) == zOrder || !parent_) return;
    // Held in a reference, because releaseChild() clears parent_. Neither call touches life_, so
    // the node changes place without exit or enter events, and lands after siblings of the same
    // z-order.
    Node& parent = *parent_;
    parent.insertChild(parent.releaseChild(*this), std::nullopt);
}

void Node::setOpacity(int opacity) {
    change(look_.color.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)));
}

Affine Node::toParent() const {
    const Vec2 scale{look_.flippedX ? -look_.scale.x : look_.scale.x,
                     look_.flippedY ? -look_.scale.y : look_.scale.y};
    // The anchor is mirrored with the scale, so a flipped node covers the same area. With width
    // 100 and anchor 0.25 it spans -25 to 75 around its position; flipped, the anchor is 0.75 and
    // the span is still -25 to 75.
    const Vec2 anchor{look_.flippedX ? 1 - look_.anchor.x : look_.anchor.x,
                      look_.flippedY ? 1 - look_.anchor.y : look_.anchor.y};
    return Affine::place(look_.position, scale, look_.rotation, look_.size.at(anchor));
}

Affine Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

Rect Node::sceneBoundsWithChildren() const {
    Rect covered = sceneBounds();
    // Clipped children cannot show outside the node's own bounds.
    if (clipping()) return covered;
    for (const auto& child : children_) {
        if (child->visible()) covered = covered.united(child->sceneBoundsWithChildren());
    }
    return covered;
}

bool Node::shown() const {
    return visible() && (!parent_ || parent_->shown());
}

void Node::setPosition(Vec2 position) {
    if (look_.position == position) return;
    look_.position = position;
    if (!look_.visible) return;
    // Cull bounds are in the node's own space, and what the frame shows lies within the screen.
    if (culled_ && look_.cullBounds && running() &&
        !Rect::of(l_director->screenSize()).intersects(toScene().apply(*look_.cullBounds))) {
        // The last frame left the node out and it is still off the screen, so the picture does not
        // change.
        return;
    }
    invalidate();
}

void Node::invalidate() const {
    if (running()) l_director->invalidate();
}

void Node::requestLayout() {
    // The flag keeps the node in the queue once, however often it asks; layOutNow() clears it.
    if (!std::exchange(layoutRequested_, true)) l_director->layOutLater(*this);
}

std::span<const std::unique_ptr<Node>> Node::childrenInView(const Affine& /*toScene*/,
                                                            const Rect& /*view*/) const {
    return children_;
}

void Node::render(DrawList& list, const DrawState& parentState) {
    if (!look_.visible || look_.color.a == 0) return;
    const DrawState state{parentState.toScene * toParent(), parentState.color * look_.color};
    // Remembered for setPosition(), which can then skip a redraw.
    culled_ = look_.cullBounds && !list.clip().intersects(state.toScene.apply(*look_.cullBounds));
    if (culled_) return;
    const double textScale = textScaleToRest();
    // The cache may decline, as for a node at rest, and drawing then goes on as usual.
    if (movingCache_ && textScale == 1 && movingCache_->render(*this, list, state)) return;
    if (textScale == 1) return drawWithChildren(list, state);
    list.pushTextScale(textScale);
    drawWithChildren(list, state);
    list.popTextScale();
}

double Node::textScaleToRest() const {
    const double now = std::max(look_.scale.x, look_.scale.y);
    // With a rest scale of 1 and a present scale of 0.5 this gives 2, which makes up for the
    // shrinking. A scale of zero or no rest scale gives 1, meaning no change.
    return look_.textRestScale > 0 && now > 0 ? look_.textRestScale / now : 1;
}

void Node::setCachedWhileMoving(bool cached) {
    if (cached && !movingCache_) movingCache_ = std::make_unique<MovingCache>();
    if (!cached) movingCache_.reset();
}

void Node::drawWithChildren(DrawList& list, const DrawState& state) {
    if (children_.empty()) return draw(list, state);

    if (look_.clipping) list.pushClip(state.toScene.apply(Rect::of(look_.size)));
    // With nothing left to see, both the node and its children are skipped, but the clip pushed
    // above must still be popped.
    if (!list.clip().empty()) {
        const auto inView = childrenInView(state.toScene, list.clip());
        auto child = inView.begin();
        // Children below zero lie behind the node's own drawing. The loop stops at the first that
        // does not, which needs the list sorted.
        for (; child != inView.end() && (*child)->zOrder() < 0; ++child) {
            (*child)->render(list, state);
        }
        draw(list, state);
        for (; child != inView.end(); ++child) {
            (*child)->render(list, state);
        }
    }
    if (look_.clipping) list.popClip();
}

// Actions

Timer Node::run(Action action, int tag) {
    if (retired()) return {};
    // stopActions() only marks actions as cancelled; they leave the list here.
    std::erase_if(actions_, [](const auto& each) { return each->cancelled(); });
    const auto& added = actions_.emplace_back(std::make_shared<RunningAction>(*this, std::move(action), tag));
    // Outside the scene the action waits in actions_ until enter() starts it.
    if (running()) l_scheduler->start(added);
    return Timer{added};
}

Timer Node::after(double delay, std::function<void()> function) {
    // Being an action, the delay stands still while the node is paused or outside, and cleanUp()
    // cancels it.
    return run(act::sequence(act::delay(delay), act::call(std::move(function))));
}

void Node::stopAllActions() {
    // The list is emptied first, so nothing reached through cancel() can disturb the loop.
    for (const auto& action : std::exchange(actions_, {})) {
        action->cancel();
    }
}

void Node::stopActions(int tag) {
    for (const auto& action : actions_) {
        if (action->tag() == tag) action->cancel();
    }
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(
        actions_, [tag](const auto& action) { return action->tag() == tag && !action->cancelled(); });
}

}  // namespace qf
