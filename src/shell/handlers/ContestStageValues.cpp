// Values the contest message (169) keeps in the stage controller: the server's clock
// and the list pop-ups of sub-code 151, and the two guardian-god records of sub-code
// 186. The item rules read both (the secret books' event hours, the guardian items).
#include <cmath>
#include <cstring>
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/CardCollection.h"
#include "features/contests/ContestServices.h"
#include "features/guardians/GuardiansState.h"
#include "features/mall/Ozm_Laba.h"
#include "hud/NoteForm.h"
#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "shell/MainForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint8_t kValuesSubCode = 151;
constexpr uint8_t kGuardianSubCode = 186;
// Kinds 45..59 of sub-code 151 carry gift, card and slot-machine values; 60 the clock.
constexpr uint8_t kFirstValueKind = 45;
constexpr uint8_t kClockKind = 60;
// The event slot machine's won item.
constexpr uint8_t kSlotResultKind = 58;
// A date-time is a day count from 30 December 1899: the first and last day of the
// years 100 and 9999.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0;

// Kinds 52..56: the card collection's bit sets, whole or one bit at a time, and the
// claim's success; none of them opens the list pop-up.
constexpr uint8_t kFirstCardKind = 52, kLastCardKind = 56;

void OnCardValues(uint8_t Kind, TPayloadReader& r) {
  TCardCollectionState* cards = CardCollection();
  switch (Kind) {
    case 52: {
      const std::string bits = r.Bytes(TCardCollectionState::kCardBits / 8, "the collected cards");
      if (cards) std::memcpy(cards->Cards.data(), bits.data(), cards->Cards.size());
      return;
    }
    case 53: {
      const uint16_t n = r.U16("the card");
      if (cards) cards->SetCardCollected(n, true);
      return;
    }
    case 54: {
      const std::string bits = r.Bytes(TCardCollectionState::kSetBits / 8, "the claimed sets");
      if (cards) std::memcpy(cards->Claimed.data(), bits.data(), cards->Claimed.size());
      return;
    }
    case 55: {
      const uint16_t n = r.U16("the set");
      if (cards) cards->SetCardSetClaimed(n, true);
      return;
    }
    default:
      if (r.U8("the result") == 0) note_form::Notice("领取成功");
      return;
  }
}

// 151: kind k (0 when the payload is empty). The clock is taken with the frame time
// it arrived at, so the frame timer can move it on; the other kinds open the list
// pop-up of their number with the rest of the payload.
void OnContestValues(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t kind = r.AtEnd() ? 0 : r.U8("the kind");
  if (kind == kClockKind) {
    const double clock = r.F64("the server clock");
    // A value that is no date-time would stop the clock or send it anywhere.
    if (!std::isfinite(clock) || clock < kFirstDay || clock >= kLastDay)
      r.Fail("the server clock", "no date-time");
    Stage.wb_ServerClock = clock;
    Stage.wb_ServerClockMark = wb_NowTime;
    return;
  }
  if (kind >= kFirstCardKind && kind <= kLastCardKind) return OnCardValues(kind, r);
  if (kind == kSlotResultKind) {
    const uint16_t item = r.U16("the won item");
    if (SessionSlot(&TMallState::wb_OzmLaba)) SessionSlot(&TMallState::wb_OzmLaba)->ShowResult(item);
    return;
  }
  if (kind >= kFirstValueKind && kind < kClockKind && !TakeContestGiftValues(kind, r)) return;
  BuildQorListPop(0, kind, r.Rest());
}

// 186: the two guardian records, slot 1 then slot 2, taken only when both are whole.
void OnGuardianRecords(TStageContext&, TPayloadReader& r) {
  auto& records = SessionValue(&TGuardiansState::FGuardianRecords);
  const std::string bytes = r.Bytes(records.size() * records[0].size(), "the guardian records");
  for (size_t slot = 0; slot < records.size(); ++slot)
    std::memcpy(records[slot].data(), bytes.data() + slot * records[slot].size(), records[slot].size());
}

}  // namespace

void RegisterContestStageValueHandlers(TDispatch& d) {
  d.AddSub(169, kValuesSubCode, "OnContestValues", OnContestValues);
  d.AddSub(169, kGuardianSubCode, "OnGuardianRecords", OnGuardianRecords);
}
