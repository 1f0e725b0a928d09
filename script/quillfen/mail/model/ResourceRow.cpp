#include "script/quillfen/mail/model/ResourceRow.h"

#include <array>

namespace qf {
namespace {

constexpr std::array kSmallIcons{
    "image/icon/shuijin1.png",       "image/icon/taijin1.png",        "image/icon/nengyuan1.png",
    "image/icon/diguobi1.png",       "image/icon/huijing_tubiao.png", "image/icon/fanwuzhi_tubiao.png",
    "image/icon/anwuzhi_tubiao.png",
};

/// The plain numbering's first resource has the first small picture.
constexpr int kPlainIconOffset = 3;
/// The alliance numbering's research resources, 9 to 11, are named as 21 to 23 and pictured from 5.
constexpr int kAllianceFirstResearch = 9;
constexpr int kAllianceLastResearch = 11;
constexpr int kAllianceNameOffset = 12;
constexpr int kAllianceIconOffset = 4;

}  // namespace

std::string getResourceSmallIcon(int index) {
    if (index < 1 || index > static_cast<int>(kSmallIcons.size())) return "image/icon/taijin1.png";
    return kSmallIcons[static_cast<std::size_t>(index - 1)];
}

ResourceLook resourceLook(int rtype, RewardNumbering numbering) {
    if (numbering == RewardNumbering::Alliance && rtype >= kAllianceFirstResearch &&
        rtype <= kAllianceLastResearch) {
        return {"AWARDNAME_" + std::to_string(rtype + kAllianceNameOffset),
                getResourceSmallIcon(rtype - kAllianceIconOffset)};
    }
    return {"AWARDNAME_" + std::to_string(rtype), getResourceSmallIcon(rtype - kPlainIconOffset)};
}

}  // namespace qf
