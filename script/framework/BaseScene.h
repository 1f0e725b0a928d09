#pragma once

#include <span>

#include "platform/scene/Scene.h"
#include "script/framework/TagEnum.h"

namespace qf {

/// A scene on which screens can open. Leaving it closes them all.
class BaseScene : public Scene {
public:
    /// `layers` are added to the ui layer from back to front.
    explicit BaseScene(std::span<const LayerTag> layers);

    /// Does what the game set for the back key.
    void onBackKey() override;

    Node& bglayer;
    Node& uiLayer;

protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace qf
