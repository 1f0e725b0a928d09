#pragma once

#include <optional>

#include "script/quillfen/world/control/PlanetInfoControl.h"
#include "script/quillfen/world/logic/Reveal.h"
#include "script/quillfen/world/logic/StarPanel.h"

namespace qf {

struct MoveStarBackMessage;

/// The panel of a planet: a city to attack, reinforce, scout or look up, or an empty planet to move the base
/// to. Its buttons unfold around the planet on every redraw.
class PlanetInfoLogic final : public StarPanel<PlanetInfoControl> {
public:
    void setView() override;
    void addSlot() override;

    void onButton_AttackClick();
    void onButton_ReinforceClick();
    void onButton_InvestigateClick();
    void onButton_InfoClick();
    void onButton_MoveClick();
    void onButton_jijieClick();
    void onSprite_ZBDClick();
    void onButton_20Click();

private:
    void draw(const StarRecord& star) override;
    void drawCity(const StarRecord& star);
    void relocate();
    void onMoved(const MoveStarBackMessage& answer);
    void onGalaxyStars();

    std::optional<StarReveal> reveal_;
    bool isOnMoving_ = false;
};

}  // namespace qf
