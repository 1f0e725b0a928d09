/*
 * Fixes which event entries the menu lists and in what order, and pairs each entry type with the
 * path of its picture.
 */
#include "script/quillfen/activity/model/ActivityMenu.h"

namespace qf {

std::vector<ActivityType> menuEntries(bool tencentChannel) {
    if (tencentChannel) return {ActivityType::Type5, ActivityType::Type6};
    return {ActivityType::Type1, ActivityType::Type2, ActivityType::Type4, ActivityType::Type5,
            ActivityType::Type6};
}

std::string_view entryPicture(ActivityType type) {
    switch (type) {
        case ActivityType::Type1: return "image/panel/huodongliebiao_lianxu_1.png";
        case ActivityType::Type2: return "image/panel/huodongliebiao_shouchong_1.png";
        case ActivityType::Type3: return "image/panel/huodongliebiao_fuli_1.png";
        case ActivityType::Type4: return "image/panel/huodongliebiao_leichong_1.png";
        case ActivityType::Type5: return "image/panel/huodong_qiri.png";
        case ActivityType::Type6: return "image/panel/touzi_menu.png";
    }
    // Reached only by a value that is none of the enumerators, since each of those returns above;
    // the path is then empty.
    return {};
}

}  // namespace qf
