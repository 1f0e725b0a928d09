#pragma once

namespace qf {

/// The server's answers to feeding flagships to another. 4 is a success too.
enum class HeroUpgradeResult { Fed = 1, NoSuchFlagship, NotFree, FedToCap, AtCap, NoMaterial };

/// The server's answers to raising a flagship's star.
enum class HeroStarUpResult { Raised = 1, NoSuchFlagship, NoNextStar, BelowCap, NotCopies };

/// The server's answers to levelling a piece of equipment or raising its class.
enum class EquipStepResult { Done = 1, NoSuchPiece, NoSuchStep, MaterialShort };

/// The server's answers to merging equipment materials.
enum class MergeResult { Made = 1, NoRecipe, TooFew = 7 };

}  // namespace qf
