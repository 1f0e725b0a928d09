/*
 * Lets the player set the amount of one resource with a slider and two buttons, and passes each
 * change on to the donation screen through onChoose.
 */
#include "script/quillfen/union/logic/Alliance_Donate_Resource_ItemLogic.h"

#include <fmt/format.h>

#include "script/quillfen/union/model/ShopLines.h"
#include "script/stores/Profile_City.h"

namespace qf {

void Alliance_Donate_Resource_ItemLogic::setView() {
    count_.bind({.slider = view->Slider, .minus = view->Button_jian, .plus = view->Button_jia},
                {this, &Alliance_Donate_Resource_ItemLogic::showAmount});
    count_.setStep(kDonationStep);
}

void Alliance_Donate_Resource_ItemLogic::updateView(const ResourceDonationFill& fill) {
    // Stored before the counter is reset, because showAmount reads the type and the callback from
    // fill_.
    fill_ = fill;
    view->Icon_1->setImage(Profile_City::getResourceBigIcon(static_cast<ResourceType>(fill.type)));
    // Starts at 0, with the cap as maximum.
    count_.reset(fill.cap, 0);
}

void Alliance_Donate_Resource_ItemLogic::showAmount(std::int64_t amount) {
    view->number->setText(fmt::format("{}/{}", amount, count_.maximum()));
    fill_.onChoose(fill_.type, amount);
}

}  // namespace qf
