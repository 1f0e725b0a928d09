#pragma once

#include <string>

#include "platform/widget/Text.h"

namespace qf {

/// Writes a count of things that wait for the player. The badge shows only while there are any.
inline void showBadge(Node& badge, Text& number, int count) {
    badge.setVisible(count > 0);
    number.setText(std::to_string(count));
}

}  // namespace qf
