/*
 * Plays skeletal effects: a tree of bones whose poses follow the curves of a movement. The
 * skeleton and movements are data shared through l_effects, while each armature keeps its own
 * playback and its own changes to bones. Time is not counted per frame but worked out from the
 * scheduler's clock, as a banked amount plus what has passed since the clock was last started.
 * holdTime() and resumeTime() bracket changes to it. Drawing derives the pose from that time and
 * asks for the next frame only when the pose will change, while a timer reports ends and rounds.
 */
#include "platform/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/armature/EffectLibrary.h"
#include "platform/core/MissingContent.h"
#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"

namespace qf {
namespace {

/// Sorts the bones' displays ahead of all other children, where childrenInView() cuts them off.
constexpr int kDisplayZOrder = std::numeric_limits<int>::min();
/// Of a beat of the movement's rate, against the clock's rounding.
constexpr double kBeatSlack = 1e-6;
/// Nothing is known of how far a display node draws.
constexpr double kBoundlessReach = 1e9;

// Places the picture so that its anchor falls on the bone's origin: 100 by 40 anchored at the
// centre starts at (-50, -20).
Rect pictureArea(const Picture& picture, const Bone& bone) {
    return Rect::of(picture.size(), -picture.size().at(bone.anchor));
}

Affine shifted(Vec2 offset) {
    return {.tx = offset.x, .ty = offset.y};
}

}  // namespace

// The folder and the file share the name: "fire" gives "image/effect/fire/fire".
std::string effectStem(std::string_view name) {
    return fmt::format("image/effect/{0}/{0}", name);
}

Armature::Armature(std::string_view stem) : data_(&l_effects->armature(stem)), reach_(data_->reach) {
    setSize(data_->size);
    setAnchor(anchors::kCenter);
}

// Listeners and the report timer are not copied. The copied changes still point to the original's
// display nodes until cloneChildrenOf() redirects them.
Armature::Armature(const Armature& other)
    : Node(other),
      data_(other.data_),
      movementName_(other.movementName_),
      playback_(other.playback_),
      changes_(other.changes_),
      reach_(other.reach_) {
    // Banks the time that the original has played and stops the copy's clock, which starts again
    // when the copy enters a running scene.
    holdTime();
}

std::unique_ptr<Armature> Armature::load(std::string_view stem) {
    return std::make_unique<Armature>(stem);
}

std::unique_ptr<Node> Armature::cloneSelf() const {
    return std::make_unique<Armature>(*this);
}

void Armature::cloneChildrenOf(const Node& original) {
    for (const auto& child : original.children()) {
        Node& copy = addChild(child->clone());
        // Without this the clone would draw the original's display nodes in its bones.
        for (BoneChange& change : changes_) {
            if (change.display.get() == child.get()) change.display = &copy;
        }
    }
}

// Playing

void Armature::play(std::string_view movement, Repeat repeat, std::optional<double> blendSeconds) {
    start(data_->findMovement(movement), movement, repeat, blendSeconds);
}

void Armature::playIndex(std::size_t index, Repeat repeat) {
    // An index past the end becomes a name such as "#7", so that start() has something to report.
    play(index < data_->movements.size() ? data_->movements[index].name : fmt::format("#{}", index), repeat);
}

void Armature::start(const Movement* movement, std::string_view name, Repeat repeat,
                     std::optional<double> blendSeconds) {
    // The shown moment is taken before playback_ is replaced, as the blend starts from it. The
    // speed carries over from one movement to the next.
    Playback next{
        .movement = movement, .stopped = false, .speed = playback_.speed, .blendFrom = frame().moment};
    if (movement) {
        next.loops = repeat == Repeat::AsDesigned ? movement->loops : repeat == Repeat::Forever;
        next.blendSeconds = std::max(blendSeconds.value_or(movement->blendSeconds), 0.0);
        // A blend is negative time: with 0.2 seconds of it, the movement itself begins when the
        // time climbs from -0.2 to 0.
        next.elapsed = -next.blendSeconds;
    } else if (!data_->missing()) {
        l_missing->report("movement", fmt::format("{} of {}", name, data_->stem));
    }
    movementName_ = name;
    playback_ = next;
    resumeTime();
}

void Armature::stop() {
    holdTime();
    playback_.stopped = true;
}

// The time so far is banked at the old speed first. Otherwise 4 seconds played at speed 1 would
// turn into 8 on a change to speed 2. A negative speed becomes 0, which freezes the pose.
void Armature::setSpeed(double speed) {
    holdTime();
    playback_.speed = speed > 0 ? speed : 0;
    resumeTime();
}

const std::string& Armature::stem() const {
    return data_->stem;
}

Rect Armature::reachBounds() const {
    return toParent().apply(Rect::around(size().center(), {2 * reach_, 2 * reach_}));
}

// This does not ask whether the clock runs: an armature outside a running scene can still count as
// playing.
bool Armature::playing() const {
    return !playback_.stopped && (playback_.loops || elapsed() + kTimeSlack < length());
}

void Armature::onCompleted(Listener listener) {
    // An end that nobody listened for is not reported late.
    if (playback_.movement && !playing() && !reportTimer_.active()) stop();
    completed_ = std::move(listener);
    // After the stop() above the clock is not running, so this sets no timer for the old end.
    scheduleReport();
}

void Armature::onLoopCompleted(Listener listener) {
    loopCompleted_ = std::move(listener);
    scheduleReport();
}

void Armature::onEnter() {
    resumeTime();
}

void Armature::onExit() {
    holdTime();
}

double Armature::length() const {
    return playback_.movement ? playback_.movement->length : 0;
}

// Without a start time the clock is held and the banked time is all there is.
double Armature::elapsed() const {
    if (!playback_.since) return playback_.elapsed;
    return playback_.elapsed + (l_scheduler->now() - *playback_.since) * playback_.speed;
}

// Rounds the time down to the movement's rate. The beats are those of the scheduler's clock, not
// of the movement's start, so armatures of one rate change in the same frames: at rate 10, a clock
// of 3.27 shows the beat of 3.2. A beat from before the clock was started counts as the start, so
// time does not run backwards.
double Armature::shownElapsed() const {
    const double rate = playback_.movement ? playback_.movement->rate : 0;
    if (!playback_.since || rate <= 0) return elapsed();
    const double now = l_scheduler->now();
    // The last moment of the rate's beat, a little early so that a frame that lands on a beat shows it.
    const double beat = std::floor(now * rate + kBeatSlack) / rate;
    return playback_.elapsed + (std::max(beat, *playback_.since) - *playback_.since) * playback_.speed;
}

std::optional<double> Armature::nextPoseChange() const {
    if (!playing() || playback_.speed <= 0 || !playback_.since) return std::nullopt;
    const double now = l_scheduler->now();
    const double time = shownElapsed();
    // During a blend the pose changes all the time, so the next change is due at once.
    double at = now;
    if (time >= 0) {
        // Curves know only the time within one round: at 5.3 in a loop of 2 seconds, the round
        // began at 4 and the curves are asked about 1.3.
        const double round = playback_.loops ? std::floor(time / length()) * length() : 0;
        const double change = playback_.movement->nextChange(time - round) + round;
        // Uses the true elapsed time, as the shown one lags behind by up to a beat.
        at = now + (change - elapsed()) / playback_.speed;
    }
    // At rate 10, a change due at 3.27 waits for the beat of 3.3. If the clock stands on 3.3
    // already, the slack lifts the ceiling to the beat of 3.4.
    const double rate = playback_.movement->rate;
    if (rate <= 0) return at;
    // The first beat after now, and not before the change; as early as a frame that lands on it shows it.
    return (std::ceil(std::max(at, now) * rate + kBeatSlack) - kBeatSlack) / rate;
}

Armature::Frame Armature::frame() const {
    const double time = shownElapsed();
    // The blend leads to the movement's first pose: at -0.05 of a blend of 0.2 seconds, the share
    // of the new pose is 0.75.
    if (time < 0) return {{playback_.movement, 0}, playback_.blendFrom, 1 + time / playback_.blendSeconds};
    return {{playback_.movement, playback_.loops ? std::fmod(time, length()) : std::min(time, length())}};
}

void Armature::holdTime() {
    // Has to come before the reset, since elapsed() needs the start time.
    playback_.elapsed = elapsed();
    playback_.since.reset();
    reportTimer_.cancel();
}

// Overwrites the start time without banking, so a clock that is running has to be held first or
// its time is lost.
void Armature::resumeTime() {
    if (running() && !playback_.stopped) playback_.since = l_scheduler->now();
    scheduleReport();
    invalidate();
}

// Keeps at most one timer, for the end of the movement or of the current round, and replaces it
// whenever the speed, the movement or the listener changes.
void Armature::scheduleReport() {
    reportTimer_.cancel();
    const Listener& listener = playback_.loops ? loopCompleted_ : completed_;
    if (!playback_.since || playback_.speed == 0 || !listener.alive()) return;

    const double time = elapsed();
    // The slack is wider than a timer's, so that the round just reported counts as done.
    const double slack = 2 * kTimeSlack * playback_.speed;
    const double roundsDone = playback_.loops ? std::floor((std::max(time, 0.0) + slack) / length()) : 0;
    // Blend time counts too: at -0.2 of a 2 second movement no round is done and 2.2 remain. In a
    // loop at 4, two rounds are done and the next report is due at 6.
    const double remaining = (roundsDone + 1) * length() - time;
    reportTimer_ = l_scheduler->after(std::max(remaining / playback_.speed, 0.0), {this, &Armature::report});
}

void Armature::report() {
    // A copy, because the listener may play another movement, which changes the name.
    const std::string name = movementName_;
    if (playback_.loops) {
        // The next round is scheduled before the listener runs, so that a listener that stops or
        // switches the movement also cancels this timer.
        scheduleReport();
        loopCompleted_(name);
    } else {
        // Stopped before the listener runs, so that a movement which the listener starts is left
        // playing.
        stop();
        playback_.elapsed = length();
        completed_(name);
    }
}

// Bones

void Armature::setBoneImage(std::string_view bone, std::string_view path) {
    const auto index = requireBone(bone);
    if (!index) return;
    const Picture& picture = l_assets->picture(path);
    const Size size = picture.size();
    // No point of a picture is farther from an anchor within it than its diagonal: 30 by 40 adds
    // 50, times the magnification. The reach never shrinks, even if a smaller picture follows.
    reach_ = std::max(reach_, data_->reach + data_->magnification * std::hypot(size.width, size.height));
    replaceDisplay(changeOf(*index), &picture, nullptr);
}

void Armature::setBoneDisplay(std::string_view bone, std::unique_ptr<Node> display) {
    display->setZOrder(kDisplayZOrder);
    // Adopted even for a missing bone, so that the caller's reference to it stays good.
    Node& adopted = addChild(std::move(display));
    const auto index = requireBone(bone);
    if (!index) return;
    reach_ = kBoundlessReach;
    // A picture is set along with the node, so that the bone does not fall back to its own picture
    // once the node is gone.
    replaceDisplay(changeOf(*index), &l_assets->picture(""), &adopted);
}

void Armature::setBoneVisible(std::string_view bone, bool visible) {
    if (const auto index = requireBone(bone)) change(changeOf(*index).visible, visible);
}

// In the armature's own coordinates, for the pose shown now. An unknown bone gives an empty area
// at the centre.
Rect Armature::boneBounds(std::string_view bone) const {
    const auto index = requireBone(bone);
    if (!index) return Rect::of({}, size().center());

    const Frame now = frame();
    Affine toCenter;
    for (auto at = index; at; at = data_->bones[*at].parent) {
        const Bone& link = data_->bones[*at];
        // Each parent goes on the left, as it applies after the transforms of the bones below it.
        toCenter = link.toParent(now.pose(link, *at)) * toCenter;
    }
    const BoneChange* change = findChange(*index);
    const Rect area = change && change->display
                          ? change->display->bounds()
                          : pictureArea(pictureOf(*index, change), data_->bones[*index]);
    return (shifted(size().center()) * toCenter).apply(area);
}

// An absent bone is reported only if the effect's data was found, so a missing effect does not
// also report each bone asked of it.
std::optional<std::size_t> Armature::requireBone(std::string_view name) const {
    const auto index = data_->boneIndex(name);
    if (!index && !data_->missing()) l_missing->report("bone", fmt::format("{} of {}", name, data_->stem));
    return index;
}

const Armature::BoneChange* Armature::findChange(std::size_t bone) const {
    const auto found = std::ranges::find(changes_, bone, &BoneChange::bone);
    return found == changes_.end() ? nullptr : &*found;
}

// Changes lie over the shared data, which other armatures of the same effect go on using
// unchanged.
Armature::BoneChange& Armature::changeOf(std::size_t bone) {
    const auto found = std::ranges::find(changes_, bone, &BoneChange::bone);
    return found == changes_.end() ? changes_.emplace_back(BoneChange{.bone = bone}) : *found;
}

void Armature::replaceDisplay(BoneChange& change, const Picture* picture, Node* display) {
    change.picture = picture;
    // The old display is a child of the armature and would stay among the children if it were not
    // removed. It may already be gone, hence the weak reference.
    if (const Weak<Node> previous = std::exchange(change.display, display)) previous->remove();
    invalidate();
}

const Picture& Armature::pictureOf(std::size_t bone, const BoneChange* change) const {
    return change && change->picture ? *change->picture : *data_->bones[bone].picture;
}

// Drawing

Pose Armature::Frame::pose(const Bone& bone, std::size_t index) const {
    // Without a movement the bone keeps its default pose and its own opacity.
    const auto poseAt = [&](const Moment& at) {
        Pose pose{.opacity = bone.opacity};
        if (at.movement) applyCurves(at.movement->curves[index], at.time, at.movement->length, pose);
        return pose;
    };
    return blendShare < 1 ? blended(poseAt(blendFrom), poseAt(moment), blendShare) : poseAt(moment);
}

// Relies on the children being sorted by z-order, with the displays in front. They are left out
// because drawBones() draws them at their bones.
std::span<const std::unique_ptr<Node>> Armature::childrenInView(const Affine& /*toScene*/,
                                                                const Rect& /*view*/) const {
    const auto all = children();
    return {std::ranges::find_if(all, [](const auto& child) { return child->zOrder() != kDisplayZOrder; }),
            all.end()};
}

void Armature::draw(DrawList& list, const DrawState& state) {
    const Affine& toScene = state.toScene;
    const Vec2 center = toScene.apply(size().center());
    // Half the sides of an upright box that holds the reach under any rotation: turned by 45
    // degrees at scale 1, it is about 1.41 times the reach each way.
    const Vec2 reach =
        Vec2{std::abs(toScene.a) + std::abs(toScene.c), std::abs(toScene.b) + std::abs(toScene.d)} * reach_;
    // Out of view, no next frame is asked for either.
    if (!list.clip().intersects(Rect::around(center, {2 * reach.x, 2 * reach.y}))) return;

    const auto change = nextPoseChange();
    if (change) list.pushPlaying();
    drawBones(list, frame(), 0, data_->bones.size(), {toScene * shifted(size().center()), state.color});
    if (change) list.popPlaying();
    // Asks for a frame at the next change of pose, so a held pose costs no redrawing.
    if (change && running()) l_director->invalidateAt(*change);
}

void Armature::drawBones(DrawList& list, const Frame& frame, std::size_t first, std::size_t end,
                         const DrawState& parent) const {
    // Bones lie in depth-first order, and end is the index after a bone's last descendant. If bone
    // 0 ends at 3, bones 1 and 2 are below it and its next sibling is 3.
    for (std::size_t index = first; index < end; index = data_->bones[index].end) {
        const Bone& bone = data_->bones[index];
        const BoneChange* change = findChange(index);
        // Skips the bones below it as well, since the loop moves on to end.
        if (change && !change->visible) continue;
        const Pose pose = frame.pose(bone, index);
        const Color color = parent.color.faded(pose.opacity);
        // The opacity passes down, so nothing below a fully faded bone could show.
        if (color.a == 0) continue;

        // The tint is kept out of this state, so it colours the bone's own display and not its
        // descendants.
        const DrawState state{parent.toScene * bone.toParent(pose), color};
        if (change && change->display) {
            change->display->render(list, {state.toScene, color * bone.tint});
        } else if (const Picture& picture = pictureOf(index, change); !picture.empty()) {
            list.picture(picture, pictureArea(picture, bone), state.toScene,
                         {.color = color * bone.tint, .additive = bone.glow});
        }
        // Drawn after the bone itself, so descendants lie on top of it.
        drawBones(list, frame, index + 1, bone.end, state);
    }
}

}  // namespace qf
