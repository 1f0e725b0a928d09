#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/window/Camera.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Sightings.h"
#include "tools/drive/Stage.h"

namespace qf::drive {

/// Does what a person would do with the stage, which it starts when it is first needed.
class Player {
public:
    using StageFactory = std::function<std::unique_ptr<Stage>(const Options&)>;

    /// Seconds. Shorter than the busy overlay lasts, so that an unanswered request fails a script.
    static constexpr double kPatience = 4;

    explicit Player(Options options, StageFactory makeStage = startGame);

    [[nodiscard]] const Options& options() const { return options_; }
    /// The options, to be changed. Fails once the stage has started.
    Options& configure();
    /// For a script that makes the client ask for content that cannot exist.
    void allowMissingContent() { options_.strict = false; }
    Stage& stage();
    [[nodiscard]] bool started() const { return stage_ != nullptr; }
    void restart();
    /// Whether the client has asked to exit. Its window would have closed: time stands still for it, and
    /// what waits for it to show something fails.
    [[nodiscard]] bool exitAsked() const { return stage_ && stage_->exitAsked(); }
    /// Starts the client again if it has asked to exit, as a player would open it again; says whether it did.
    bool reopenIfExited();
    /// How often reopenIfExited() did.
    [[nodiscard]] int timesReopened() const { return reopened_; }
    /// As a player who drags the window's edge until it has this many pixels.
    void resize(Size window);
    /// The same, through `steps` sizes on the way, a frame each, as the edge moves under the pointer.
    void dragEdge(Size window, int steps);
    /// A window as wide as this one, of a shape the game lays itself out for: from the shortest screen
    /// (`tallness` 0) to the tallest (1).
    [[nodiscard]] Size uprightWindow(double tallness) const;
    [[nodiscard]] Sightings& sightings() { return sightings_; }

    void frame();
    /// The middle of a long wait passes in long frames.
    void wait(double seconds);
    /// Runs frames until `check` finds nothing wrong; fails with what it found last when the time is up.
    void await(const std::function<Problem()>& check, double seconds = kPatience);
    /// Waits until the path names a node that is shown and that nothing obstructs.
    Node& reach(std::string_view path, double seconds = kPatience);

    void tap(std::string_view path) { tap(centerOf(reach(path))); }
    void tap(Vec2 point, double holdSeconds = 0);
    /// Where the last tap or long press landed, as a hurried second tap lands.
    [[nodiscard]] std::optional<Vec2> lastTap() const { return lastTap_; }
    /// The finger rests before it lifts, so a list stays where it was dragged.
    void drag(Vec2 from, Vec2 to);

    /// Gives an opening animation a moment to end first. Returns where the picture went.
    std::filesystem::path shoot(const std::filesystem::path& file);

private:
    void touch(TouchPhase phase, Vec2 point);

    Options options_;
    StageFactory makeStage_;
    std::unique_ptr<Stage> stage_;
    std::optional<Camera> camera_;
    Sightings sightings_;
    std::optional<Vec2> lastTap_;
    int reopened_ = 0;
};

}  // namespace qf::drive
