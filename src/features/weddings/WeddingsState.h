#pragma once
// What the wedding windows keep for one stay in the world: whether the last booking
// grid showed the player's own booking (then a booking's success opens no gift
// window). Made at world entry by the game
// session.
#include <cstdint>

#include "world/session/GameSession.h"

class TOzm_AskMarry;
class TOzm_BookWedding;
class TOzm_RcvInvit;
class TOzm_ReadInvit;
class TOzm_SendInvitation;
class TOzm_WedGift;

struct TWeddingsState : TFeatureState {
  // 1 when the own name stood in the booking grid at its last opening.
  uint8_t FBookingFlag = 0;

  // The wedding windows, lent by the session while they live.
  TOzm_BookWedding* wb_BookWedding = nullptr;
  TOzm_WedGift* wb_WedGift = nullptr;
  TOzm_SendInvitation* wb_SendInvitation = nullptr;
  TOzm_RcvInvit* wb_RcvInvit = nullptr;
  TOzm_ReadInvit* wb_ReadInvit = nullptr;
  TOzm_AskMarry* wb_AskMarry = nullptr;
};

// The wedding state of the current session; null outside the world.
inline TWeddingsState* WeddingsState() { return SessionState<TWeddingsState>(); }

// The spouse's request for a moment together answered: yes or no to the server.
void AnswerCoupleRequest(bool Accepted);
