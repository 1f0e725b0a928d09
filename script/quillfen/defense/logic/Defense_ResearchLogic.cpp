/*
 * Shows one technology level that a part needs, coloured by whether it is reached, and opens that
 * technology's panel on a click. updateView() keeps the need for the click to use.
 */
#include "script/quillfen/defense/logic/Defense_ResearchLogic.h"

#include "script/component/SystemConfig.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/tech/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"

namespace qf {

void Defense_ResearchLogic::updateView(const LevelKey& needed) {
    needed_ = needed;
    view->Text_tech->setText(std::string{l_cfg2profile->technology_Tech_Level.getTecName(needed.key())});
    view->Text_level->setText("Lv." + std::to_string(needed.level));

    // The key stands for the technology at this level, so a lower level does not count as met.
    const bool met = l_profile->tech->hasTech(static_cast<int>(needed.key()));
    for (Text* label : {view->Text_tech, view->Text_level}) {
        label->setColor(met ? SystemConfig::WHITE_COLOR3B : SystemConfig::RED_COLOR3B);
    }
    view->show(met ? Defense_ResearchControl::Need::Met : Defense_ResearchControl::Need::Open);
}

void Defense_ResearchLogic::onButton_9Click() {
    // Looked up by id without the level. If the store has no data for it, the click does nothing.
    if (auto tech = l_profile->tech->getTechData(needed_.id)) {
        l_command->createModule(modules::TechInfotPanel, std::move(*tech));
    }
}

}  // namespace qf
