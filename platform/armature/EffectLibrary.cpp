/*
 * Keeps parsed effect files in maps and hands out references to the entries, reading a file when
 * it is first asked for. A failed parse is stored as well, as default data, so it is reported once
 * and not on every request.
 */
#include "platform/armature/EffectLibrary.h"

#include "platform/core/MissingContent.h"
#include "platform/storage/Files.h"

namespace qf {

const ArmatureData& EffectLibrary::armature(std::string_view stem) {
    if (const auto known = armatures_.find(stem); known != armatures_.end()) return known->second;

    auto parsed = parseArmature(l_files->read(std::string{stem} + ".ExportJson").value_or(""));
    if (!parsed) l_missing->report("armature", stem);
    // Default data has no movements, which parseArmature() never lets through, so missing() can
    // tell the two apart.
    ArmatureData& data = armatures_.emplace(stem, std::move(parsed).value_or(ArmatureData{})).first->second;
    data.stem = stem;
    return data;
}

void EffectLibrary::forget(std::string_view stem) {
    if (const auto known = armatures_.find(stem); known != armatures_.end()) armatures_.erase(known);
}

const ParticleData& EffectLibrary::particles(std::string_view path) {
    if (const auto known = particles_.find(path); known != particles_.end()) return known->second;

    const auto parsed = parseParticles(l_files->read(path).value_or(""));
    if (!parsed) l_missing->report("particles", path);
    return particles_.emplace(path, parsed.value_or(ParticleData{})).first->second;
}

}  // namespace qf
