#pragma once

#include <string>
#include <string_view>

#include "platform/core/Owner.h"

namespace qf {

class Image;
class LoadingBar;
class Node;

enum class EFF_TYPE { UI_TYPE = 1, BATTLE_TYPE };

/// Small pieces of drawing that many features share.
class DrawUI {
public:
    static constexpr int kLockTag = 10086;

    /// The path of an effect's files, without their endings.
    [[nodiscard]] static std::string getAniFilePath(EFF_TYPE kind, std::string_view name);

    /// Adds a lock badge, centred on the node's origin. `file` lies in the folder of the panel pictures.
    static Image& drawSuo(Node& node, std::string_view file = "jianchuan_suoding2.png");

    /// Fills the bar to the top `fullFills` times, then up to `finalPercent`, and calls back. It ends with
    /// the bar.
    static void runProgressAction(Callback<void()> callback, LoadingBar& bar, int fullFills,
                                  double finalPercent);
};

}  // namespace qf
