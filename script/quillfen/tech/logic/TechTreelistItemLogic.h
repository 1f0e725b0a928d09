#pragma once

#include <optional>

#include "script/network/Long.h"
#include "script/quillfen/tech/control/TechTreelistItemControl.h"
#include "script/stores/TechData.h"

namespace qf {

struct LevelUpTechBackMessage;

/// The research of a technology's next level, in its details: the effect, the time and the two ways to
/// start it, or while it runs, its countdown with a speed-up. When that research ends, every panel closes
/// half a second later, since the details then describe a level that is already reached.
class TechTreelistItemLogic final : public PartLogic<TechTreelistItemControl, TechData> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const TechData& tech) override;

    void onButton_Tech1Click() const;
    void onButton_TechClick();
    void onButton_JSClick() const;

private:
    void draw();
    void drawRunning();
    void drawOrder(const TechData& next);
    void finishSoon();
    void research(int levelUpType) const;
    void onLevelUp(const LevelUpTechBackMessage& answer) const;

    std::optional<TechData> tech_;
    Long price_ = 0;
    bool running_ = false;
    bool ending_ = false;
};

}  // namespace qf
