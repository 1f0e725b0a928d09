#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

namespace qf::drive {

/// Keeps track of which registered modules have been in view: as a screen, as a row or embedded in another.
class Sightings {
public:
    Sightings();

    /// Notes the modules that the running scene has in view.
    void look();
    [[nodiscard]] std::vector<std::string_view> unseen() const;

private:
    struct Entry {
        std::string_view module;
        std::type_index control;
        bool seen = false;
    };

    void note(std::type_index control, std::string_view name);

    std::vector<Entry> entries_;
};

}  // namespace qf::drive
