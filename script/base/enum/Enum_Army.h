/*
 * Numbers an army's states; War and Collection equal Fighting and Acquisition, so comparisons
 * cannot tell them apart.
 */
#pragma once

namespace qf {

enum class ArmyStateType {
    Free = 1,
    Fighting = 2,
    War = Fighting,
    Back = 3,
    Acquisition = 4,
    Collection = Acquisition,
    Stationed = 5,
    Battle = 6,
    Reinforce = 7,
};

}  // namespace qf
