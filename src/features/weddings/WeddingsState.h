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
class TPayloadReader;
class TSessionContext;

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

  // The wedding messages (174), registered by the module.
  void OnBookingOpened(TSessionContext& c, TPayloadReader& r);
  void OnBookingShown(TSessionContext& c, TPayloadReader& r);
  void OnWeddingBooked(TSessionContext& c, TPayloadReader& r);
  void OnInvitationList(TSessionContext& c, TPayloadReader& r);
  void OnProposal(TSessionContext& c, TPayloadReader& r);
  void OnGiftWindow(TSessionContext& c, TPayloadReader& r);
  void OnInvitationCard(TSessionContext& c, TPayloadReader& r);
  void OnDivorceAsked(TSessionContext& c, TPayloadReader& r);
  void OnVowAsked(TSessionContext& c, TPayloadReader& r);
  void OnIntroducerBonus(TSessionContext& c, TPayloadReader& r);
};

// The wedding state of the current session; null outside the world.
inline TWeddingsState* WeddingsState() { return SessionState<TWeddingsState>(); }

// The spouse's request for a moment together answered: yes or no to the server.
void AnswerCoupleRequest(bool Accepted);
