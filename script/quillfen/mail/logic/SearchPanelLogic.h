#pragma once

#include <optional>

#include "script/quillfen/mail/control/SearchPanelControl.h"
#include "script/stores/MailRecord.h"

namespace qf {

struct SearchArgs {
    std::optional<MailPageIndex> mailPageIndex;
};

/// The bar above the inbox and the saved tab that finds mail by its sender's name.
class SearchPanelLogic final : public PartLogic<SearchPanelControl, SearchArgs> {
public:
    void updateView(const SearchArgs& search) override { search_ = search; }

    void onButton_SearchClick();
    void clearText();

private:
    SearchArgs search_;
};

}  // namespace qf
