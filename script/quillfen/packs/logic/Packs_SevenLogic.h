#pragma once

#include "script/quillfen/packs/control/Packs_SevenControl.h"

namespace qf {

/// A row for each day of the seven-day status string as it stood when the screen opened. Before the string
/// has arrived the list is empty.
class Packs_SevenLogic final : public Logic<Packs_SevenControl> {
public:
    void setView() override;
    void updateView() override;

    void onItelListViewClick();
};

}  // namespace qf
