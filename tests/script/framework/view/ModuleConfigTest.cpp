#include <map>

#include <gtest/gtest.h>

#include "script/framework/view/ModuleConfig.h"

namespace qf {
namespace {

/// Every screen that is not placed as a plain screen on the screens' layer, whether it is built yet or not.
const std::map<std::string_view, Placement> kPlacements{
    {"Activity_Menu", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"AlertPanel", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Alliance_Apply", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Army_create", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_BuffList", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Create", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Alliance_Donate", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Fleet", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Join", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_LingdiList", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Members", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Menu", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Mine", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Alliance_Nothing", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_NoticeInfo", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Alliance_Reinforce", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_ReinforceInfo", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Alliance_ShipConvert", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_ShipConvertInfo", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Shop", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Sign", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Alliance_Upgrade", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"BaseGain", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"BaseGain_Info", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"BountyMap_Synthesis", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
    {"Bounty_Map", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
    {"Bounty_Menu", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Bounty_MineInfo", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
    {"Bounty_MonsterInfo", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
    {"BuildlistPanel", {LayerTag::uiTag, BgType::BG_NONE, std::nullopt}},
    {"ChuangJianJueSe", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Connect", {LayerTag::tipsTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Coordinate", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Detect", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Drawing", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Drawing_Property", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_ALERT}},
    {"EquipUpPanel", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Explore_Menu", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Favorites", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Favorites_pop", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"FlagshipUpPanel", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Flagship_UpMaterial", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Flagship_UpSkillMaterial", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Focus", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Focus2_Ship_Expedition", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Focus_Apply", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Focus_Ship_Expedition", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Friends_AddPop", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Friends_Chat", {LayerTag::uiTag, BgType::BG_NONE, std::nullopt}},
    {"Friends_List", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"GalaxyArea", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Galaxy_Sand2", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Guide", {LayerTag::guideTag, BgType::BG_NONE, std::nullopt}},
    {"HomeMain", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
    {"Login", {LayerTag::uiTag, BgType::BG_NONE, std::nullopt}},
    {"LoginInput", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_ALERT}},
    {"LoginRegister", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_ALERT}},
    {"Login_change", {LayerTag::uiTag, BgType::BG_NONE, std::nullopt}},
    {"Loginother", {LayerTag::uiTag, BgType::BG_NONE, std::nullopt}},
    {"Loginplayer", {LayerTag::uiTag, BgType::BG_NONE, std::nullopt}},
    {"Mail_Details", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Mail_Editor", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Map_SP", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Message_Inform", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_BOTTOM}},
    {"MineInfo", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"MonsterInfo", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"More", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_FULL}},
    {"PacksTime_Item", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Packs_Activation", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Packs_Recharge", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_FULL}},
    {"Packs_Seven", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_FULL}},
    {"Packs_Total", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_FULL}},
    {"Packs_Welfare", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_FULL}},
    {"PlanetInfo", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Player_Mine", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Players_Info", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Pve_AccateInfo", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Pve_BoxInfo", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Pve_Defeat", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Pve_LevelInfo", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
    {"Pve_Level_Pop", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Pve_Raids", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Pve_RaidsInfo", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Pve_Section", {LayerTag::bgTag, BgType::BG_NONE, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Pve_Victory", {LayerTag::uiTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"RankList", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"RankList_Info", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Receive", {LayerTag::windowTopTag, BgType::BG_NONE, std::nullopt}},
    {"Recharge", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Remove", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Server_select", {LayerTag::windowTag, BgType::BG_TRANSPARENT, std::nullopt}},
    {"Ship_Expedition", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Ship_March", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Shop", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Shop_Info", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Target_Menu", {LayerTag::bgTag, BgType::BG_TRANSPARENT, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}},
    {"Target_Rank", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Target_Single", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Target_World", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Target_World_Page2", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM}},
    {"Turntable_Info", {LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"Turntable_Rank", {LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_ALERT}},
    {"Turntable_Rule", {LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT}},
    {"World", {LayerTag::bgTag, BgType::BG_NONE, std::nullopt}},
};

TEST(ModuleConfig, EveryModuleIsPlacedAsTheTableSays) {
    for (const ModuleInfo& row : ModuleConfigAuto()) {
        const auto listed = kPlacements.find(row.name);
        const Placement expected = listed == kPlacements.end() ? Placement{} : listed->second;
        EXPECT_EQ(row.layerTag, expected.layer) << row.name;
        EXPECT_EQ(row.bgType, expected.background) << row.name;
        EXPECT_EQ(row.panelType, expected.panel) << row.name;
        EXPECT_TRUE(listed == kPlacements.end() || row.isScreen) << row.name << " is a screen";
    }
}

TEST(ModuleConfig, AModuleIsFoundByItsName) {
    const std::vector<ModuleInfo> rows = ModuleConfigAuto();
    const ModuleConfig registry{rows};
    ASSERT_NE(registry.find("Remove"), nullptr);
    EXPECT_EQ(registry.find("Remove")->viewPath, "image/Remove.csb");
    EXPECT_FALSE(registry.find("BuildInfoItem")->isScreen) << "a row is a part";
    EXPECT_EQ(registry.find("Remov"), nullptr);
    EXPECT_EQ(registry.names().size(), rows.size());
}

}  // namespace
}  // namespace qf
