#pragma once

#include <string>

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/control/Alliance_CreateControl.h"

namespace qf {

/// Founding an alliance. The checks that the device can make come first; the server has the last word.
class Alliance_CreateLogic final : public Logic<Alliance_CreateControl> {
public:
    static constexpr int kEmblems = 6;

    void setView() override;

    void onPanel_bagClick() { closeIcons(); }
    void onIconListClick() { closeIcons(); }
    void onButton_17Click();
    void onButton_CeateClick();

    [[nodiscard]] const std::string& emblem() const { return leagueImg_; }

private:
    void closeIcons();
    void setSelected(int emblem);
    void onCreateResult();

    std::string leagueImg_ = "1";
    bool initIconList_ = false;
};

}  // namespace qf
