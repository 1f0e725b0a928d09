/*
 * Suggests a name for the star, lets the player pick a kind, and sends both to the server as a
 * bookmark. The kind is kept in type_, while the name is read from its field at the moment of
 * sending.
 */
#include "script/quillfen/world/logic/Favorites_popLogic.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/model/Places.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/sheets/SheetText.h"

namespace qf {

namespace {

// A player's name comes first, then the resource: a resType of 2 looks up Star_ResType_Name2. A
// star with neither gets an empty name, which the player can fill in.
std::string suggestedName(const StarRecord& star) {
    if (star.param.roleName) return *star.param.roleName;
    if (!yieldsResource(star)) return {};
    return l_lang->getClientText(fmt::format("Star_ResType_Name{}", toInt(star.resType)));
}

}  // namespace

void Favorites_popLogic::updateView(const Shared<StarRecord>& star) {
    if (!star) return;
    choose(BookmarkType::Favourite);
    view->TextField_1->setText(suggestedName(*star));
    if (const auto place = placeIn(star->galaxyId, star->posZ))
        view->Text_ZB_Number->setText(placeText(*place));
}

// Sets the kind and all three highlights together, so the card that is lit is the kind that gets
// sent.
void Favorites_popLogic::choose(BookmarkType type) {
    type_ = type;
    view->Button_XIAI->setHighlighted(type == BookmarkType::Favourite);
    view->Button_PY->setHighlighted(type == BookmarkType::Friend);
    view->Button_DR->setHighlighted(type == BookmarkType::Enemy);
}

void Favorites_popLogic::onButton_TJClick() {
    const auto& star = argu();
    if (!star) return;
    ask(CG_ADDFAVOURITEDOC,
        {.starId = star->starId, .docName = view->TextField_1->text(), .docType = toInt(type_)},
        &Favorites_popLogic::onAdded);
}

void Favorites_popLogic::onAdded(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("ADDFAVOURITEDOC_RESULT_", answer.result),
                         answer.is(AddBookmarkResult::Added) ? SHOWTYPE::UP : SHOWTYPE::DOWN);
    close();
}

}  // namespace qf
