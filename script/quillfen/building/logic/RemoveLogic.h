#pragma once

#include <string>

#include "script/network/Long.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/control/RemoveControl.h"

namespace qf {

/// The demolish dialog: on the build queue, or at once for gold. It closes as it sends the request, and the
/// building's card underneath shows the answer.
class RemoveLogic final : public Logic<RemoveControl, BuildingData> {
public:
    void updateView(const BuildingData& building) override;

    void onButton_RemoveClick();
    void onButton_NowRemoveClick();

private:
    [[nodiscard]] std::string warning() const;
    void demolish(WorkMode mode);

    Long price_ = 0;
};

}  // namespace qf
