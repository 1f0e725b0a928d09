#pragma once

#include <any>
#include <string_view>

namespace qf {

class BaseControl;

/// Closes and finds screens by name. The screen manager, which stands above the framework, answers for them
/// and lends itself to the framework for as long as it lives.
class Screens {
public:
    /// Opens a screen by name with an argument of the type that it takes.
    virtual void openModule(std::string_view name, const std::any& argument) = 0;
    virtual void destoryModule(std::string_view name) = 0;
    /// The open screen of that name, or null.
    [[nodiscard]] virtual BaseControl* getModuleByName(std::string_view name) const = 0;

protected:
    ~Screens() = default;
};

}  // namespace qf
