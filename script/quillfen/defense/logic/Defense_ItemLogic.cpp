/*
 * Shows one template in the grid and opens its building sheet on a click. Locked templates open
 * too, as the sheet then lists the missing research.
 */
#include "script/quillfen/defense/logic/Defense_ItemLogic.h"

#include "script/component/DrawUI.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/defense/Modules.h"

namespace qf {

void Defense_ItemLogic::setView() {
    Image& lock = DrawUI::drawSuo(*view->Image_itembg);
    // Half the lock's size in from the edge: a lock of 40 by 40 in a cell 200 wide goes to (180,
    // 20).
    lock.setPosition({view->Image_itembg->size().width - lock.size().width / 2, lock.size().height / 2});
    lock.setVisible(false);
    lock_ = &lock;
}

void Defense_ItemLogic::updateView(const DefenseTemplate& defense) {
    defense_ = defense;
    view->Text_name->setText(defense.Template_Name);
    view->Image_picture->setImage(defense.picture());
    view->Text_count->setText(std::to_string(defense.num));

    const bool unlocked = defense.unlocked();
    // The number and the lock exclude each other.
    view->Image_count->setVisible(unlocked);
    lock_->setVisible(!unlocked);
}

void Defense_ItemLogic::onImage_itembgClick() {
    openChild(modules::Defense_Building, defense_);
}

}  // namespace qf
