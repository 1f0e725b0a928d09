#pragma once

#include "script/quillfen/queue/control/QueueControl.h"

namespace qf {

/// The strip of running jobs under the home screen's top bar: the first of them, or all when expanded.
/// Its layout is one row high, and it grows downward from there.
class QueueLogic final : public PartLogic<QueueControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;
    void hide() override { collapse(); }

    void onImage_buttonbgClick();

private:
    void collapse();
    void fitToRows();
    void showToggle(bool shown);
    void onArrowMoved(std::string_view movement);
    void slide(double x, Ease ease);

    bool expanded_ = false;
    bool toggleHasAppeared_ = false;
};

}  // namespace qf
