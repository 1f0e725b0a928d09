#pragma once

#include <optional>
#include <vector>

#include "script/quillfen/guide/control/GuideControl.h"
#include "script/quillfen/guide/model/GuideScript.h"

namespace qf {

class GuideDisplay;

/// Runs the tutorial's sheets: hears what happens in the game, decides which step is active, and records the
/// finished groups. Once none is left it turns the tutorial off and closes, which any step change may do.
class GuideLogic final : public Logic<GuideControl> {
public:
    void setView() override;
    void addSlot() override;
    void updateView() override;
    void onScreenResized() override;

    void onSkipbuttonClick() { startGuid(kNoGuideStep); }

private:
    void triggerHandler(const GuideReport& report);
    void leaveStepFor(int stepId);
    void startMatchingGroups(const GuideReport& report);
    /// True when the group asked to start, and false when it waits or was passed over.
    bool offerGroup(const GuideGroup& group);

    /// Asks for a change of step. It is dropped while the adviser speaks, and held until the pointer and the
    /// dialogue have vanished.
    void startGuid(int stepId);
    void hold(int stepId);
    void beginStep(int stepId);
    void endGroup();

    void push(int stepId);
    /// The next step that is still worth running after `ending`.
    [[nodiscard]] int pop(const GuideGroup& ending);

    void saveFinishedGuide(const GuideGroup& group);
    void checkGuideEnd();
    void announceEnd(int groupId, double delay);

    GuideDisplay* display_ = nullptr;
    /// The groups that were unfinished when the screen opened.
    std::vector<GuideGroup> guideGroup_;
    /// Interrupted and waiting steps, the next one last.
    std::vector<int> guideStatck_;
    std::optional<int> waitGuidId_;
};

}  // namespace qf
