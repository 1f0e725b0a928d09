#pragma once

#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/control/NoticeControl.h"

namespace qf {

/// The operator's news, shown over the first login screen.
class NoticeLogic final : public Logic<NoticeControl, NoticeArgs> {
public:
    void updateView(const NoticeArgs& args) override;
};

}  // namespace qf
