#pragma once

#include <string>

#include "script/quillfen/target/control/Target_TitleControl.h"

namespace qf {

/// The heading of a section of a target's list.
class Target_TitleLogic final : public PartLogic<Target_TitleControl, std::string> {
public:
    void updateView(const std::string& text) override { view->title->setText(text); }
};

}  // namespace qf
