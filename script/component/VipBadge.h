#pragma once

namespace qf {

class Image;

/// The two pictures of a VIP level: the tab's, which chat lines show, and the plate of the profile.
enum class VipBadge { Tab, Plate };

/// Shows the level's picture, or hides the badge for a level below 1 or one that has no picture. Gives
/// whether it shows.
bool showVipBadge(Image& badge, int vipLevel, VipBadge look);

}  // namespace qf
