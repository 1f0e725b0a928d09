#pragma once

#include <cstdint>
#include <string_view>

#include "platform/armature/EffectData.h"
#include "platform/scene/Node.h"

namespace qf {

/// Throws out particles from its position, starting when it first enters a scene. They move with the emitter.
///
/// Each particle's flight is worked out from the clock while drawing, so nothing is kept for it.
class ParticleEmitter final : public Node {
public:
    /// A file that is missing is reported, and emits nothing.
    explicit ParticleEmitter(std::string_view path);

    [[nodiscard]] std::string_view kind() const override { return "particles"; }

    /// True once the last particle has died; never for an emitter that loops.
    [[nodiscard]] bool finished() const;

private:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void onEnter() override;
    void draw(DrawList& list, const DrawState& state) override;
    void drawParticle(DrawList& list, const DrawState& state, std::uint64_t seed, double age) const;

    const ParticleData* data_;
    std::optional<double> startedAt_;
};

}  // namespace qf
