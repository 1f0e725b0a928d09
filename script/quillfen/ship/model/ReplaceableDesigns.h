#pragma once

#include <optional>

#include "script/rules/ship/Replacement.h"
#include "script/stores/TemplateRecord.h"

// Which designs may make way for a waiting one, and what the client refuses itself.
namespace qf {

/// The candidates: the class's designs in service that the player drew, in the store's order.
[[nodiscard]] Records<TemplateRecord> replaceableDesigns(const Records<TemplateRecord>& designs);

/// The first test that refuses `chosen` to make way for `waiting`, or nothing.
[[nodiscard]] std::optional<ReplaceResult> replaceRefusal(const TemplateRecord& waiting,
                                                          const TemplateRecord& chosen, bool yardFree,
                                                          double crystal);

}  // namespace qf
