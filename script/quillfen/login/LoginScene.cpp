#include "script/quillfen/login/LoginScene.h"

#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/component/Theme.h"
#include "script/component/richLabel/RichMarkup.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr std::array kLayers{LayerTag::uiTag, LayerTag::windowTag, LayerTag::windowTopTag, LayerTag::tipsTag,
                             LayerTag::loadingTag};
constexpr int kBehind = -1;
constexpr int kMaxProgressEvents = 1000;
/// Longer than those events take, since it is their count that gives up on a silent host.
constexpr double kNoticeTimeout = 120;

constexpr double kTitleDesignWidth = 960;
constexpr double kTitleFromTop = 200;

constexpr Vec2 kWarpOffset{-200, 200};
constexpr double kWarpScale = 0.1;
constexpr double kWarpDelay = 1;
constexpr double kWarpSeconds = 0.3;

struct Gun {
    Vec2 muzzle;
    double scale;
};
constexpr std::array kGuns{Gun{{-20, 5}, 0.4}, Gun{{210, 10}, 0.6}};

constexpr double kVersionFontSize = 24;
constexpr double kVersionMargin = 10;

Armature& addEffect(Node& parent, std::string_view movement, Vec2 position = {}, double scale = 1) {
    auto& effect = parent.add<Armature>(effectStem("fengmian-texiao"));
    effect.setPosition(position);
    effect.setScale(scale);
    effect.play(movement);
    return effect;
}

/// It drops out of warp at `center`.
void addShip(Node& cover, Vec2 center) {
    Node& ship = cover.add();
    ship.add<Image>("image/map/zhujiemian_beijing_02.png");
    for (const Gun& gun : kGuns) {
        addEffect(ship, "juqi", gun.muzzle, gun.scale);
    }
    addEffect(ship, "weiyan").setZOrder(kBehind);
    addEffect(ship, "sudu");

    ship.setVisible(false);
    ship.setScale(kWarpScale);
    ship.setPosition(center + kWarpOffset);
    ship.setPositionGrowth({0.5, 0.5});
    ship.run(act::sequence(act::delay(kWarpDelay), act::show(),
                           act::parallel(act::moveTo(kWarpSeconds, center), act::scaleTo(kWarpSeconds, 1))));
}

void coverScreen(Node& background, Size screen) {
    static_cast<Image&>(background).setFixedSize(screen, Image::Scaling::Cover);
}

/// Each part keeps to the screen as the window changes shape: the picture covers it, the ship stays in its
/// middle and the title at its top.
void addCover(Node& cover, Size screen) {
    auto& background = cover.add<Image>("image/map/zhujiemian_beijing_01.jpg");
    coverScreen(background, screen);
    background.setPosition(screen.center());
    background.setGrowth({.positionPerScreen = {0.5, 0.5}, .sizePerScreen = {1, 1}, .resize = coverScreen});
    addShip(cover, screen.center());
    addEffect(cover, "liuguang", {screen.width / 2, screen.height - kTitleFromTop},
              screen.width / kTitleDesignWidth)
        .setPositionGrowth({0.5, 1});
}

/// A game that downloads no updates never stores a version: it runs on the resources that it came with.
std::string resourceVersion() {
    const std::string stored = l_preferences->getString(kResVersionKey);
    return stored.empty() ? l_packageDefine->CurrentResVersion : stored;
}

void addVersion(Node& cover, Size screen) {
    auto& label = cover.add<Text>("v " + resourceVersion(), kVersionFontSize);
    label.setName("version");
    label.setColor(theme::kMuted);
    label.setAnchor({1, 0});
    label.setPosition({screen.width - kVersionMargin, kVersionMargin});
    label.setPositionGrowth({1, 0});
}

}  // namespace

LoginScene::LoginScene() : BaseScene(kLayers) {
    setName("LoginScene");
    // A role creation that never reached the intro must not count for this scene.
    l_loginModel->IS_SHOW_INTRO = false;

    Node& cover = uiLayer.add();
    cover.setZOrder(kBehind);
    addCover(cover, size());
    addVersion(cover, size());
    // Once the scene runs, so that even the quickest answer finds a layer to open on.
    after(0, [this] { requestNotice(); });
}

void LoginScene::onEnter() {
    BaseScene::onEnter();
    // Back from the intro battle, the scene only waits to be replaced by the game's.
    if (std::exchange(l_loginModel->IS_SHOW_INTRO, false)) return uiLayer.setVisible(false);
    l_command->createModule(modules::Loginplayer);
}

void LoginScene::requestNotice() {
    progressEvents_ = 0;
    noticeRequest_ =
        l_http->get(l_packageDefine->HOST() + "/update_notice_" + l_packageDefine->BundleID + ".html",
                    {this, &LoginScene::onNoticeEvent}, kNoticeTimeout, kMostNoticeBytes);
}

void LoginScene::onNoticeEvent(const HttpEvent& event) {
    if (event.tooLarge) {
        log::warning("no login notice: it is longer than {} bytes", kMostNoticeBytes);
    } else if (event.failed()) {
        log::warning("no login notice: {}", event.error);
    } else if (event.progress()) {
        if (++progressEvents_ <= kMaxProgressEvents) return;
        noticeRequest_.cancel();
        requestNotice();
    } else if (!showsAnything(event.body)) {
        log::info("no login notice: it shows nothing");
    } else if (event.body.starts_with('[') && l_loginModel->ISSHOWNOTICE) {
        l_command->createModule(modules::Notice, {.text = event.body});
    }
}

}  // namespace qf
