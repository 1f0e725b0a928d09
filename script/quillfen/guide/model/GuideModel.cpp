/*
 * Passes on what happened in the game as a signal to the tutorial, and drops it while guideOpen is
 * false.
 */
#include "script/quillfen/guide/model/GuideModel.h"

#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/model/signal/Signal_Common.h"

namespace qf {

void GuideModel::trigger(Condition condition, GuideReport::Param param) const {
    if (guideOpen) l_framework->emit(g_signale_Guide_Trigger, {condition, std::move(param)});
}

}  // namespace qf
