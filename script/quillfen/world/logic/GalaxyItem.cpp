/*
 * Builds the node that lies on a star's slot: a picture and a label plate, each chosen by the
 * star's kind, and a shield over an owned star that is protected. The shield goes through three
 * movements, rising, holding and falling; the completion callback moves it on from one to the next
 * and removes it after the last. The plate is handed a callback into the shield, so the end of the
 * plate's countdown can start the fall as well.
 */
#include "script/quillfen/world/logic/GalaxyItem.h"

#include <fmt/format.h>

#include "platform/device/Random.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/world/logic/Galaxy_NameItemLogic.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

constexpr double ScaleNum = 0.4;
constexpr double kResourcePictureY = -30;
constexpr double kPlateAbovePicture = 30;
constexpr double kPlateYWithoutPicture = 50;

constexpr Size kFrameSize{100, 100};
constexpr Vec2 kFramePosition{10, 10};
constexpr double kFrameFadeSeconds = 1.5;

constexpr std::string_view kShieldEffect = "xingqiufanghuzhao-texiao";
constexpr std::string_view kShieldRises = "chuxian";
constexpr std::string_view kShieldHolds = "xunhuan";
constexpr std::string_view kShieldFalls = "xiaoshi";
constexpr double kShieldShare = 0.8;
constexpr double kShieldSpeed = 0.7;
/// Each shield blends in over a time of its own, so that neighbours do not pulse in step.
constexpr int kMostBlendFrames = 50;
constexpr double kFramesPerSecond = 60;

// Several kinds share one movement. For a kind outside the list the result is empty, and
// makeMinePicture then starts no movement.
std::optional<std::string_view> resourceMovement(StarResType kind) {
    switch (kind) {
        case StarResType::TypeA: return "ziyuan-shuijing";
        case StarResType::TypeB:
        case StarResType::TypeTA: return "ziyuan-taijin";
        case StarResType::TypeC: return "ziyuan-nengyuan";
        case StarResType::TypeD:
        case StarResType::TypeTB:
        case StarResType::TypeTC:
        case StarResType::TypeN: return "ziyuan-diguobi";
        default: return std::nullopt;
    }
}

std::unique_ptr<Node> makeMinePicture(const StarRecord& star) {
    auto picture = Armature::load(effectStem("ziyuan-texiao"));
    if (const auto movement = resourceMovement(star.resType)) picture->play(*movement);
    return picture;
}

std::unique_ptr<Node> makeMonsterPicture(const StarRecord& star) {
    auto picture = Armature::load(effectStem("xiaoguai-texiao"));
    // Without a group there is no icon to look up, so the bone keeps the image it was loaded with.
    if (const auto group = monsterGroupOf(star)) {
        picture->setBoneImage(
            "xiaoguai",
            fmt::format("image/world/{}", l_cfg2profile->monster_Monster_Group.getMonsterIcon(*group)));
    }
    picture->play("xiaoguai");
    return picture;
}

bool isContested(const StarRecord& star) {
    return star.starType == StarType::Beacon || isTerritory(star);
}

/// Null for the kinds that the template's picture or the plate shows.
std::unique_ptr<Node> makePicture(const StarRecord& star) {
    // The first match wins, so a star that passes isMine gets the mine's picture even if its type
    // is Monster. What passes no test gets star9.png.
    if (star.starType == StarType::Sun || isPlanet(star) || isContested(star)) return nullptr;
    if (isMine(star)) return makeMinePicture(star);
    if (star.starType == StarType::Monster) return makeMonsterPicture(star);
    return std::make_unique<Image>("image/world/star9.png");
}

}  // namespace

GalaxyItem::GalaxyItem(const std::shared_ptr<StarRecord>& star, const Node& slot, int attacks) {
    if (auto picture = makePicture(*star)) {
        picture->setName("picture");
        picture->setScale(ScaleNum);
        if (yieldsResource(*star)) picture->setY(kResourcePictureY);
        addChild(std::move(picture));
    }

    StarPlateArgs plate{.star = star, .attacks = attacks};
    const bool monster = star->starType == StarType::Monster;
    // A star that fails this test and has no owner gets no plate at all.
    if (yieldsResource(*star) || monster || isContested(*star)) {
        addView<Galaxy_NameItemControl>(*this, std::move(plate));
        if (monster && !yieldsResource(*star) && l_profile->world->showMonsterFrame) addMonsterFrame();
    } else if (hasOwner(*star)) {
        const Node* starImage = slot.childByName("star");
        if (star->param.protectBuff) addProBuffEffect(starImage);
        // Set even when no shield was made, which stopProBuffEffect allows for. It must be set
        // before the plate is moved from below.
        plate.callback = {this, &GalaxyItem::stopProBuffEffect};
        // The plate's height follows the template's picture: one 120 high puts it at 120 / 2 + 30
        // = 90. Without a picture it sits at 50.
        addView<Galaxy_NameItemControl>(*this, std::move(plate))
            .node()
            .setY(starImage ? starImage->size().height / 2 + kPlateAbovePicture : kPlateYWithoutPicture);
    }
}

void GalaxyItem::addMonsterFrame() {
    auto& frame = add<Image>("image/guide/kuang.png");
    frame.setName("monsterFrame");
    frame.setFixedSize(kFrameSize);
    frame.setPosition(kFramePosition);
    frame.setZOrder(-1);
    // One round takes 3 seconds, 1.5 out and 1.5 in, and repeats for as long as the frame exists.
    frame.run(act::forever(act::sequence(act::fadeOut(kFrameFadeSeconds), act::fadeIn(kFrameFadeSeconds))));
}

// The shield is scaled to 0.8 of the picture's height: a picture of 120 and a shield of 300 give
// 0.8 * 120 / 300 = 0.32. Without a picture it keeps its own size.
void GalaxyItem::addProBuffEffect(const Node* starImage) {
    auto& shield = add<Armature>(effectStem(kShieldEffect));
    shield_ = &shield;
    shield.setName(std::string{kShieldEffect});
    if (starImage)
        shield.setScale(kShieldShare * divideOrZero(starImage->size().height, shield.size().height));
    shield.setSpeed(kShieldSpeed);
    shield.play(kShieldRises, Repeat::Once);
    shield.onCompleted({this, &GalaxyItem::onShieldMovementEnded});
}

// Reached from the plate's callback and from the end of the holding movement.
void GalaxyItem::stopProBuffEffect() {
    if (shield_) shield_->play(kShieldFalls, Repeat::Once);
}

void GalaxyItem::onShieldMovementEnded(std::string_view movement) {
    if (movement == kShieldRises) {
        // The draw is in frames and is turned into seconds: 30 gives 30 / 60 = 0.5.
        shield_->play(kShieldHolds, Repeat::AsDesigned,
                      l_random->between(0, kMostBlendFrames) / kFramesPerSecond);
    } else if (movement == kShieldHolds) {
        stopProBuffEffect();
    } else {
        // Only the falling movement is left here, so the shield has done its work.
        shield_->remove();
    }
}

}  // namespace qf
