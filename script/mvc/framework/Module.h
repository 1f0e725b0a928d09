#pragma once

#include <string_view>

namespace qf {

/// The argument of a module that takes none.
struct NoArgument {};

/// Stands for the default value of whatever argument a module takes, where its type is not known.
struct DefaultArgument {};

/// The name of a screen or sub-view, with the type of its argument. Each feature declares its own in its
/// Modules.h, which is all that another feature needs to open them:
///
///     inline constexpr Module<BuildingRecord> BuildingPanel{"BuildingPanel"};
template <class Arg = NoArgument>
struct Module {
    using Argument = Arg;

    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

}  // namespace qf
