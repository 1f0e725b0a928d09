#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/RecordTable.h"

namespace qf {

class Image;
class ListView;
class Node;

/// Puts a card into a list of rows of three, the `index`th card of the list: a row is added for every
/// third. The card is scaled to the row and placed at its place in it.
Node& addCardToRows(ListView& list, std::size_t index, std::unique_ptr<Node> card);

/// The pictures of combat power and of levels, one a digit.
inline constexpr std::string_view kPowerDigits = "image/panel/zhanliwenzi_";
inline constexpr std::string_view kLevelDigits = "image/panel/shizi_1_";
/// Where a flagship card's level starts, on its holder.
inline constexpr Vec2 kCardLevelDigit{20, -30};

/// Replaces the children of `holder` with the pictures of the digits of `value`, side by side at their own
/// width: the first is centred on `first`, each next one a picture's width to the right of the one before.
/// A negative value draws its digits only: the strip has no picture for a sign.
void showDigits(Node& holder, std::string_view stem, long long value, Vec2 first);

/// As showDigits, with the group of digits centred in `holder`.
void showDigitsCentred(Node& holder, std::string_view stem, long long value);

/// A figure from the server as a whole number for a digit strip: cut towards 0, and held within range, so
/// that an absurd or undefined one still draws.
[[nodiscard]] long long wholeFigure(double value);

/// Shows the first `star` of the five, however far outside 0 to 5 it lies.
void showStars(const std::array<Image*, 5>& stars, int star);

/// The tag of a flagship in a fleet or injured; a free one, or any other flag, has none.
void showStatusTag(Image& tag, int flag);

/// The widgets that both small cards share.
struct SmallCard {
    Image* bg = nullptr;
    Image* icon = nullptr;
    Node* lv = nullptr;
    std::array<Image*, 5> stars{};
};

/// Draws the flagship's picture on its card back, its stars and level; without one, a grey empty slot.
void showSmallCard(const SmallCard& card, const HeroRecord* hero);

/// The order of the flagship building's cards: by type, injured before in a fleet before free, then the
/// higher level and the more stars first.
[[nodiscard]] Records<HeroRecord> sortedForCards(Records<HeroRecord> heroes);

/// The picture behind a card (`form` 'A'), under its ship ('C') or behind a small card ('B'); nothing for a
/// template without one, which keeps the layout's.
[[nodiscard]] std::optional<std::string> cardBackOf(int heroTemplateId, char form);

}  // namespace qf
