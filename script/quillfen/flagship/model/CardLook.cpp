/*
 * Lays out and draws flagship cards: rows of cards, numbers made of digit pictures, stars, status
 * tags and card backs, plus the order in which cards are listed. showSmallCard combines
 * cardBackOf, showStars and showDigits, and showDigitsCentred lets showDigits lay the strip out
 * before shifting it. No state is kept here between calls; it lives in the widgets, which may
 * still carry an earlier drawing.
 */
#include "script/quillfen/flagship/model/CardLook.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

// Cards must come in ascending order of index, because each goes into the last row, whichever row
// its index belongs to. Index 4 has place 1 and lands at x = 200.
Node& addCardToRows(ListView& list, std::size_t index, std::unique_ptr<Node> card) {
    constexpr std::size_t kCardsPerRow = 3;
    constexpr Size kCardRow{608, 250};
    constexpr double kCardPitch = 200;
    constexpr double kCardScale = 0.75;
    const std::size_t place = index % kCardsPerRow;
    // An empty list needs a row even when the first index is not a multiple of three.
    if (place == 0 || list.itemCount() == 0) {
        auto row = std::make_unique<Node>();
        row->setSize(kCardRow);
        list.addChild(std::move(row));
    }
    Node& added = list.item(list.itemCount() - 1)->addChild(std::move(card));
    added.setScale(kCardScale);
    added.setPosition({kCardPitch * static_cast<double>(place), 0});
    return added;
}

void showDigits(Node& holder, std::string_view stem, long long value, Vec2 first) {
    holder.removeAllChildren();
    // Through unsigned, so that the lowest value of all has digits too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // A picture's width is its digit's advance, so a fixed step would open gaps between narrow pictures.
    double left = first.x;
    for (const char character : std::to_string(magnitude)) {
        auto& digit = holder.addChild(std::make_unique<Image>(fmt::format("{}{}.png", stem, character)));
        const double width = digit.size().width;
        // Only the first digit is moved back by half its width. With first.x = 20 and pictures 20
        // and 12 wide, the first spans 10 to 30 and the second starts at 30.
        if (holder.children().size() == 1) left -= width / 2;
        digit.setAnchor({0, 0.5});
        digit.setPosition({left, first.y});
        left += width;
    }
}

void showDigitsCentred(Node& holder, std::string_view stem, long long value) {
    showDigits(holder, stem, value, {});
    double width = 0;
    for (const auto& digit : holder.children())
        width += digit->size().width;
    // Pictures without a width leave nothing to centre.
    if (width == 0) return;
    const Size box = holder.size();
    // The first digit's own offset is taken out again. In a box 100 wide, digits of 20 and 12
    // start at -10, so the shift is 34 + 10 = 44 and the strip spans 34 to 66.
    const double shift = (box.width - width) / 2 - holder.children().front()->position().x;
    for (const auto& digit : holder.children())
        digit->setPosition({digit->position().x + shift, box.height / 2});
}

long long wholeFigure(double value) {
    // The largest doubles on either side that a long long holds.
    constexpr double kHighest = 9223372036854774784.0;
    // NaN passes through clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<long long>(std::clamp(value, -kHighest, kHighest));
}

void showStars(const std::array<Image*, 5>& stars, int star) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->setVisible(static_cast<int>(i) < star);
    }
}

void showStatusTag(Image& tag, int flag) {
    const auto status = SHHIP_FLAG_TYPE{flag};
    const bool tagged = status == SHHIP_FLAG_TYPE::FORMATION || status == SHHIP_FLAG_TYPE::INJURED;
    tag.setVisible(tagged);
    // The flag is part of the picture's name, so only the two checked values ever form one.
    if (tagged) tag.setImage(fmt::format("image/card/biaoqian{}.png", flag));
}

void showSmallCard(const SmallCard& card, const HeroRecord* hero) {
    constexpr std::string_view kEmptySlot = "image/panel/Army_tianjiahexin_ditu.png";
    // The picture leaves this much of the card's back around it.
    constexpr double kPictureMargin = 20;
    // A card may be redrawn for another flagship or for none, so both paths set the grey state,
    // scale, stars and level anew.
    card.bg->setGray(!hero);
    if (!hero) {
        card.icon->setImage(kEmptySlot);
        card.icon->setScale(1);
        showStars(card.stars, 0);
        card.lv->removeAllChildren();
        return;
    }
    if (const auto back = cardBackOf(hero->heroTemplateId, 'B')) card.bg->setImage(*back);
    card.icon->setImage(hero->icon);
    const double width = card.icon->naturalSize().width;
    // A back 120 wide and a picture 200 wide give (120 - 20) / 200 = 0.5; a picture without a
    // width keeps scale 1 instead of dividing by zero.
    card.icon->setScale(width > 0 ? (card.bg->size().width - kPictureMargin) / width : 1);
    showStars(card.stars, hero->star);
    showDigits(*card.lv, kLevelDigits, hero->level, kCardLevelDigit);
}

Records<HeroRecord> sortedForCards(Records<HeroRecord> heroes) {
    // With type and flag equal, level 30 precedes level 20, since the swapped sides compare 20 <
    // 30. Full ties keep their incoming order.
    std::ranges::stable_sort(heroes, [](const auto& a, const auto& b) {
        // Larger flags first: injured, then in a fleet, then free. The larger values stand on the other side,
        // since a server's smallest int cannot be negated.
        return std::tuple{static_cast<int>(a->heroType), b->flag, b->level, b->star} <
               std::tuple{static_cast<int>(b->heroType), a->flag, a->level, a->star};
    });
    return heroes;
}

std::optional<std::string> cardBackOf(int heroTemplateId, char form) {
    const auto& sheet = l_cfg2profile->hero_Hero;
    // Form 'C' takes its colour from a different column than the other forms.
    const std::string_view colour =
        form == 'C' ? sheet.getHeroBase(heroTemplateId) : sheet.getHeroPicture(heroTemplateId);
    if (colour.empty()) return std::nullopt;
    return fmt::format("image/panel/di_{}_{}.png", colour, form);
}

}  // namespace qf
