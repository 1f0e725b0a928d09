/*
 * Fills one resource row with shortened yield, stock and capacity figures and a large icon. The
 * row remembers its resource, so that its button opens the resources dialog on that same one.
 */
#include "script/quillfen/flagship/logic/Base_ResourcesInfoLogic.h"

#include "platform/widget/Image.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/flagship/model/BaseOverview.h"

namespace qf {
namespace {

constexpr Vec2 kIconCentre{55, 55};

}  // namespace

void Base_ResourcesInfoLogic::updateView(const ResourceType& resource) {
    resource_ = resource;
    const ResourceOverview figures = resourceOverview(resource);
    view->Text_Name_1->setText(StringUtil::shortNumber(figures.yield));
    view->Text_Name_2->setText(StringUtil::shortNumber(figures.stock));
    view->Text_Name_3->setText(StringUtil::shortNumber(figures.capacity));
    auto& icon = view->Image_9->addChild(std::make_unique<Image>(Profile_City::getResourceBigIcon(resource)));
    icon.setPosition(kIconCentre);
    // The layout's own sprite gives way to the picture just added for this resource.
    view->Sprite_Icon->setVisible(false);
}

void Base_ResourcesInfoLogic::onButton_1Click() {
    l_command->createModule(modules::Resources, {.type = resource_});
}

}  // namespace qf
