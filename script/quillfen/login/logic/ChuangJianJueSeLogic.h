#pragma once

#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/control/ChuangJianJueSeControl.h"

namespace qf {

struct CommonResultMsgMessage;
struct Refusal;
struct CreateRoleSendMessage;

/// Picks a role's name, city name and portrait: for a new role, or anew for the present one.
/// It only asks; the login flow and the stores act on what the server then sends.
class ChuangJianJueSeLogic final : public Logic<ChuangJianJueSeControl, RoleFormArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const RoleFormArgs& /*args*/) override;

    /// Draws both names at random.
    void onButton_11Click();
    /// Shows the portraits.
    void onButton_1Click();
    void onButton_ConfirmClick();
    void onButton_CloseClick();

private:
    [[nodiscard]] bool isCreate() const { return !info_; }

    void fillNames();
    void addPortraitRow(const std::string& img);
    void choosePortrait(const std::string& img);
    void onCreateAnswer(const CreateRoleSendMessage& message);
    void onCreateRefused(const Refusal& refusal);
    void onCommonResult(const CommonResultMsgMessage& message);
    void showResult(const std::string& result);

    std::optional<RenameArgs> info_;
    /// The names as the fields show them before any change: what the role has, cut to the fields.
    std::string filledRoleName_;
    std::string filledCityName_;
    std::string img_;
};

}  // namespace qf
