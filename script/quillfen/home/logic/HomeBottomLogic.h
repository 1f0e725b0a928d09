#pragma once

#include "script/framework/control/BaseLogic.h"
#include "script/network/server2client/Chat.h"
#include "script/network/server2client/Mail.h"
#include "script/quillfen/home/control/HomeBottomControl.h"
#include "script/stores/Profile_Chat.h"

namespace qf {

/// The menu and the chat ticker along the bottom, in the city and on the world map alike. Building it fixes
/// the heights by which panels are sized.
class HomeBottomLogic final : public Logic<HomeBottomControl> {
public:
    void setView() override;
    /// Asks for new mail and help requests. Each answer about mail has it ask once more, much later.
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;
    void show() override;
    void hide() override;

    void onMainbtnClick();
    void onTaskbtnClick();
    void onBagbtnClick();
    void onUnitbtnClick();
    void onFriendsbtnClick();
    void onMailbtnClick();
    void onSetingbtnClick();
    void onPanel_2Click();

private:
    /// Where the player is. The main button shows the other place, to which it leads.
    enum class Place { City, World };

    void showPlace(Place place);
    void onWorldOpen(bool open);
    void schedulePoll();
    void setNewMailCount(const NewMailTipsBackMessage& message);
    void upHelpCount();
    void updateMark();
    void setOnLineCount();
    void setNewChatCount(int count);
    void updateFristChatBack(const Records<ChatRecord>& lines);
    void updateChatBack(const Shared<UpdateChatMessage>& line);
    void showChatLine(const WireChatLine& line, Color senderColor);
};

}  // namespace qf
