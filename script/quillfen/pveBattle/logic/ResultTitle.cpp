#include "script/quillfen/pveBattle/logic/ResultTitle.h"

namespace qf {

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
        if (auto shown = std::exchange(shown_, nullptr)) shown();
    } else if (movement == "xiaoshi") {
        title.remove();
        if (auto step = std::exchange(closeStep_, nullptr)) step();
    }
}

}  // namespace qf
