#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Node.h"

namespace qf {

/// Views of one layout for the rows of a list: the first is built from the layout, and the rest are copies
/// of it as it was built, before anything filled it. A list that is emptied for another tab forgets it, so
/// that each tab reads the layout once.
///
///     adoptView<MailItemControl>(list.addChild(rows_.make(MailItemControl::kModule)), mail);
class ViewCopies {
public:
    /// An unfilled view of the module's layout.
    [[nodiscard]] std::unique_ptr<Node> make(std::string_view module);
    void forget() { first_.reset(); }

private:
    std::unique_ptr<Node> first_;
};

}  // namespace qf
