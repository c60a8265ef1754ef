#pragma once
// What the mail windows keep for one stay in the world: the names picked from the
// friend list for the player's letter ("A,B,", it outlives the picker and goes when a
// compose window closes) and which friends the open picker shows as picked.
#include <string>
#include <vector>

#include "world/session/GameSession.h"

struct TMailState : TFeatureState {
  std::string FRecipientList;
  std::vector<bool> FFriendPicked;
};

// The mail state of the current session; null outside the world.
inline TMailState* MailState() { return SessionState<TMailState>(); }
