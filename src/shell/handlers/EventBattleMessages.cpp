// The contest message's updates of event battle units (boss fights, score and escort
// battles): the own inner force (29, 41), lives (30, 42, with the bosses' life
// maxima), poison from the famous roles' arts (31, 43), the side scores and counters
// the panel shows (32, 130, 152, 200) and head titles (191). Without a battle object
// they do nothing.
#include <algorithm>
#include <memory>
#include <iterator>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/BattleTimers.h"
#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

constexpr int32_t kMostInnerForce = 1000;
// The poison timer's slot (the contests' fourth, FTimers[4 + 3]).
constexpr size_t kPoisonTimer = 7;
constexpr uint16_t kPoisonStrength = 200;
constexpr uint32_t kPoisonDuration = 200;

// The own player unit: in use with the own character's id.
Human* OwnPlayerUnit(TDZ_Fight& F, int32_t OwnId) {
  const TUnitRef u = FindAmongPlayers(F, OwnId);
  return u ? u.Unit : nullptr;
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
    const TUnitRef u = F ? FindAmongPlayers(*F, id) : TUnitRef{};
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
}
