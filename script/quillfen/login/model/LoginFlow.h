#pragma once

#include "platform/core/Owner.h"

// The ways into and out of the login screens.
namespace qf {

struct SavedAccount;

/// Leaves the game: closes every screen, disconnects, clears the stores and shows a new login scene.
void logOut();

/// Puts a new login scene in place of the running one, and of the game under a battle.
void showLoginScene();

/// Goes on to the choice of a server, without asking the account server.
void useSavedAccount(const SavedAccount& account);

/// Gives the SDK and the stores the parts of the login that they call, for as long as `owner` lives.
void installLoginHooks(Owner& owner);

}  // namespace qf
