/*
 * Lets the player choose a number of sweep runs with a slider and sends the request. The chosen
 * number lives in request_.mopboardCount, which setNum keeps equal to the text on show. The button
 * opens the results window while the answer is still awaited, and onResul hands the runs to that
 * window.
 */
#include "script/quillfen/pveBattle/logic/Pve_RaidsLogic.h"

#include <algorithm>
#include <cmath>

#include "platform/widget/Slider.h"
#include "script/component/CountSlider.h"
#include "script/framework/Tap.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/pveBattle/logic/Pve_RaidsInfoLogic.h"

namespace qf {

int sweepRuns(int percent, int most) {
    // The far left would give none, which the server would only refuse.
    return std::clamp(static_cast<int>(countAtPercent(percent, most)), 1, std::max(most, 1));
}

void Pve_RaidsLogic::addCallBack() {
    view->Slider_1->setPercentListener({this, &Pve_RaidsLogic::onpercentChanged});
}

void Pve_RaidsLogic::updateView(const RaidsArgument& request) {
    request_ = request;
    // The incoming count is the most that may be swept. It must be saved here, because setNum
    // below overwrites it with the chosen number.
    most_ = std::clamp(request.mopboardCount, 1, kMostRuns);
    // The slider position of a single run: with a most of 4 this is 25 percent.
    view->Slider_1->setPercent(100.0 / most_);
    setNum(1);
    if (Node* layer = node().parent()) {
        if (Widget* background = findBackground(*layer)) {
            background->setTouchable(true);
            bindTap(*background, {this, [this] { close(); }});
        }
    }
}

void Pve_RaidsLogic::onpercentChanged(int percent) {
    setNum(sweepRuns(percent, most_));
}

void Pve_RaidsLogic::setNum(int count) {
    request_.mopboardCount = count;
    view->Text_4->setText(std::to_string(count));
}

void Pve_RaidsLogic::onButton_16Click() {
    ask(CG_MOPBOARDPOINT,
        {.pointId = request_.pointId,
         .difficultyType = request_.difficultyType,
         .armyId = request_.armyId,
         .mopboardCount = request_.mopboardCount},
        &Pve_RaidsLogic::onResul);
    l_command->createModule(modules::Pve_RaidsInfo);
}

void Pve_RaidsLogic::onResul(const MopboardPointBackMessage& answer) {
    close();
    if (answer.itemsIdAndNums.empty()) return;
    // The player may have closed the results window by now; the runs are then not shown.
    if (auto* results = l_command->getLogic<Pve_RaidsInfoLogic>(modules::Pve_RaidsInfo))
        results->showRuns(answer.itemsIdAndNums);
}

}  // namespace qf
