/*
 * Fills one reward row with its name, its amount behind an "x", and an icon picked by how far the
 * kind lies from Award4.
 */
#include "script/quillfen/task/logic/Task_Info_Item2Logic.h"

#include <array>

#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr std::array<std::string_view, 7> kIcons{
    "image/icon/shuijin1.png",      "image/icon/taijin1.png",        "image/icon/nengyuan1.png",
    "image/icon/diguobi1.png",      "image/icon/huijing_tubiao.png", "image/icon/fanwuzhi_tubiao.png",
    "image/icon/anwuzhi_tubiao.png"};

}  // namespace

void Task_Info_Item2Logic::updateView(const MissionReward& reward) {
    view->label_name->setText(reward.name);
    view->label_num->setText("x" + numberText(reward.num));
    // Award4 gives index 0 and the kind six above it index 6, the last icon. A kind outside that
    // span keeps the picture already there.
    const int index = toInt(reward.rtype) - toInt(AwardType::Award4);
    if (index >= 0 && index < static_cast<int>(kIcons.size())) {
        view->Image_Icon->setImage(kIcons[static_cast<std::size_t>(index)]);
    }
}

}  // namespace qf
