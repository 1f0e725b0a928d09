#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/armature/EffectData.h"
#include "platform/scene/Node.h"

namespace qf {

/// Whether a movement repeats: as its file says, or as the caller does.
enum class Repeat { AsDesigned, Once, Forever };

/// An animation of pictures on named bones, with named movements. Its position is that of its centre.
///
///     auto& glow = add<Armature>(effectStem("anniu-texiao"));
///     glow.onCompleted({this, [&glow] { glow.play("xunhuan-tongyong"); }});
///     glow.play("anxia-tongyong", Repeat::Once);
///
/// The pose is worked out from the clock while drawing, so an armature that is out of view and has no
/// listener costs nothing. A movement with a rate changes its pose only on the beats of that rate, and the
/// screen is drawn again only where the pose changes: not while it holds between equal keys, nor between
/// beats. Its time passes only while it is in the running scene. An armature or a movement
/// that is missing is reported, shows nothing, and completes on the next frame.
class Armature final : public Node {
public:
    /// Hears the movement's name. It may play another movement, or remove the armature.
    using Listener = Callback<void(std::string_view)>;

    /// `stem` is the file's path without ".ExportJson". The bones stand at rest until a movement is played.
    explicit Armature(std::string_view stem = {});
    /// The copy goes on from the same moment, without listeners.
    Armature(const Armature& other);

    [[nodiscard]] static std::unique_ptr<Armature> load(std::string_view stem);

    [[nodiscard]] std::string_view kind() const override { return "armature"; }

    /// Starts the movement from its beginning, after easing into that pose over `blendSeconds` or else over
    /// the time that its file gives. The movement that it replaces reports nothing.
    void play(std::string_view movement, Repeat repeat = Repeat::AsDesigned,
              std::optional<double> blendSeconds = std::nullopt);
    /// Movements count from 0, in the order of the file.
    void playIndex(std::size_t index, Repeat repeat = Repeat::AsDesigned);
    /// Holds the present pose, and reports nothing.
    void stop();
    void setSpeed(double speed);

    [[nodiscard]] bool playing() const;
    /// The file's path without ".ExportJson".
    [[nodiscard]] const std::string& stem() const;
    /// What its pictures may cover in any pose, in its parent's space.
    [[nodiscard]] Rect reachBounds() const;
    /// The movement that was played last, or "".
    [[nodiscard]] const std::string& movement() const { return movementName_; }

    /// A movement that plays once has reached its end, where it stays.
    void onCompleted(Listener listener);
    /// A repeating movement has come round. Several rounds in one frame are reported once.
    void onLoopCompleted(Listener listener);

    // Bones. One that the armature lacks is reported, and otherwise ignored.

    /// Shows another picture on the bone, at its natural size.
    void setBoneImage(std::string_view bone, std::string_view path);
    /// Shows a node in place of the bone's picture, with the bone's origin as that of its parent space.
    /// It becomes a child, and the display that it replaces is removed.
    void setBoneDisplay(std::string_view bone, std::unique_ptr<Node> display);
    /// A hidden bone hides the bones on it too.
    void setBoneVisible(std::string_view bone, bool visible);
    /// What the bone's picture or display covers at this moment, in the armature's own space.
    [[nodiscard]] Rect boneBounds(std::string_view bone) const;

private:
    struct Moment {
        const Movement* movement = nullptr;
        double time = 0;
    };

    /// What to show now: a moment, or a share of the way to it from another.
    struct Frame {
        Moment moment;
        Moment blendFrom;
        double blendShare = 1;

        [[nodiscard]] Pose pose(const Bone& bone, std::size_t index) const;
    };

    struct BoneChange {
        std::size_t bone = 0;
        const Picture* picture = nullptr;
        Weak<Node> display;
        bool visible = true;
    };

    struct Playback {
        const Movement* movement = nullptr;
        bool loops = false;
        bool stopped = true;
        double speed = 1;
        /// Seconds into the movement when the clock read `since`; below 0 during the blend.
        double elapsed = 0;
        /// Nothing while time stands still.
        std::optional<double> since;
        Moment blendFrom;
        double blendSeconds = 0;
    };

    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void cloneChildrenOf(const Node& original) override;
    void onEnter() override;
    void onExit() override;
    void draw(DrawList& list, const DrawState& state) override;
    [[nodiscard]] std::span<const std::unique_ptr<Node>> childrenInView(const Affine& toScene,
                                                                        const Rect& view) const override;

    void start(const Movement* movement, std::string_view name, Repeat repeat,
               std::optional<double> blendSeconds);
    [[nodiscard]] double length() const;
    [[nodiscard]] double elapsed() const;
    /// Where the pose stands: at the last beat of the movement's rate, if it has one.
    [[nodiscard]] double shownElapsed() const;
    /// On the scheduler's clock; nothing while the pose holds for good.
    [[nodiscard]] std::optional<double> nextPoseChange() const;
    [[nodiscard]] Frame frame() const;
    void holdTime();
    void resumeTime();
    void scheduleReport();
    void report();

    [[nodiscard]] std::optional<std::size_t> requireBone(std::string_view name) const;
    [[nodiscard]] const BoneChange* findChange(std::size_t bone) const;
    BoneChange& changeOf(std::size_t bone);
    void replaceDisplay(BoneChange& change, const Picture* picture, Node* display);
    [[nodiscard]] const Picture& pictureOf(std::size_t bone, const BoneChange* change) const;
    void drawBones(DrawList& list, const Frame& frame, std::size_t first, std::size_t end,
                   const DrawState& parent) const;

    const ArmatureData* data_;
    std::string movementName_;
    Playback playback_;
    std::vector<BoneChange> changes_;
    /// The file's reach, widened for what was put on the bones.
    double reach_;
    Listener completed_;
    Listener loopCompleted_;
    Timer reportTimer_;
};

/// Where an effect's files lie by convention: "image/effect/<name>/<name>".
[[nodiscard]] std::string effectStem(std::string_view name);

}  // namespace qf
