// The messages of the headquarters talks and lists: the attack schedule (181/9; the
// leader gets the guard's dialogue first), the war guard (181/10), the booking window
// (181/11), the peak ranking (181/34), the road encounters (188/61) and the
// headquarters stock of the donation window (180/4).
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "features/orgs/AttackBooking.h"
#include "features/orgs/EncounterScenes.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/Ozm_ItemForm.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "net/PayloadReader.h"
#include "world/OrgManager.h"
#include "world/session/GameEvents.h"

void TOrgsState::OnAttackSchedule(TSessionContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  if (SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() == 1) return OpenGuardTalk(TOzm_NpcTalk::kScheduleGuard, text);
  OpenAttackSchedule(text);
}

void TOrgsState::OnWarGuard(TSessionContext&, TPayloadReader& r) { OpenGuardTalk(TOzm_NpcTalk::kWarGuard, r.Rest()); }

void TOrgsState::OnAttackBooking(TSessionContext&, TPayloadReader& r) { OpenAttackBooking(r.Rest()); }

void TOrgsState::OnPeakRanking(TSessionContext&, TPayloadReader& r) { OpenPeakRanking(r.Rest()); }

// Two bytes: the scene (the dialogue kind less 5) and the outcome the server fixed.
void TOrgsState::OnRoadEncounter(TSessionContext&, TPayloadReader& r) {
  const uint8_t scene = r.U8("the scene");
  const uint8_t outcome = r.U8("the outcome");
  TDrillWindowAsked drill;
  if (!RaiseGameEvent(drill)) NotBuilt("features/martial", "the drill window's state");
  if (drill.Open) return;
  const int32_t kind = scene + 5;
  if (kind < kFirstEncounterKind || kind > kLastEncounterKind || outcome < 1 || outcome > 4) {
    WriteErrorLog("road encounter: scene " + std::to_string(scene) + ", outcome " + std::to_string(outcome) +
                  " dropped");
    return;
  }
  OpenEncounterTalk(kind, outcome);
}

// Up to four u32 amounts: wood, stone, steel and charcoal in stock. The first opens the
// donation window, later ones only change its figures.
void TOrgsState::OnHeadquartersStock(TSessionContext&, TPayloadReader& r) { ShowHeadquartersStock(r.Rest()); }
