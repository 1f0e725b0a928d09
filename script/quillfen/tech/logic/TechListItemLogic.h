#pragma once

#include "script/quillfen/tech/control/TechListItemControl.h"
#include "script/stores/TechData.h"

namespace qf {

/// A tile of a lab: one group of its tree, which opens that group's page. It starts open; the lab locks it
/// until the server says otherwise.
class TechListItemLogic final : public PartLogic<TechListItemControl, TechData> {
public:
    void updateView(const TechData& row) override;

    /// The open look takes touches and shows the group's picture; the locked one shows a lock and takes none.
    void showOpen(bool open);
    [[nodiscard]] bool isOpen() const { return open_; }

    void onTechbgClick() const;

private:
    void draw() const;

    TechData row_;
    bool open_ = true;
};

}  // namespace qf
