#pragma once

#include <optional>
#include <string>

#include "script/network/server2client/Common.h"
#include "script/network/server2client/Mail.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/control/Mail_EditorControl.h"

namespace qf {

/// Writes a mail to one player, whose name is looked up as soon as it is typed, or to the whole alliance.
class Mail_EditorLogic final : public Logic<Mail_EditorControl, MailEditorArgs> {
public:
    void addCallBack() override;
    void updateView(const MailEditorArgs& args) override;

    void onButton_14Click();

private:
    enum class Marker { Found, NotFound, Editing };

    void onNameEdit(EditEvent event);
    void lookUp(const std::string& name);
    void onFound(const SearchMailTargetBackMessage& answer);
    void onNotFound(const Refusal& refusal);
    void onSent(const CommonResultMsgMessage& answer);
    void refuse(std::string_view key) const;
    void refuseUnknown() const;
    void mark(Marker marker);
    /// The recipient text becomes the remembered name; a changed one loses its id.
    void rememberTyped();

    std::optional<std::string> recipient_;
    std::optional<Long> targetId_;
};

}  // namespace qf
