#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/InputRouter.h"
#include "platform/scene/Scene.h"

namespace qf {

/// Owns the stack of scenes and the nodes that wait to be freed. A change of scene takes effect at the end of
/// the frame, so the handler that asks for it runs to its end in the old scene.
class Director {
public:
    explicit Director(Size screenSize);
    ~Director();

    /// The screen in design units.
    [[nodiscard]] Size screenSize() const { return screenSize_; }
    /// Scenes that exist already keep their size.
    void setScreenSize(Size size) { screenSize_ = size; }
    /// Takes a new screen size, and moves and sizes what every scene holds for it as their growth says
    /// (followScreen()); then calls the hook. Nothing is closed or made again.
    void resizeScreen(Size size);
    /// What the game does besides when the screen changes its size, for what no growth can say.
    void setResizeHook(Callback<void()> hook) { resizeHook_ = std::move(hook); }

    /// Puts the scene in place of the top one, or runs it as the first.
    void replaceScene(std::unique_ptr<Scene> scene);
    /// Ends every scene, and runs this one in their place.
    void replaceAllScenes(std::unique_ptr<Scene> scene);
    void pushScene(std::unique_ptr<Scene> scene);
    void popScene();
    /// Frees every scene at once and without events, for shutting down.
    void dropScenes();

    /// Null before the first scene runs.
    [[nodiscard]] Scene* runningScene() const { return running_; }
    [[nodiscard]] InputRouter& input() { return input_; }

    /// Changes scene if asked to, lays out what asked for it, and frees what was removed.
    void endFrame();
    /// The frames ended so far: two renders a number apart were drawn in frames that follow each other.
    [[nodiscard]] std::uint64_t framesEnded() const { return framesEnded_; }
    /// Carries out the pending layOut() calls now.
    void layOutNow();

    /// False while nothing has changed since the last render(), nor come due on the scheduler's clock.
    [[nodiscard]] bool needsRender() const;
    void invalidate() { needsRender_ = true; }
    /// Has the screen drawn again once the scheduler's clock reads `seconds`.
    void invalidateAt(double seconds) { due_ = std::min(due_.value_or(seconds), seconds); }
    /// Fills the list with the running scene. A node that animates by itself calls invalidate() or
    /// invalidateAt() as it draws, for when it next looks otherwise.
    void render(DrawList& list);

private:
    friend class Node;

    void freeLater(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void layOutLater(Node& node) { awaitingLayout_.emplace_back(&node); }
    void changeScene();

    Size screenSize_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> endedScenes_;
    Scene* running_ = nullptr;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<Weak<Node>> awaitingLayout_;
    InputRouter input_{*this};
    Callback<void()> resizeHook_;
    bool needsRender_ = true;
    std::optional<double> due_;
    std::uint64_t framesEnded_ = 0;
};

inline Director* l_director = nullptr;

}  // namespace qf
