#pragma once
// What the mail windows keep for one stay in the world: the names picked from the
// friend list for the player's letter ("A,B,", it outlives the picker and goes when a
// compose window closes) and which friends the open picker shows as picked.
#include <string>
#include <vector>

#include "world/session/GameSession.h"

class TPayloadReader;
class TSessionContext;

struct TMailState : TFeatureState {
  std::string FRecipientList;
  std::vector<bool> FFriendPicked;

  // The mail's messages (26, 62, 63, 70, 152), registered by the mail's part of the module.
  void OnMailList(TSessionContext& c, TPayloadReader& r);
  void OnMailRead(TSessionContext& c, TPayloadReader& r);
  void OnOrgMailResult(TSessionContext& c, TPayloadReader& r);
  void OnRequestResult(TSessionContext& c, TPayloadReader& r);
  void OnMailArrived(TSessionContext& c, TPayloadReader& r);
};

// The mail state of the current session; null outside the world.
inline TMailState* MailState() { return SessionState<TMailState>(); }
