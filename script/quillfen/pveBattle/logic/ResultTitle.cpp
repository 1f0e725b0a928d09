/*
 * Takes a result title through the movements of one armature: chuxian once, then xunhuan, and
 * xiaoshi once before the armature is removed. comeIn and goOut each store a callback and start a
 * movement, and onCompleted runs that callback when the movement has ended.
 */
#include "script/quillfen/pveBattle/logic/ResultTitle.h"

#include "platform/widget/Image.h"

namespace qf {

void addResultBackdrop(Node& screen) {
    constexpr double kScale = 1.5;
    auto& backdrop = screen.add<Image>("image/panel/battle_bj.jpg");
    backdrop.setAnchor({0.5, 0.5});
    backdrop.setPosition({screen.size().width / 2, screen.size().height / 2});
    backdrop.setScale(kScale);
    backdrop.setZOrder(-1);
}

Armature& ResultTitle::getArmature() {
    if (!title_) {
        auto& title = mark_->parent()->add<Armature>(stem_);
        title.setPosition(mark_->position());
        title.onCompleted({this, &ResultTitle::onCompleted});
        title_ = &title;
    }
    return *title_;
}

void ResultTitle::comeIn(std::function<void()> shown) {
    shown_ = std::move(shown);
    getArmature().play("chuxian", Repeat::Once);
}

void ResultTitle::goOut(std::function<void()> step) {
    closeStep_ = std::move(step);
    getArmature().play("xiaoshi", Repeat::Once);
}

void ResultTitle::onCompleted(std::string_view movement) {
    Armature& title = *title_;
    title.stop();
    if (movement == "chuxian") {
        title.play("xunhuan");
        // The callback leaves the member before it runs, so it runs once and can itself call
        // comeIn with a new one.
        if (auto shown = std::exchange(shown_, nullptr)) shown();
    } else if (movement == "xiaoshi") {
        title.remove();
        if (auto step = std::exchange(closeStep_, nullptr)) step();
    }
}

}  // namespace qf
