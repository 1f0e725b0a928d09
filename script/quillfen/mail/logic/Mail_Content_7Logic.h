#pragma once

#include <optional>
#include <string>

#include "script/quillfen/mail/control/Mail_Content_7Control.h"

namespace qf {

/// The heading of a round of a battle report. Without a text it keeps the layout's.
class Mail_Content_7Logic final : public PartLogic<Mail_Content_7Control, std::optional<std::string>> {
public:
    void updateView(const std::optional<std::string>& title) override {
        if (title) view->Text_round->setText(*title);
    }
};

}  // namespace qf
