/*
 * Turns a refusal's code into a toast. activityStateKey builds a text key for the codes in
 * kWithText, and toastActivityRefusal shows that key's text, or asks getResultText when there is
 * no key.
 */
#include "script/quillfen/activity/model/ActivityRefusals.h"

#include <array>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"

namespace qf {

namespace {

// Done is left out, so success yields no key. A code added to the enum has none either until it is
// listed here.
constexpr std::array kWithText{ActivityState::NotRunning,     ActivityState::Ended,
                               ActivityState::NothingToClaim, ActivityState::NotBought,
                               ActivityState::Claimed,        ActivityState::VipTooLow,
                               ActivityState::TooPoor,        ActivityState::Unknown};

}  // namespace

std::string activityStateKey(const Refusal& refusal) {
    for (const ActivityState state : kWithText) {
        if (refusal.is(state)) return "ACTIVITY_STATE_" + refusal.result;
    }
    return {};
}

void toastActivityRefusal(const Refusal& refusal) {
    // The success shows through the request's own reply.
    if (refusal.linkLost() || refusal.is(ActivityState::Done)) return;
    const std::string key = activityStateKey(refusal);
    l_QvTipsLabel->alert(
        key.empty() ? l_lang->getResultText("ACTIVITY_STATE_", refusal.result) : l_lang->getClientText(key),
        SHOWTYPE::DOWN);
}

}  // namespace qf
