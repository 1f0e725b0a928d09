#pragma once

#include <optional>
#include <vector>

#include "script/sheets/Cfg2Profile.h"

// The rows of the time gift sheet: the online gifts, one after another, and the seven-day gifts, one a day.
namespace qf {

/// The online gifts are the time gift sheet's rows from this one on, the first of them at `levelcode` 1.
inline constexpr int kOnlineGiftRowBeforeFirst = 1100;
/// There are this many online gifts.
inline constexpr int kOnlineGifts = 10;

/// The row of the online gift at `levelcode`, or nothing once all have been claimed (or for a level that
/// names none).
[[nodiscard]] std::optional<int> onlineGiftRow(int levelcode);

/// The `GiftType` of the time gift sheet's rows that are the seven-day gifts, one a day in order of their
/// ids.
inline constexpr int kSevenDayGift = 1;

/// A day's character of the seven-day gifts' status string.
inline constexpr char kDayToCome = '0';
inline constexpr char kDayToClaim = '1';
inline constexpr char kDayClaimed = '2';

/// The rows of the seven-day gifts, the first day's first.
[[nodiscard]] std::vector<int> sevenDayGiftRows(const Cfg2Profile_TimeGift_TimeGift& gifts);

}  // namespace qf
