/*
 * Queues scene changes and carries them out when a frame ends. Pushing and popping only edit
 * scenes_ and endedScenes_, while running_ stays on the old scene until endFrame() compares it
 * with the top of the stack. Removed nodes are freed last in the frame, after the layout.
 */
#include "platform/scene/Director.h"

#include "platform/core/Scheduler.h"
#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {

Director::Director(Size screenSize) : screenSize_(screenSize) {}

Director::~Director() = default;

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    popScene();
    pushScene(std::move(scene));
}

void Director::replaceAllScenes(std::unique_ptr<Scene> scene) {
    while (!scenes_.empty()) {
        popScene();
    }
    pushScene(std::move(scene));
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
    scenes_.push_back(std::move(scene));
}

void Director::popScene() {
    if (scenes_.empty()) return;
    // Kept alive, since running_ may point at it until changeScene() runs.
    endedScenes_.push_back(std::move(scenes_.back()));
    scenes_.pop_back();
}

void Director::dropScenes() {
    running_ = nullptr;
    removed_.clear();
    endedScenes_.clear();
    scenes_.clear();
}

void Director::resizeScreen(Size size) {
    if (size == screenSize_) return;
    // Taken before screenSize_ is overwritten: from 1000x600 to 800x700 it is {-200, 100}.
    const Vec2 grown{size.width - screenSize_.width, size.height - screenSize_.height};
    screenSize_ = size;
    // Every scene, the ones under the running one too: a fight pushed over the game goes back to a game of
    // the new shape.
    for (const auto& scene : scenes_) {
        scene->setSize(size);
        followScreen(*scene, grown);
    }
    invalidate();
    if (resizeHook_) resizeHook_();
}

void Director::endFrame() {
    ++framesEnded_;
    changeScene();
    layOutNow();
    // Each node leaves the list before it is destroyed, so a destructor may add to removed_.
    while (!removed_.empty()) {
        const std::unique_ptr<Node> last = std::move(removed_.back());
        removed_.pop_back();
    }
}

void Director::changeScene() {
    const auto top = [this] { return scenes_.empty() ? nullptr : scenes_.back().get(); };
    // A scene pushed and popped within one frame leaves the top unchanged, yet still has to be
    // cleaned up.
    if (top() == running_ && endedScenes_.empty()) return;

    if (running_ && running_ != top()) {
        // Before exit(), because deliver() passes over nodes that no longer run.
        input_.cancelAll();
        running_->exit();
    }
    // The next scene shows other pictures, and takes fewer draw calls on pages of its own.
    if (!endedScenes_.empty()) l_assets->dropTextures();
    for (auto& scene : std::exchange(endedScenes_, {})) {
        scene->cleanUp();
        freeLater(std::move(scene));
    }
    running_ = top();
    invalidate();
    if (!running_) return;
    // Returns at once for a scene that ran all along.
    running_->enter();
    running_->finishEntering();
}

void Director::layOutNow() {
    // Indexed, because laying out one node can ask for another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < awaitingLayout_.size(); ++i) {
        if (Node* node = awaitingLayout_[i].get()) {
            // Cleared first, so that layOut() can queue the node again.
            node->layoutRequested_ = false;
            node->layOut();
        }
    }
    awaitingLayout_.clear();
}

bool Director::needsRender() const {
    return needsRender_ || (due_ && l_scheduler->now() >= *due_);
}

void Director::render(DrawList& list) {
    layOutNow();
    // Reset before drawing, because nodes ask for their next frame as they draw.
    needsRender_ = false;
    due_.reset();
    list.reset(Rect::of(screenSize_));
    if (running_) running_->render(list, {});
    list.regroup();
    list.findHidden();
}

}  // namespace qf
