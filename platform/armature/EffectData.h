#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/armature/Keyframes.h"

// What armature and particle files hold. tools/export/effects.py writes them.
namespace qf {

class Picture;

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    /// The bones on this one follow it, up to but not including this index.
    std::size_t end = 0;
    /// Never null; empty for a bone that only carries others.
    const Picture* picture = nullptr;
    Vec2 position;
    Vec2 anchor;
    Vec2 scale;
    double rotation = 0;
    double opacity = 1;
    Color tint;
    bool glow = false;

    [[nodiscard]] Affine toParent(const Pose& pose) const;
};

struct Movement {
    std::string name;
    double length = 0;
    bool loops = false;
    double blendSeconds = 0;
    /// Poses a second at which it is shown, counted on the scheduler's clock so that all movements of one
    /// rate change on the same frames; 0 for a new pose every frame.
    double rate = 0;
    /// For each bone, in the order that applyCurves() needs.
    std::vector<std::vector<Curve>> curves;
    /// Where its pose holds, as stillSpans() finds them.
    std::vector<TimeSpan> still;

    /// When the pose that it has `time` seconds in next changes: `time` itself where it moves.
    [[nodiscard]] double nextChange(double time) const;
};

struct ArmatureData {
    std::string stem;
    Size size;
    /// In drawing order.
    std::vector<Bone> bones;
    std::vector<Movement> movements;
    /// No picture ever gets further from the centre than this.
    double reach = 0;
    /// No picture is ever enlarged more than this.
    double magnification = 1;

    /// True for the stand-in of a file that is absent or broken.
    [[nodiscard]] bool missing() const { return movements.empty(); }
    [[nodiscard]] std::optional<std::size_t> boneIndex(std::string_view name) const;
    [[nodiscard]] const Movement* findMovement(std::string_view name) const;
};

struct ParticleData {
    /// Each particle draws its own value from between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    const Picture* picture = nullptr;
    int count = 0;
    /// The seconds over which the particles are born.
    double duration = 0;
    bool loops = false;
    /// Where they are born, around the emitter.
    Vec2 area;
    Vec2 gravity;
    Range life;
    Range speed;
    /// Degrees clockwise from straight up.
    Range angle;
    Range spin;
    Range scale;
    /// The share of its scale that a particle has when it dies.
    double endScale = 1;
    Color tint;
    Color endTint;
    bool glow = false;
};

/// Nothing for a broken file. Pictures are loaded through `l_assets`.
[[nodiscard]] std::optional<ArmatureData> parseArmature(std::string_view json);
[[nodiscard]] std::optional<ParticleData> parseParticles(std::string_view json);

}  // namespace qf
