#pragma once

#include <optional>
#include <string>

#include "platform/widget/ScrollView.h"
#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/chat/control/Friends_ChatControl.h"

namespace qf {

/// The chat: the world, alliance and private channels, read from the chat store. It slides up from the
/// bottom bar and back down, shows older lines when pulled past its top and new ones as they come, and sends
/// what is typed.
class Friends_ChatLogic final : public Logic<Friends_ChatControl, ChatArgs> {
public:
    void setView() override;
    void addCallBack() override;
    void addSlot() override;
    void updateView(const ChatArgs& args) override;
    void destoryModule() override;
    void onScreenResized() override;

    /// The tabs of the channels, which the layout gives in the order of the types.
    void onChannelClick(ChatType channel) { showChannel(channel); }
    void onButton_14Click();
    void onButton_backClick();
    void onButton_closeClick();

    /// Addresses the private chat to the line's sender, and shows it.
    void setPrivatechat(const Shared<ChatRecord>& line);
    /// Opens what can be done about the sender of another player's line.
    void offerActions(const ChatLineArgs& line);

    [[nodiscard]] std::optional<ChatType> channel() const { return channel_; }

private:
    void slideIn();
    void finishOpening();
    void slideOut(void (Friends_ChatLogic::*then)());
    void showChannel(ChatType channel, bool isUpdate = false);
    void drawPartner();
    void placeInput(bool afterLabel);
    void addOlderRows();
    void appendRow(const Shared<ChatRecord>& line);
    std::unique_ptr<Node> makeRow(const Shared<ChatRecord>& line);
    void onListBack();
    void onPushed(const Shared<UpdateChatMessage>& line);
    void onScroll(ScrollviewEventType event);
    void drawBadge();
    void send(ChatType channel, Long target, std::string content);
    void onSent();
    void onRefused(const Refusal& refusal);
    void refuse(std::string_view key) const;

    TabStrip tabs_;
    std::optional<ChatType> channel_;
    /// The private chat's partner.
    std::string sendName_;
    std::optional<Long> chatObjectId_;
    std::optional<RoleRelation::Kind> relation_;
    /// Where the window rests once it has slid in.
    double posy_ = 0;
    bool sliding_ = false;
};

}  // namespace qf
