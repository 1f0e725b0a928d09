#pragma once

#include <string>

#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/control/TitleControl.h"

namespace qf {

/// A section heading in a list: `addPart(*view->list, modules::Title, heading);`
class TitleLogic final : public PartLogic<TitleControl, std::string> {
public:
    void updateView(const std::string& heading) override { view->text_info->setText(heading); }
};

}  // namespace qf
