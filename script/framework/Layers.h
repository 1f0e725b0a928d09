#pragma once

#include <optional>

#include "platform/core/Geometry.h"
#include "script/framework/TagEnum.h"

namespace qf {

class Node;

/// The running scene's ui layer, which holds its other layers. Null in the scenes of the start-up.
[[nodiscard]] Node* uiLayer();

/// The layer with that tag in the scene's ui layer, or else in the scene itself; null when there is none.
[[nodiscard]] Node* findLayer(const Node* scene, LayerTag tag);

/// The same in the running scene.
[[nodiscard]] Node* findLayer(LayerTag tag);

/// Where the title of the uppermost pop-up in view lies, in the running scene; none without such a pop-up.
[[nodiscard]] std::optional<Rect> topPopupTitle();

/// Where the shown node that carries `kToastKeepOffTag` lies in the running scene, with all it holds; none
/// when none is shown.
[[nodiscard]] std::optional<Rect> toastKeepOff();

}  // namespace qf
