#pragma once

#include <string>
#include <vector>

#include "script/quillfen/world/logic/StarPanel.h"
#include "script/quillfen/world/model/MonsterStrength.h"

namespace qf {

struct GetMonsterStarInfoBackMessage;

/// The attack card of a monster star, for either layout: three groups on three tabs, one a difficulty, or a
/// boss with a bar of the ships that it has left. Whatever the server says of a star draws the card anew,
/// on the first tab.
template <class Control>
class MonsterPanel : public StarPanel<Control> {
public:
    void setView() override;

    /// Draws the tab of difficulty `rtype`, 1 to 3. A tab for which the star names no group does nothing.
    void changeType(int rtype);
    void changeBossHp(const GetMonsterStarInfoBackMessage& answer);

    void onButton_confirmClick();
    void onButton_qxClick() { this->close(); }
    void onImage_selectShipBgClick() { this->close(); }
    void onButton_7Click();

private:
    void draw(const StarRecord& star) override;
    void highlight(int rtype);
    void drawGroup(int groupId);
    void drawDrops(int dropId);

    std::vector<std::string> groups_;
    std::vector<std::string> states_;
    int selected_ = 0;
    Strength monster_;
};

}  // namespace qf
