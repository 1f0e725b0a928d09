#pragma once

#include <string_view>

#include "platform/armature/EffectData.h"
#include "platform/core/StringMap.h"

namespace qf {

/// Parses each armature and particle file once, and keeps it for as long as it lives itself. For a file that
/// is absent or broken it tells `l_missing`, and gives data that shows nothing.
class EffectLibrary {
public:
    [[nodiscard]] const ArmatureData& armature(std::string_view stem);
    [[nodiscard]] const ParticleData& particles(std::string_view path);
    /// Lets a parsed armature file go. No armature made from it may be left.
    void forget(std::string_view stem);

private:
    StringMap<ArmatureData> armatures_;
    StringMap<ParticleData> particles_;
};

inline EffectLibrary* l_effects = nullptr;

}  // namespace qf
