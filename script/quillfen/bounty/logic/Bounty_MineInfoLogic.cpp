/*
 * Fills the card of an exploration point with its texts, three resource icons and two loot slots.
 * Both attack buttons go through sendAndClose, which sends before it closes the card.
 */
#include "script/quillfen/bounty/logic/Bounty_MineInfoLogic.h"

#include "script/stores/Profile_City.h"

namespace qf {

void Bounty_MineInfoLogic::updateView(const PointArgs& args) {
    showButtons(args);
    const WireExplorePoint& point = args.point;
    view->Text_Name->setText(l_lang->getClientText(fmt::format("EXPLOREINFO_NAME_{}", point.debuffType)));
    // Type 2 with effect 5 reads the text "EXPLOREINFO_2_5".
    view->Text_Desc->setText(
        l_lang->getClientText(fmt::format("EXPLOREINFO_{}_{}", point.debuffType, point.debuffEffect)));
    constexpr int kPlainResources = 3;
    const bool plain = point.resType <= kPlainResources;
    using enum ResourceType;
    // The type picks a whole set of three icons: 3 still shows the plain resources, 4 the tech
    // ones. Icons and kinds are paired by position.
    const std::array kinds = plain ? std::array{resourceA, resourceB, resourceC}
                                   : std::array{resourceTechA, resourceTechB, resourceTechC};
    const std::array icons{view->Image_Icon_1, view->Image_Icon_2, view->Image_Icon_3};
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->setImage(Profile_City::getResourceBigIcon(kinds[i]));
    showDrops(point, {DropSlot{view->Sprite_wp_4, view->Image_Icon_4, view->Text_54},
                      DropSlot{view->Sprite_wp_5, view->Image_Icon_5, view->Text_55}});
}

void Bounty_MineInfoLogic::sendAndClose() {
    send();
    close();
}

}  // namespace qf
