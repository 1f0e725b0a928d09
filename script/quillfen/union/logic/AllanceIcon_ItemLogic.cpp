/*
 * Shows one emblem by its number and keeps that number for the click callback.
 */
#include "script/quillfen/union/logic/AllanceIcon_ItemLogic.h"

#include "script/quillfen/union/model/Emblem.h"

namespace qf {

void AllanceIcon_ItemLogic::updateView(const int& index) {
    index_ = index;
    view->Icon->setImage(emblemOrFirst(std::to_string(index)));
}

}  // namespace qf
