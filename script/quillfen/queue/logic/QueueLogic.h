#pragma once

#include <memory>
#include <string>

#include "platform/core/Shared.h"
#include "script/quillfen/queue/control/QueueControl.h"
#include "script/quillfen/queue/control/QueueItemControl.h"

namespace qf {

struct QueueRecord;

/// The strip of running jobs under the home screen's top bar: the first of them, or all when expanded.
/// Its layout is one row high, and it grows downward from there. A job's update redraws its own row; the
/// others stay as they are.
class QueueLogic final : public PartLogic<QueueControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;
    void hide() override { collapse(); }

    void onImage_buttonbgClick();

private:
    void rebuild();
    void onJobUpdated(const Shared<QueueRecord>& job);
    [[nodiscard]] static std::string rowName(const QueueRecord& job);
    [[nodiscard]] QueueItemControl* rowOf(const QueueRecord& job) const;
    [[nodiscard]] Callback<void()> onEnd(const QueueRecord& job);
    [[nodiscard]] std::unique_ptr<Node> makeRow(const Shared<QueueRecord>& job);
    void collapse();
    void fitToRows();
    void showToggle(bool shown);
    void onArrowMoved(std::string_view movement);
    void slide(double x, Ease ease);

    bool expanded_ = false;
    bool toggleHasAppeared_ = false;
};

}  // namespace qf
