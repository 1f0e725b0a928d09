#pragma once

namespace qf {

/// The server's answers to teaching a flagship a skill.
enum class StudySkillResult { Learned = 1, NoSuchFlagship, SlotLocked, SkillNotHeld };

}  // namespace qf
