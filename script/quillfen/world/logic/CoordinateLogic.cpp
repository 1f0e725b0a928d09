/*
 * Turns three typed numbers into a jump and closes once the star is reached. The fields are read
 * on the tap and again before the jump's second try, so an edit made in between counts.
 */
#include "script/quillfen/world/logic/CoordinateLogic.h"

#include "script/quillfen/world/logic/GalaxyLayer.h"
#include "script/quillfen/world/model/Places.h"

namespace qf {

CoordinateLogic::CoordinateLogic()
    : jump_(*this, {.centreOnStar = true,
                    .placeToRepeat = std::bind_front(&CoordinateLogic::typedPlace, this),
                    .onArrival = std::bind_front(&CoordinateLogic::arrive, this)}) {}

void CoordinateLogic::setView() {
    for (TextField* field : view->all_TextField()) {
        field->setInputMode(InputMode::Numeric);
    }
}

void CoordinateLogic::updateView(const Shared<StarRecord>& star) {
    // Without a star, or with one whose place cannot be worked out, the fields keep what they
    // hold.
    const auto place = star ? placeIn(star->galaxyId, star->posZ) : std::nullopt;
    if (!place) return;
    view->TextField_1->setText(std::to_string(place->galaxy.x));
    view->TextField_2->setText(std::to_string(place->galaxy.y));
    view->TextField_3->setText(std::to_string(place->z));
}

void CoordinateLogic::onButton_TJClick() {
    if (const auto place = typedPlace()) jump_.start(*place);
}

std::optional<StarPlace> CoordinateLogic::typedPlace() const {
    const auto place =
        parsePlace(view->TextField_1->text(), view->TextField_2->text(), view->TextField_3->text());
    // The alert is given here, so callers just stop when they get no place; the jump does so on
    // its second try too.
    if (!place) StarJump::alertBadPlace();
    return place;
}

void CoordinateLogic::arrive(const Shared<StarRecord>& star) {
    GalaxyLayer::showStarInfo(star);
    close();
}

}  // namespace qf
