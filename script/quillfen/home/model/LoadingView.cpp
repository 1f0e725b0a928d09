#include "script/quillfen/home/model/LoadingView.h"

#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/LayoutLoader.h"
#include "script/component/Grows.h"
#include "script/framework/Layers.h"
#include "script/framework/view/BgEnum.h"

namespace qf {
namespace {

constexpr double kSpinnerDelay = 0.1;
constexpr int kStepsPerTurn = 24;

void addSpinner(Node& overlay) {
    auto& spinner = overlay.add<Image>("image/common/loading.png");
    spinner.setName("spinner");
    spinner.setPosition(overlay.size().center());
    spinner.setPositionGrowth({0.5, 0.5});
    spinner.setVisible(false);
    spinner.run(act::sequence(act::delay(kSpinnerDelay), act::show()));
    spinner.run(act::forever(
        act::sequence(act::rotateBy(0, kFullTurn / kStepsPerTurn), act::delay(1.0 / kStepsPerTurn))));
}

}  // namespace

void LoadingView::addLoading() {
    Node* layer = findLayer(LayerTag::loadingTag);
    if (!layer || overlay_) return;

    Node& overlay = layer->addChild(l_layouts->instantiate(*getBgByType(BgType::BG_TRANSPARENT)));
    overlay.setName("LoadingView");
    // The shield covers the screen, and the spinner stays in its middle, on a window of another shape too.
    overlay.setSize(l_director->screenSize());
    sizedByScreen(overlay, {1, 1});
    // The shield takes touches and shows nothing. Dimmed by 1 in 255, it could not be seen, but it moved
    // every pixel a little, so the whole screen was drawn again when a request went out and when its answer
    // came.
    if (Node* dimming = overlay.find("Image_transparent")) dimming->setOpacity(0);
    addSpinner(overlay);
    overlay_ = &overlay;
}

void LoadingView::removeLoading() {
    if (overlay_) overlay_->remove();
}

}  // namespace qf
