#include "script/rules/flagship/Feeding.h"

namespace qf {

double fedExperience(double full, int targetStar, int materialStar) {
    // In double: forged stars may lie anywhere in an int, and their difference beyond it.
    const double fewer = static_cast<double>(targetStar) - materialStar;
    return fewer <= 0 ? full : full * (1 - fewer * kLossPerStar);
}

}  // namespace qf
