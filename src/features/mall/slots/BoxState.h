#pragma once
// What the treasure boxes keep for one stay in the world: the key that opened the box
// now being dealt (37333 the golden key, 37509 the special item), the special item's
// bag entry until its window takes it, the prizes of the key box's cells and of the
// box slot's, and the box ranking's rows. Made at world entry by the game session.
#include <array>
#include <cstdint>

#include "features/mall/slots/BoxRules.h"
#include "world/session/GameSession.h"

class TPayloadReader;
class TSessionContext;

struct TBoxState : TFeatureState {
  uint16_t FBoxKeyItem = 0;
  int32_t FSpecialEntry = -1;
  boxes::TBoxPrizes FKeyBoxPrizes{};
  boxes::TBoxSlotPrizes FBoxSlotPrizes{};
  std::array<boxes::TRankRow, boxes::kRankRows> FBoxRanking{};

  // The treasure boxes' and the poke board's activity messages (50/101-120), registered by the module.
  void OnBoardOpen(TSessionContext& c, TPayloadReader& r);
  void OnPokeSeen(TSessionContext& c, TPayloadReader& r);
  void OnPokeResult(TSessionContext& c, TPayloadReader& r);
  void OnBoardClosed(TSessionContext& c, TPayloadReader& r);
  void OnBoxSlotOpen(TSessionContext& c, TPayloadReader& r);
  void OnBoxSlotResult(TSessionContext& c, TPayloadReader& r);
  void OnBoxOffer(TSessionContext& c, TPayloadReader& r);
  void OnBoxDraw(TSessionContext& c, TPayloadReader& r);
  void OnRaiseDone(TSessionContext& c, TPayloadReader& r);
  void OnBoxRanking(TSessionContext& c, TPayloadReader& r);
};

// The boxes' state of the current session; null outside the world.
inline TBoxState* BoxState() { return SessionState<TBoxState>(); }
