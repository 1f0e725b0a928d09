#include "script/quillfen/building/logic/CovertInfoLogic.h"

#include "script/base/util/Number.h"

namespace qf {

/// The first effect holds for all four resources.
void CovertInfoLogic::updateView(const BuildingData& vault) {
    for (Text* amount : view->all_Text_value()) {
        amount->setText(numberText(vault.Building_Effect.front().value));
    }
}

}  // namespace qf
