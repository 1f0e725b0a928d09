#pragma once

namespace qf {

/// A flagship has this many skill slots, of which its template opens some.
inline constexpr int kSkillSlots = 4;

/// The server's answers to teaching a flagship a skill.
enum class StudySkillResult { Learned = 1, NoSuchFlagship, SlotLocked, SkillNotHeld };

}  // namespace qf
