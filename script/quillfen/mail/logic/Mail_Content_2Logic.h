#pragma once

#include <optional>
#include <string>

#include "script/quillfen/mail/control/Mail_Content_2Control.h"
#include "script/quillfen/mail/model/ResourceRow.h"

namespace qf {

struct ResourceRowArgs {
    int rtype{};
    RewardNumbering numbering = RewardNumbering::Plain;
    /// What was won, or lost when negative.
    std::optional<std::string> num;
    /// What a scouted base holds; shown with `pro`, the part of it that is protected, in place of `num`.
    std::optional<std::string> have;
    std::optional<std::string> pro;
};

/// A resource in a mail's body: its picture, its name and an amount.
class Mail_Content_2Logic final : public PartLogic<Mail_Content_2Control, ResourceRowArgs> {
public:
    void updateView(const ResourceRowArgs& row) override;
};

}  // namespace qf
