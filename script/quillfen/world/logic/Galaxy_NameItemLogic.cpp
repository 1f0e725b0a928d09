/*
 * Fills a star's label plate. updateView picks one show method by the star's kind, and that method
 * turns on its own group of widgets and writes the texts. Beacons on the map and on the sand table
 * share their filling through BeaconWidgets, main stars and towers through TerritoryWidgets. The
 * plate of the player's own protected planet also counts down and tells its host when the time is
 * up. Planets and mines may write to the star record, which the plate shares with its host.
 */
#include "script/quillfen/world/logic/Galaxy_NameItemLogic.h"

#include <fmt/format.h>

#include "platform/armature/Armature.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/quillfen/union/model/Emblem.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr Vec2 kPlanetMarkerPosition{0, 95};
// On the mine's picture rather than above it, where the words of the star above may lie.
constexpr Vec2 kMineMarkerPosition{0, -60};
constexpr double kMarkerScale = 1.6;
constexpr int kMarkerZOrder = 99;
constexpr int kRingZOrder = -2;

constexpr Effect kProtection = Effect::type51;
constexpr double kProtectionTickSeconds = 1;
constexpr double kBeaconTickSeconds = 0.99;
/// A beacon's mark may also give its war this number.
constexpr State_Enum kBeaconRaid{1};

// Both are bare names: the icon is looked up in image/icon, the backing through platePicture.
struct ResourceLook {
    std::string_view icon;
    std::string_view backing;
};

/// From TypeA to TypeTC.
constexpr std::array<ResourceLook, 7> kResourceLooks{{{"shuijin1", "world_ui_yekuang_7"},
                                                      {"taijin1", "world_ui_yekuang_4"},
                                                      {"nengyuan2", "world_ui_yekuang_6"},
                                                      {"diguobi1", "world_ui_yekuang_2"},
                                                      {"huijing_tubiao", "world_ui_yekuang_5"},
                                                      {"fanwuzhi_tubiao", "world_ui_yeguai_1"},
                                                      {"anwuzhi_tubiao", "world_ui_yekuang_3"}}};
/// By Allegiance.
constexpr std::array kMineMarkers{"caikuang_ziji", "caikuang_mengyou", "caikuang_diren"};

std::string platePicture(std::string_view name) {
    return fmt::format("image/world/world_ui_1/{}.png", name);
}

std::string levelText(int level) {
    return fmt::format("LV{}", level);
}

// The galaxy's id yields x and y; posZ is the star's slot within that galaxy.
std::string coordinatesOf(const StarRecord& star) {
    const auto [x, y] = galaxyXYOf(star.galaxyId);
    return StringUtil::coordinates(x, y, star.posZ);
}

void addMarker(Node& group, std::string_view picture, Vec2 position) {
    auto& marker = group.add<Image>(platePicture(picture));
    // The node is named after its picture, so a marker can be found by the same name that drew it.
    marker.setName(std::string{picture});
    marker.setPosition(position);
    marker.setScale(kMarkerScale);
    marker.setZOrder(kMarkerZOrder);
}

/// The map and the sand table each have a set of these.
struct BeaconWidgets {
    // Plain pointers that own nothing. The callers build the struct as a temporary for a single
    // call.
    Node* war;
    Node* peace;
    Node* timeFrame;
    Text* time;
    Node* allianceBacking;
    Image* emblem;
    Text* allianceName;

    void showContest(const WireMarkStar& mark) const {
        const State_Enum status{mark.status};
        // Any other status leaves all these widgets as they are. WAR and kBeaconRaid both light
        // the war picture.
        if (status != State_Enum::WAR && status != kBeaconRaid && status != State_Enum::PEACE) return;
        (status == State_Enum::PEACE ? peace : war)->setVisible(true);

        // The countdown starts empty and is filled at its first tick; its frame shows only around a time.
        time->setVisible(true);
        // The struct is gone by the first tick, so the lambda copies the two pointers and the end
        // time instead of capturing this.
        time->every(kBeaconTickSeconds, [label = time, frame = timeFrame, end = mark.lostTime] {
            const double left = l_profile->role->secondsUntil(end);
            label->setText(left > 0 ? StringUtil::formatShortDuration(left) : "");
            frame->setVisible(left > 0);
        });

        allianceBacking->setVisible(true);
        emblem->setImage(emblemPath(mark.img));
        allianceName->setText(mark.leagueShort);
    }
};

/// A main star and a tower each have a set of these.
struct TerritoryWidgets {
    Text* coordinates;
    Node* nameBar;
    Text* allianceName;
    Image* emblem;
    LoadingBar* hitPointBar;
    Text* hitPoints;

    void show(const StarRecord& star, const WireBattleMarkStar& mark) const {
        coordinates->setText(coordinatesOf(star));
        // An empty short name means that there is no holder to name, so the bar behind it goes
        // too.
        nameBar->setVisible(!mark.leagueShort.empty());
        allianceName->setText(mark.leagueShort);
        emblem->setImage(emblemPath(mark.img));
        // The bar takes the exact share and the text rounds down: 99.7 fills the bar to 99.7 and
        // reads 99%, so the text does not claim 100% early.
        const double percent = hitPointPercent(mark);
        hitPointBar->setPercent(percent);
        hitPoints->setText(fmt::format("{}%", floorToInt(percent)));
    }
};

}  // namespace

void Galaxy_NameItemLogic::updateView(const StarPlateArgs& args) {
    if (!args.star) return;
    StarRecord& star = *args.star;
    // Tested ahead of the switch, so an owned planet gets the planet's plate whatever its
    // starType. A planet without an owner goes on to the switch.
    if (isPlanet(star) && hasOwner(star)) return showPlanet(args);
    switch (star.starType) {
        // A monster gets the monster's plate even if it yields a resource, since that is asked
        // only in the default case.
        case StarType::Monster: return showMonster(star);
        case StarType::Beacon: return args.isSand ? showSandBeacon(args) : showMapBeacon(star);
        case StarType::MainGalaxy: return showMainGalaxy(star);
        case StarType::DefenseTower: return showTower(star);
        default:
            if (yieldsResource(star)) showResource(star);
    }
}

void Galaxy_NameItemLogic::showPlanet(const StarPlateArgs& args) {
    StarRecord& star = *args.star;
    StarParam& owner = star.param;
    const bool own = allegianceOf(star) == Allegiance::Own;
    const auto [x, y] = galaxyXYOf(star.galaxyId);
    view->Node_xingqiu->setVisible(true);
    view->Text_name_jidi->setText(owner.cityName.value_or(""));
    view->Text_Name->setText(owner.roleName.value_or(""));
    view->Text_13->setText(StringUtil::coordinates(x, y, star.posZ));
    // An unknown level leaves the field blank rather than showing a 0.
    view->TextField_2->setText(owner.roleMainCityLevel ? std::to_string(*owner.roleMainCityLevel) : "");
    markPlanet(args);

    // The player's own level comes from the profile and is written into the shared record,
    // replacing what the record held.
    if (own) owner.vipLevel = l_profile->role->getRolevipLevel();
    // An empty optional compares less than any number, so the level is read below only when there
    // is one. Level 3 picks the picture that ends in vip3.
    if (owner.vipLevel > 0) {
        view->Image_4->setImage(fmt::format("image/panel/xingqiujiemian_vip{}.png", *owner.vipLevel));
        view->Image_4->setVisible(true);
    }
    view->Image_5->setVisible(owner.protectBuff);
    // The picture shows for any protected planet, but the countdown reads the player's own buffs
    // and so has an end time for the player's planet alone.
    if (own && owner.protectBuff) countProtectionDown(args.callback);
}

void Galaxy_NameItemLogic::markPlanet(const StarPlateArgs& args) {
    Node& group = *view->Node_xingqiu;
    switch (allegianceOf(*args.star)) {
        case Allegiance::Own: {
            auto& ring = group.add<Armature>(effectStem("zhujiemian-tishiquan"));
            // Behind the rest of the group, while the markers lie in front at 99.
            ring.setZOrder(kRingZOrder);
            ring.play("xunhuan");
            return addMarker(group, "world_ui_biaozhi_1", kPlanetMarkerPosition);
        }
        case Allegiance::Allied: return addMarker(group, "world_ui_biaozhi_3", kPlanetMarkerPosition);
        case Allegiance::Foreign:
            // With no attacks on their way, a foreign planet stays unmarked.
            for (int attack = 0; attack < args.attacks; ++attack) {
                addMarker(group, "world_ui_biaozhi_2", kPlanetMarkerPosition);
            }
    }
}

void Galaxy_NameItemLogic::countProtectionDown(const Callback<void()>& onEnd) {
    const auto buff = l_profile->buff->getBuffById(toInt(kProtection));
    // A missing buff counts as no time left.
    const auto secondsLeft = [buff] { return buff ? l_profile->role->secondsUntil(buff->buffEndTime) : 0; };
    // With nothing left at the start, no countdown appears and onEnd is not called.
    if (secondsLeft() <= 0) return;
    view->Node_1->setVisible(true);
    // Written once by hand, since the timer's first tick comes a second later.
    view->Text_cd->setText(StringUtil::formatDuration(secondsLeft()));
    view->Text_cd->every(kProtectionTickSeconds, [this, secondsLeft, onEnd] {
        if (secondsLeft() > 0) return view->Text_cd->setText(StringUtil::formatDuration(secondsLeft()));
        // For a plate on the map this is GalaxyItem::stopProBuffEffect, which starts the shield's
        // fall as the clock and the picture disappear.
        onEnd();
        view->Node_1->setVisible(false);
        view->Image_5->setVisible(false);
        // Without this the timer would go on and call onEnd again at each tick.
        view->Text_cd->stopAllActions();
    });
}

void Galaxy_NameItemLogic::showMonster(const StarRecord& star) {
    const bool boss = isBoss(star);
    (boss ? view->Node_yeguai_boss : view->Node_yeguai)->setVisible(true);
    const auto group = monsterGroupOf(star);
    // The group's node is already visible, but without a monster group there is no level or name
    // to write.
    if (!group) return;
    const auto& sheet = l_cfg2profile->monster_Monster_Group;
    (boss ? view->Text_boss_level : view->Text_yeguai_level)
        ->setText(levelText(sheet.getGroupLv<int>(*group)));
    (boss ? view->Text_boss_name : view->Text_yeguai_name)
        ->setText(std::string{sheet.getMonsterName(*group)});
}

void Galaxy_NameItemLogic::showMapBeacon(const StarRecord& star) {
    view->Node_shapan_xinbiaodian->setVisible(true);
    view->Text_zuobiao_1->setText(coordinatesOf(star));
    // A beacon without a state or a mark shows its coordinates and nothing of a contest.
    if (star.state == State_Enum::NONE || !star.marks.playerMine) return;
    BeaconWidgets{view->Image_zhuangtai_zhengduo, view->Image_zhuangtai_heping,
                  view->Image_ui_time_1,          view->Text_time,
                  view->Image_ui_lianmeng_ditu,   view->Image_ui_lianmeng_tubiao,
                  view->Text_name_lianmeng}
        .showContest(*star.marks.playerMine);
}

void Galaxy_NameItemLogic::showSandBeacon(const StarPlateArgs& args) {
    view->Node_shapan_xinbiaodian2->setVisible(true);
    view->Text_zuobiao_1_Copy->setText(coordinatesOf(*args.star));
    const auto& mark = args.star->marks.playerMine;
    // Here the mark alone decides; the star's state is not asked, and showContest sorts out the
    // status.
    if (!mark) return;
    BeaconWidgets{view->Image_zhuangtai_zhengduo_Copy, view->Image_zhuangtai_heping_Copy,
                  view->Image_ui_time_1_Copy,          view->Text_time_Copy,
                  view->Image_ui_lianmeng_ditu_Copy,   view->Image_ui_lianmeng_tubiao_Copy,
                  view->Text_name_lianmeng_Copy}
        .showContest(*mark);
    // Must follow showContest, because it sets the war and peace pictures again, on or off.
    if (args.isDes) addDescription(*mark);
}

void Galaxy_NameItemLogic::addDescription(const WireMarkStar& mark) {
    const State_Enum status{mark.status};
    view->Image_zhuangtai_heping_Copy->setVisible(status == State_Enum::PEACE);
    view->Image_zhuangtai_zhengduo_Copy->setVisible(status == State_Enum::WAR);
    // While the beacon has no status, its picture and the name of the galaxy it belongs to take
    // the place of the war and peace pictures.
    view->Image_xinbiaodian_Copy->setVisible(status == State_Enum::NONE);
    view->Text_xingzuoming_Copy->setVisible(status == State_Enum::NONE);
    view->Text_xingzuoming_Copy->setText(
        std::string{l_cfg2profile->world_galaxy.getGalaxyName(mark.belongGalaxy)});
}

void Galaxy_NameItemLogic::showMainGalaxy(const StarRecord& star) {
    // A star without a mark is drawn from a default one, so the widgets are filled in either case.
    const auto mark = star.marks.mineInfo.value_or(WireBattleMarkStar{});
    const State_Enum status{mark.status};
    view->Node_yekuang_xinbiaodian->setVisible(true);
    // At most one of the three texts shows; a status outside them hides all three.
    view->Text_zhuangtai_beizhan->setVisible(status == State_Enum::PREPARE);
    view->Text_zhuangtai_zhengduo->setVisible(status == State_Enum::WAR);
    view->Text_zhuangtai_heping->setVisible(status == State_Enum::PEACE);
    TerritoryWidgets{view->Text_zuobiao_2,           view->Image_ui_diban,  view->Text_lianmeng_name,
                     view->Image_ui_lianmengbiaozhi, view->LoadingBar_hp_1, view->Text_hp}
        .show(star, mark);
}

void Galaxy_NameItemLogic::showTower(const StarRecord& star) {
    const auto mark = star.marks.mineInfo.value_or(WireBattleMarkStar{});
    view->Node_yekuang_fangyuta->setVisible(true);
    // The two pictures exclude each other, and zero falls to the second: a lostHp of 1 shows the
    // first, 0 the second.
    view->Image_fangyuta_win->setVisible(mark.lostHp > 0);
    view->Image_fangyuta_lose->setVisible(mark.lostHp <= 0);
    TerritoryWidgets{view->Text_zuobiao_3,
                     view->Image_ui_diban_fangyuta,
                     view->Text_lianmeng_name_fangyuta,
                     view->Image_ui_lianmengbiaozhi_fangyuta,
                     view->LoadingBar_ui_hp_1_fangyuta,
                     view->Text_hp_fangyuta}
        .show(star, mark);
}

void Galaxy_NameItemLogic::showResource(StarRecord& star) {
    view->Node_kuang->setVisible(true);
    // The name's key ends in the kind's number, so kind 4 reads Star_ResType_Name4.
    view->Text_18->setText(l_lang->getClientText(fmt::format("Star_ResType_Name{}", toInt(star.resType))));
    // The default is stored in the shared record, not just shown, and it makes the read below
    // valid.
    if (!star.param.resLevel) star.param.resLevel = 1;
    view->Text_17->setText(levelText(*star.param.resLevel));
    // Only a mine with a roleId is marked. The allegiance is the index, so kMineMarkers must keep
    // the order of that enum.
    if (star.param.roleId)
        addMarker(*view->Node_kuang, kMineMarkers[static_cast<std::size_t>(allegianceOf(star))],
                  kMineMarkerPosition);

    // The table ends at TypeTC. Later kinds keep the pictures that the widgets already have, and
    // the index stays within the table.
    if (star.resType > StarResType::TypeTC) return;
    // Kinds count from 1 and the table from 0: kind 4 reads entry 3, which gives
    // image/icon/diguobi1.png and the backing world_ui_yekuang_2. A kind of 0 has no entry, so the
    // yieldsResource test in updateView has to come first.
    const ResourceLook& look = kResourceLooks[static_cast<std::size_t>(star.resType) - 1];
    view->Image_ui_shuijing_1->setImage(fmt::format("image/icon/{}.png", look.icon));
    view->Image_ui_shuijing_2->setImage(platePicture(look.backing));
}

}  // namespace qf
