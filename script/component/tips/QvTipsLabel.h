#pragma once

#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/RewardEntry.h"

namespace qf {

/// A toast's style: UP for success, DOWN for failure, HIDEN for the plain strip.
enum class SHOWTYPE { UP = 1, DOWN, HIDEN };

/// What the logic of the reward pop-up also derives from.
class RewardPopup {
public:
    virtual ~RewardPopup() = default;

    /// Fades the pop-up away, then closes it.
    virtual void shut() = 0;
};

/// Short notices that lie above every layer of the running scene.
class QvTipsLabel {
public:
    static constexpr int kToastTag = 222;

    /// Shows one line for 2.3 s and then calls `callback`. Toasts take no touches, and simply overlap.
    void alert(std::string text, SHOWTYPE showType = SHOWTYPE::HIDEN, Callback<void()> callback = {}) const;

    /// Shows the client text whose key is the prefix followed by a server's result code, or the general one
    /// for a code without a text: UP for 1, else DOWN.
    void alertResult(std::string_view keyPrefix, const TextArgument& code) const;

    /// Celebrates a finished job at the centre of the screen.
    void playEffect(ActionType kind) const;

    /// Shows what the player has received. The next tap anywhere dismisses it and calls `callback`.
    void playRewardEffect(std::vector<RewardEntry> items, Callback<void()> callback = {}) const;

    /// Open the reward pop-up with what was given, and shut the one that is open. The screens set them.
    Callback<void(std::vector<RewardEntry>)> openRewards;
    Callback<void()> shutRewards;
};

inline QvTipsLabel* l_QvTipsLabel = nullptr;

}  // namespace qf
