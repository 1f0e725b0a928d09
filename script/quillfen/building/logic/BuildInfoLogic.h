#pragma once

#include <string_view>

#include "script/quillfen/building/control/BuildInfoControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The list of the details panel: the build queues, the buildings required and the resources, one section a
/// frame. It is listed once, on opening.
class BuildInfoLogic final : public PartLogic<BuildInfoControl, BuildingData> {
public:
    void updateView(const BuildingData& building) override;

private:
    enum class Section { Queues, Requirements, Resources };

    void addSection(Section section) const;
    void addQueues() const;
    void addRequirements() const;
    void addResources() const;
    void addHeading(std::string_view key) const;

    BuildingLevel step_;
};

}  // namespace qf
