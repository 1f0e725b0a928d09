/*
 * Writes a stat row's caption, number and icon into its part; statIconOf turns the row's type into
 * a picture path, and the image widget is touched only when there is one.
 */
#include "script/quillfen/flagship/logic/Ship_ParamInfo2Logic.h"

#include "script/base/util/Number.h"

namespace qf {

std::optional<std::string_view> statIconOf(std::optional<StatIcon> type) {
    // A row with no type still gets a picture, unlike Unlisted, which gets none.
    if (!type) return "image/icon/zhandouli.png";
    switch (*type) {
        case StatIcon::Branch1: return "image/icon/guangneng.png";
        case StatIcon::Branch2: return "image/icon/dongneng.png";
        case StatIcon::Branch3: return "image/icon/daodanyulei.png";
        case StatIcon::Branch4:
        case StatIcon::Bomb: return "image/icon/hongzha.png";
        case StatIcon::Armor: return "image/icon/zhuangjiafangyu.png";
        case StatIcon::Shield: return "image/icon/hudunfangyu.png";
        case StatIcon::AirDefense: return "image/icon/fangkong.png";
        case StatIcon::AntiMissile: return "image/icon/fandao.png";
        case StatIcon::AirAction: return "image/icon/kongzhan.png";
        case StatIcon::Unlisted: return std::nullopt;
    }
    // A value that matches no case ends here and counts as having no icon.
    return std::nullopt;
}

void Ship_ParamInfo2Logic::updateView(const StatRow& row) {
    view->label_param->setText(row.text);
    // A row without a number reads 0.
    view->label_pValue->setText(numberText(row.num.value_or(0)));
    if (const auto icon = statIconOf(row.type)) view->Image_2->setImage(*icon);
}

}  // namespace qf
