/*
 * Builds the registry that maps a module's name to how it is made and where it is placed. The
 * constructor first copies the given rows, then lays the placements listed by hand over the rows
 * that exist, so a placement wins over what its row says. After that the registry is only read:
 * find() gives one module and names() gives them all in order. attachControl() uses the factory in
 * a row to give a view its control.
 */
#include "script/mvc/instance/view/ModuleConfig.h"

#include <algorithm>

#include "script/mvc/framework/control/BaseControl.h"

namespace qf {
namespace {

// The three settings that one call of place() gives to every name in its list. When panelType is
// left out it is empty, and that empty value is applied like any other.
struct Placement {
    LayerTag layerTag;
    BgType bgType;
    std::optional<PanelType> panelType;
};

/// Every module that is placed by hand, whether or not it has been built yet.
template <class Place>
void listPlacements(Place place) {
    using enum LayerTag;
    using enum BgType;
    using enum PanelType;

    // Names are matched exactly, including case, as in "Alliance_Army_create". A misspelt name
    // raises no error: it is skipped like a module that is not built yet, and the row keeps its
    // own settings.
    place({uiTag, BG_NONE, PANEL_SHOW_BOTTOM}, {"Ship_Expedition",
                                                "Ship_March",
                                                "Favorites",
                                                "Drawing",
                                                "Alliance_Nothing",
                                                "Alliance_Join",
                                                "Alliance_Menu",
                                                "Alliance_Sign",
                                                "Alliance_Members",
                                                "Alliance_Apply",
                                                "EquipUpPanel",
                                                "Mail_Details",
                                                "Mail_Editor",
                                                "Map_SP",
                                                "Players_Info",
                                                "Friends_List",
                                                "Target_World",
                                                "Target_Single",
                                                "Target_World_Page2",
                                                "Alliance_Reinforce",
                                                "Alliance_Upgrade",
                                                "BaseGain_Info",
                                                "BaseGain",
                                                "Shop",
                                                "RankList_Info",
                                                "Recharge",
                                                "Alliance_ShipConvertInfo",
                                                "Alliance_ShipConvert",
                                                "Alliance_BuffList",
                                                "Alliance_LingdiList",
                                                "Focus_Apply",
                                                "Alliance_Donate",
                                                "Alliance_Fleet",
                                                "Alliance_Army_create",
                                                "Alliance_Shop",
                                                "FlagshipUpPanel",
                                                "Flagship_UpMaterial",
                                                "Flagship_UpSkillMaterial",
                                                "Galaxy_Sand2",
                                                "GalaxyArea",
                                                "Focus_Ship_Expedition",
                                                "Focus2_Ship_Expedition"});
    // No name stands in two lists. If one did, the later call would win, as each call overwrites
    // all three settings.
    place({bgTag, BG_TRANSPARENT, PANEL_SHOW_TOP_AND_BOTTOM},
          {"PlanetInfo", "MonsterInfo", "MineInfo", "Player_Mine", "Alliance_Mine", "Bounty_Menu",
           "Explore_Menu", "Target_Menu", "Pve_Level_Pop", "Focus"});
    place({windowTopTag, BG_TRANSPARENT, PANEL_ALERT},
          {"AlertPanel", "Remove", "Coordinate", "Detect", "Friends_AddPop", "Packs_Activation",
           "Alliance_ReinforceInfo", "Alliance_NoticeInfo", "Turntable_Rule"});
    place({uiTag, BG_TRANSPARENT, PANEL_ALERT}, {"ChuangJianJueSe", "Favorites_pop", "Alliance_Create",
                                                 "Target_Rank", "Shop_Info", "RankList", "Turntable_Info"});
    // With no panel type here, these modules end up with an empty one even if their rows had set
    // it.
    place({bgTag, BG_NONE}, {"HomeMain", "World", "Bounty_Map", "BountyMap_Synthesis", "Bounty_MineInfo",
                             "Bounty_MonsterInfo", "Pve_LevelInfo"});
    // These are also the defaults of ModuleInfo, so the call changes only a row that came with
    // other values.
    place({uiTag, BG_NONE},
          {"Login", "Loginplayer", "Login_change", "Loginother", "BuildlistPanel", "Friends_Chat"});
    place({windowTopTag, BG_TRANSPARENT, PANEL_FULL},
          {"Packs_Seven", "Packs_Welfare", "More", "Packs_Recharge", "Packs_Total"});
    place({uiTag, BG_TRANSPARENT}, {"Activity_Menu", "Pve_Raids", "Pve_RaidsInfo", "Pve_BoxInfo"});
    // The calls are independent of each other, so lists with equal settings, such as this one and
    // the one above, may be joined or split freely.
    place({uiTag, BG_TRANSPARENT}, {"Pve_Victory", "Pve_Defeat", "Pve_AccateInfo"});
    place({uiTag, BG_NONE, PANEL_ALERT}, {"LoginInput", "LoginRegister"});
    place({windowTag, BG_TRANSPARENT}, {"Server_select"});
    place({windowTopTag, BG_TRANSPARENT}, {"PacksTime_Item"});
    // For example, a "Guide" row that arrives with the default uiTag leaves with guideTag, BG_NONE
    // and no panel type.
    place({guideTag, BG_NONE}, {"Guide"});
    place({uiTag, BG_NONE, PANEL_ALERT}, {"Drawing_Property"});
    place({uiTag, BG_NONE, PANEL_ALERT}, {"Turntable_Rank"});
    place({bgTag, BG_NONE, PANEL_SHOW_TOP_AND_BOTTOM}, {"Pve_Section"});
    place({windowTopTag, BG_NONE}, {"Receive"});
    place({tipsTag, BG_TRANSPARENT, PANEL_ALERT}, {"Connect"});
    place({uiTag, BG_TRANSPARENT, PANEL_SHOW_BOTTOM}, {"Message_Inform"});
}

}  // namespace

// The row must have a factory, because makeControl is null by default and is called unchecked.
BaseControl& ModuleInfo::attachControl(Node& view) const {
    view.setController(makeControl(view, name));
    // The cast is not checked at run time; it holds because the controller was set from a
    // BaseControl on the line before. The reference is good only while the view keeps that
    // controller.
    return static_cast<BaseControl&>(*view.controller());
}

ModuleConfig::ModuleConfig(std::span<const ModuleInfo> rows) {
    for (const ModuleInfo& row : rows) {
        // The row is copied, but its name and paths are views, so the characters behind them must
        // outlive the registry. Of two rows with one name the later is kept, though the map's key
        // still views the earlier row's name.
        modules_.insert_or_assign(row.name, row);
    }
    // This must follow the loop above, since a placement only changes rows that are already there
    // and never adds one.
    listPlacements([this](const Placement& placement, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            const auto found = modules_.find(name);
            if (found == modules_.end()) continue;
            found->second.layerTag = placement.layerTag;
            found->second.bgType = placement.bgType;
            // All three fields are replaced together; the control factory, the view path and the
            // sounds stay as the row gave them.
            found->second.panelType = placement.panelType;
        }
    });
}

// The pointer leads into the map itself and lasts as long as the registry, as no method adds or
// removes modules after construction.
const ModuleInfo* ModuleConfig::find(std::string_view name) const {
    const auto found = modules_.find(name);
    return found == modules_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> ModuleConfig::names() const {
    std::vector<std::string_view> names;
    names.reserve(modules_.size());
    for (const auto& [name, info] : modules_) {
        names.push_back(name);
    }
    // The map has no order of its own, so the names are sorted to give the same list each time.
    // The order is by character code: "LoginInput" comes before "Login_change", and that before
    // "Loginplayer".
    std::ranges::sort(names);
    return names;
}

}  // namespace qf
