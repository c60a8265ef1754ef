// The contest message's updates of event battle units (boss fights, score and escort
// battles): the own inner force (29, 41), lives (30, 42, with the bosses' life
// maxima), poison from the famous roles' arts (31, 43), the side scores and counters
// the panel shows (32, 130, 152, 200) and head titles (191). Without a battle object
// they do nothing. Besides: the captioned timers of the event items (28, 40), the
// overlay animations (45), the boss's strike when a
// player wins the map's contest (75), the unit markers (118, 119) and the statuses
// cleared on either side (196, 197).
#include <algorithm>
#include <memory>
#include <iterator>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/BattleTimers.h"
#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "features/contests/ContestEventState.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "world/session/HandlerKit.h"
#include "world/Role.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

constexpr int32_t kMostInnerForce = 1000;
// The poison timer's slot (the contests' fourth, FTimers[4 + 3]).
constexpr size_t kPoisonTimer = 7;
// The event items' timers 1..3 (FTimers[4..6]).
constexpr size_t kFirstItemTimer = 4;
constexpr uint16_t kPoisonStrength = 200;
constexpr uint32_t kPoisonDuration = 200;

// The own player unit: in use with the own character's id.
Human* OwnPlayerUnit(TDZ_Fight& F, int32_t OwnId) {
  const TUnitRef u = FindAmongPlayers(F, OwnId);
  return u ? u.Unit : nullptr;
}

// The player unit in play with the id; none without a battle.
TUnitRef PlayerUnitOf(int32_t Id) {
  TDZ_Fight* F = wb_DZ_Fight;
  return F ? FindAmongPlayers(*F, Id) : TUnitRef{};
}

// 29, 41: the own unit's inner force; 29 holds it to 1000.
void OnInnerForce(TStageContext& ctx, TPayloadReader& r) {
  const uint16_t value = r.U16("the inner force");
  TDZ_Fight* F = wb_DZ_Fight;
  Human* own = F ? OwnPlayerUnit(*F, ctx.OwnId()) : nullptr;
  if (!own) return;
  own->InnerPower = r.CurrentSubCode() == 29 ? std::min<int32_t>(value, kMostInnerForce) : value;
}

// The life update of a unit of list 1 (players) or 2 (NPCs): a living unit shows the
// change and may fall; a fallen one only takes the life.
void UpdateUnitLife(TDZ_Fight& F, Human& U, int32_t Slot, uint8_t List, int32_t Life) {
  if (U.Life >= 1) {
    if (Life < U.Life) U.HurtTicks = 1;
    if (Life > U.Life) U.HealTicks = 1;
    U.LifeDelta = U.Life - Life;
    U.Life = Life;
    if (U.LifeMax < Life) U.LifeMax = Life;
    U.DeltaTicks = 1;
    F.SetUnitDown(Slot, List);
  }
  F.FStatusChanged = 1;
  U.Life = Life;
}

// The life the battle view draws: the merged record of the unit.
void CopyLifeToMerged(TDZ_Fight& F, int32_t Id, int32_t Life) {
  const int32_t merged = F.FindUnitById(Id);
  if (merged >= 0) F.FUnits[merged].Life = Life;
}

void UpdatePlayerLife(TDZ_Fight& F, int32_t Id, int32_t Life) {
  if (const TUnitRef u = FindAmongPlayers(F, Id)) UpdateUnitLife(F, *u.Unit, u.Slot, 1, Life);
  CopyLifeToMerged(F, Id, Life);
}

// 30: entries {id, u16 life} of player units.
void OnPlayerLives(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* F = wb_DZ_Fight;
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("the unit");
    const uint16_t life = r.U16("the life");
    if (F) UpdatePlayerLife(*F, id, life);
  }
}

// The bosses' life maxima, and whether their automatic fighting starts again.
struct TBossRule {
  int32_t First, Last;
  int32_t LifeMax;
  bool RestartAi;
};
constexpr TBossRule kBossRules[] = {
    {58058, 58059, 600'000, true}, {58066, 58066, 350'000, true}, {58067, 58067, 300'000, true},
    {58068, 58071, 320'000, true}, {58072, 58072, 300'000, true}, {58088, 58097, 15'000, true},
    {58128, 58129, 90'000, false}, {58130, 58130, 70'000, true},  {58131, 58135, 50'000, true},
};

void ApplyBossRule(TDZ_Fight& F, Human& U, int32_t Slot) {
  for (const TBossRule& b : kBossRules) {
    if (U.CharId < b.First || U.CharId > b.Last) continue;
    U.LifeMax = b.LifeMax;
    if (b.RestartAi) StartNpcAi(F, Slot);
    return;
  }
}

// 42: whole entries {id, u32 life} of players and NPCs.
void OnUnitLives(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* F = wb_DZ_Fight;
  while (r.Has(8)) {
    const int32_t id = r.NonNegative32("the unit");
    const int32_t life = r.NonNegative32("the life");
    if (!F) continue;
    if (id < kNpcIdBase) {
      UpdatePlayerLife(*F, id, life);
      continue;
    }
    if (id > kNpcIdBase) {
      const int32_t slot = NpcSlotOfId(id);
      if (slot < 0) r.Fail("the unit", "names no NPC slot");
      Human& u = F->FNpcs[slot];
      if (u.Used && u.CharId == NpcNumberOfId(id) && u.Life >= 1) {
        ApplyBossRule(*F, u, slot);
        UpdateUnitLife(*F, u, slot, 2, life);
      }
    }
    CopyLifeToMerged(*F, id, life);
  }
}

// 31, 43: poison from a role's art: kind 0 ends it; the poisoning kinds name the
// role whose art it is and the caption of the timer that counts it down.
void OnPoison(TStageContext&, TPayloadReader& r) {
  const bool eminent = r.CurrentSubCode() == 43;
  TDZ_Fight* F = wb_DZ_Fight;
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("the unit");
    const uint8_t kind = r.U8("the poison");
    const TUnitRef u = PlayerUnitOf(id);
    if (!u) continue;
    Human& unit = *u.Unit;
    if (kind == 0) {
      unit.PoisonStrength = 0;
      unit.PoisonDuration = 0;
      F->FTimers[kPoisonTimer].reset();
      AddNotice(CutGbk(unit.Name.Str() + "中毒状态已解除", 34), 0);
      continue;
    }
    const char* caption = nullptr;
    if (eminent) caption = kind == 20 ? "4" : kind == 21 ? "3" : nullptr;
    else caption = kind == 28 ? "4" : kind == 29 ? "3" : kind == 31 ? "2" : kind == 32 ? "1" : nullptr;
    if (!caption) continue;
    unit.PoisonStrength = kPoisonStrength;
    unit.PoisonDuration = kPoisonDuration;
    F->FTimers[kPoisonTimer] = std::make_unique<TGTime>();
    F->FTimers[kPoisonTimer]->Caption = caption;
    const char* art = eminent ? EminentHero(kind).Art : TeamHero(kind).Art;
    AddNotice(CutGbk(unit.Name.Str() + "中了", 24) + art, 0);
  }
}

// 32: the two side scores.
void OnSideScores(TStageContext&, TPayloadReader& r) {
  const int32_t first = r.NonNegative32("side 1's score");
  const int32_t second = r.NonNegative32("side 2's score");
  if (TDZ_Fight* F = wb_DZ_Fight) F->FFactionScores[0] = first, F->FFactionScores[1] = second;
}

// 130: the villagers escorted and killed; 152 the kills; 200 the torches picked up.
void OnEventCounters(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* F = wb_DZ_Fight;
  switch (r.CurrentSubCode()) {
    case 130: {
      const uint8_t escorted = r.U8("the escorted");
      const uint8_t killed = r.U8("the killed");
      if (F) F->FEscortedCount = escorted, F->FVillagersKilled = killed;
      break;
    }
    case 152: {
      const uint16_t kills = r.U16("the kills");
      if (F) F->FKillCount = kills;
      break;
    }
    default: {
      const uint16_t picked = r.U16("the pickups");
      if (F) F->FItemCount = picked;
      break;
    }
  }
}

// 48: a cell's value into the first free entry of the cell table (none free: nothing).
void OnCellValue(TStageContext&, TPayloadReader& r) {
  const uint8_t x = r.U8("the column"), y = r.U8("the row");
  const uint16_t value = r.U16("the value");
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F) return;
  for (TDZ_Fight::TCellValue& e : F->FCellValues)
    if (e.Value == 0) {
      e = {x, y, value};
      return;
    }
}

// 49: the first entry of the cell goes.
void OnCellCleared(TStageContext&, TPayloadReader& r) {
  const uint8_t x = r.U8("the column"), y = r.U8("the row");
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F) return;
  for (TDZ_Fight::TCellValue& e : F->FCellValues)
    if (e.X == x && e.Y == y) {
      e = {};
      return;
    }
}

// 191: a head title 1..8 over a player unit.
void OnHeadTitle(TStageContext&, TPayloadReader& r) {
  static constexpr const char* kTitles[] = {"狂暴", "超狂暴", "铁甲", "超铁甲", "无敌", "无状态", "隐身", "恢复"};
  const int32_t id = r.NonNegative32("the unit");
  const uint8_t title = r.U8("the title");
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F || id >= kNpcIdBase || title < 1 || title > std::size(kTitles)) return;
  const TUnitRef u = FindAmongPlayers(*F, id);
  if (!u) return;
  u.Unit->TitleShown = 1;
  u.Unit->TitleText = kTitles[title - 1];
  u.Unit->TitleX = u.Unit->PixelX + 120;
  u.Unit->TitleY = u.Unit->PixelY + 30;
}

// 28, 40: an event item's timer in slot 1..3, captioned with the name of the character
// who used it; in the score battle (kind 13) the third item of 40 speeds the pace.
void OnItemTimer(TStageContext&, TPayloadReader& r) {
  constexpr uint8_t kScoreBattle = 13;
  const int32_t id = r.NonNegative32("the character");
  const uint8_t slot = r.U8("the slot");
  const Twb_Man* man = handlers::ManOnMap(id);
  TDZ_Fight* F = wb_DZ_Fight;
  if (!man || !F || slot < 1 || slot > 3) return;
  std::unique_ptr<TGTime>& timer = F->FTimers[kFirstItemTimer + slot - 1];
  timer = std::make_unique<TGTime>();
  timer->Caption = man->GetName();
  if (r.CurrentSubCode() != 40 || slot != 3 || F->FBattleKind != kScoreBattle) return;
  if (TContestEventState* s = ContestEvents()) {
    s->PaceByte = static_cast<uint8_t>(s->PaceByte + 4);
    s->PaceValue = Random(1000) / 10'000.0 + s->PaceByte;
  }
}

// 45: an overlay animation over a player unit: 1 the burst from its frame 21, 2 the
// rings from their first frames.
void OnUnitOverlay(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the unit");
  const uint8_t kind = r.U8("the animation");
  const TUnitRef u = PlayerUnitOf(id);
  if (!u) return;
  if (kind == 1) {
    u.Unit->EffectAOn = 1;
    u.Unit->EffectFrameA = 21;
  } else if (kind == 2) {
    u.Unit->EffectBCOn = 1;
    u.Unit->EffectFrameB = 0;
    u.Unit->EffectFrameC = 0;
  }
}

// 75: a player of the contest map wins it: the map's boss (NPC unit 1) strikes with
// the map's effect.
void OnBossStrike(TStageContext&, TPayloadReader& r) {
  static constexpr int32_t kMapEffects[] = {383701, 383601, 383501, 383801, 383401, 424801, 424901, 425001};
  const int32_t id = r.NonNegative32("the player");
  const uint8_t kind = r.U8("the kind");
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F || kind != 2 || !handlers::KnownPlayer(id)) return;
  Human& boss = F->FNpcs[1];
  boss.Action = 3;
  boss.EffectFlag = 1;
  if (F->FMapId >= 1 && F->FMapId <= static_cast<int32_t>(std::size(kMapEffects)))
    boss.EffectId = kMapEffects[F->FMapId - 1];
  boss.AnimTicks = 1;
  // The message names no cell: both take the kind and 0.
  boss.OriginX = boss.TargetX = kind;
  boss.OriginY = boss.TargetY = 0;
}

// 118: the picked-out marker (kind 6) over a player unit, 1 on and 2 off.
void OnUnitMarker(TStageContext&, TPayloadReader& r) {
  constexpr uint8_t kPickedMarker = 6;
  const int32_t id = r.NonNegative32("the unit");
  const uint8_t kind = r.U8("the kind");
  const TUnitRef u = PlayerUnitOf(id);
  if (!u) return;
  if (kind == 1) u.Unit->MarkerIndex = kPickedMarker, u.Unit->MarkerRise = 1;
  else if (kind == 2) u.Unit->MarkerIndex = 0, u.Unit->MarkerRise = 0;
}

// 119: marker 3 over the units of the first id, markers 1, 2, 4, 5 and 7 over those of
// the second.
void OnUnitMarkers(TStageContext&, TPayloadReader& r) {
  const int32_t first = r.NonNegative32("the first unit");
  const int32_t second = r.NonNegative32("the second unit");
  const uint8_t kind = r.U8("the kind");
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F) return;
  const bool ofSecond = kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 7;
  for (int32_t i = 0; i < std::min<int32_t>(F->FPlayerCount, TDZ_Fight::kUnits); ++i) {
    Human& u = F->FPlayers[i];
    if (!u.Used) continue;
    if ((kind == 3 && u.Id == first) || (ofSecond && u.Id == second)) u.MarkerIndex = kind, u.MarkerRise = 1;
  }
}

// 196: the statuses of every player unit and of the own character end; 197 those of
// every NPC unit.
void OnStatusesCleared(TStageContext&, TPayloadReader& r) {
  const bool players = r.CurrentSubCode() == 196;
  const auto named = [players](const Human& u) { return players ? u.Id < kNpcIdBase : u.Id > kNpcIdBase; };
  if (players && wb_Role1) wb_Role1->FStatus.fill(0);
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F) return;
  for (Human& u : F->FUnits)
    if (u.Used && named(u)) std::fill(std::begin(u.Status), std::end(u.Status), 0);
  for (Human& u : players ? F->FPlayers : F->FNpcs)
    if (u.Used && named(u)) std::fill(std::begin(u.Status), std::end(u.Status), 0);
}

}  // namespace

void RegisterEventBattleHandlers(TDispatch& d) {
  d.AddSub(169, 29, "HandleContestMessage", OnInnerForce);
  d.AddSub(169, 41, "HandleContestMessage", OnInnerForce);
  d.AddSub(169, 30, "HandleContestMessage", OnPlayerLives);
  d.AddSub(169, 42, "HandleContestMessage", OnUnitLives);
  d.AddSub(169, 31, "HandleContestMessage", OnPoison);
  d.AddSub(169, 43, "HandleContestMessage", OnPoison);
  d.AddSub(169, 32, "HandleContestMessage", OnSideScores);
  d.AddSub(169, 130, "HandleContestMessage", OnEventCounters);
  d.AddSub(169, 152, "HandleContestMessage", OnEventCounters);
  d.AddSub(169, 200, "HandleContestMessage", OnEventCounters);
  d.AddSub(169, 191, "HandleContestMessage", OnHeadTitle);
  d.AddSub(169, 48, "HandleContestMessage", OnCellValue);
  d.AddSub(169, 49, "HandleContestMessage", OnCellCleared);
  d.AddSub(169, 28, "HandleContestMessage", OnItemTimer);
  d.AddSub(169, 40, "HandleContestMessage", OnItemTimer);
  d.AddSub(169, 45, "HandleContestMessage", OnUnitOverlay);
  d.AddSub(169, 75, "HandleContestMessage", OnBossStrike);
  d.AddSub(169, 118, "HandleContestMessage", OnUnitMarker);
  d.AddSub(169, 119, "HandleContestMessage", OnUnitMarkers);
  d.AddSub(169, 196, "HandleContestMessage", OnStatusesCleared);
  d.AddSub(169, 197, "HandleContestMessage", OnStatusesCleared);
}
