/*
 * Writes the figures of one resource building from a yield that is already worked out, adding no
 * arithmetic of its own.
 */
#include "script/quillfen/building/logic/YieldLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"

namespace qf {
namespace {

// An amount of 1200 becomes "1200/" followed by the translated word for hour.
std::string perHour(Long amount) {
    return std::to_string(amount) + '/' + l_lang->getClientText("PUBLIC_HOUR");
}

}  // namespace

void YieldLogic::updateView(const ResourceYield& yield) {
    for (Image* icon : view->all_Image_icon()) {
        icon->setImage(Profile_City::getResourceSmallIcon(yield.resource));
    }
    view->Text_own->setText(perHour(yield.ownPerHour));
    // Only a bonus above zero shows the image; the text is written either way.
    view->Image_bonus->setVisible(yield.bonusPercent > 0);
    view->Text_bonus->setText(numberText(yield.bonusPercent) + '%');
    view->Text_total->setText(perHour(yield.totalPerHour));
    // Storage is an amount, not a rate, so it is shortened and has no hour after it.
    view->Text_capacity->setText(StringUtil::shortNumber(yield.capacity));
}

}  // namespace qf
