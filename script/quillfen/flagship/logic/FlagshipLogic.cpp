/*
 * Hands its view to the framework, which sets the panel's size.
 */
#include "script/quillfen/flagship/logic/FlagshipLogic.h"

#include "script/framework/Framework.h"

namespace qf {

void FlagshipLogic::setView() {
    l_framework->setPanelSize(*view);
}

}  // namespace qf
