// The battle's end: the rules that find the end code (which sides still stand, the
// battle's own end rules, the own unit's fall), the countdown before it is reported,
// and which of the two end requests (229 the sole reporter of the battle, 230 anyone
// else) goes out. A reported code carries 1000 on top and ends all evaluation.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "net/requests/OtherRequests.h"
#include "scene/SceneCtrl.h"
#include "world/FightState.h"

namespace {

using fight_rules::In;
using fight_rules::OneOf;

constexpr uint32_t kStartDelayMs = 5'000;
constexpr uint32_t kReportAfterMs = 15'000;
constexpr uint32_t kClickedReportAfterMs = 1'000;
constexpr uint16_t kReported = 1000;
// The capture race's sub-code for a goal reached.
constexpr int kRaceGoal = 17;

struct TCounts {
  uint16_t S1 = 0, S2 = 0, Others = 0, OwnHigh = 0;
};

// The zone kinds decide their end through their own rules and the server: their side
// counts are never made, so no rule that reads them runs there.
bool CountsKnown(uint8_t Kind) { return !OneOf(Kind, {5, 7, 11, 13, 15}); }

// The war field's maze and camp maps, where kind 19 reports no end.
bool IsSilentWarMap(int32_t Map) {
  return Map == 17128 || Map == 17129 || In(Map, 17164, 17172) || Map == 17174 || Map == 17175 ||
         In(Map, 17316, 17333) || In(Map, 17339, 17341);
}

int32_t OwnMap() { return wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0; }

class TEndRules {
 public:
  TEndRules(TDZ_Fight& F, const TCounts& C) : F(F), o(F.FPlayers[0]), C(C) {}

  // Every foe side is empty.
  void AllGone() {
    if ((C.Others == 0 && C.S1 == 0 && o.Side == 2) || (C.Others == 0 && C.S2 == 0 && o.Side == 1) ||
        (C.S1 == 0 && C.S2 == 0 && C.Others == 0 && C.OwnHigh > 0))
      F.SetEndCode(22);
  }

  // The battle's own rules: fallen NPCs, time held, goal cells, watched NPCs.
  void OwnRules() {
    const TDZ_Fight::TEndRule &lose = F.FEndRules[0], &win = F.FEndRules[1];
    const int32_t npcs = NpcScan();
    for (int32_t i = 0; i < npcs; ++i) {
      const Human& n = F.FNpcs[i];
      if (n.Used == 0 || n.Down == 0) continue;
      if (lose.NpcDownId != 0 && n.CharId == lose.NpcDownId)
        F.SetEndCode(11);
      else if (win.NpcDownId != 0 && n.CharId == win.NpcDownId)
        F.SetEndCode(22);
    }
    const uint32_t held = F.FEndTimer.ElapsedMs();
    if (lose.HoldSeconds != 0) {
      if (held > uint32_t{lose.HoldSeconds} * 1000) F.SetEndCode(11);
    } else if (win.HoldSeconds != 0 && held > uint32_t{win.HoldSeconds} * 1000) {
      F.SetEndCode(22);
    }
    for (int32_t e = 0; e < 2; ++e) {
      const TDZ_Fight::TEndRule& r = F.FEndRules[static_cast<size_t>(e)];
      if ((r.CellX != 0 || r.CellY != 0) && o.ActFlag != 0 && o.X == r.CellX && o.Y == r.CellY)
        F.SetEndCode(e == 0 ? 11 : 22);
    }
    for (int32_t i = 0; i < npcs; ++i) {
      const Human& n = F.FNpcs[i];
      if (n.Used == 0 || n.HurtTicks == 0) continue;
      if (lose.BossId != 0 && n.CharId == lose.BossId && n.Life <= lose.BossLife)
        F.SetEndCode(11);
      else if (win.BossId != 0 && n.CharId == win.BossId && n.Life <= win.BossLife)
        F.SetEndCode(22);
    }
  }

  // The own side has no one standing (on maps 16013 and 16014 the own unit standing
  // keeps its camp alive).
  void OwnSideLost() {
    uint16_t s1 = C.S1, s2 = C.S2;
    if (F.FMapId == 16013 || F.FMapId == 16014) {
      if (o.Side == 1 && o.Down == 0 && s1 == 0) s1 = 1;
      if (o.Side == 2 && o.Down == 0 && s2 == 0) s2 = 1;
    }
    if ((s1 == 0 && o.Side == 1) || (s2 == 0 && o.Side == 2) || (o.Down != 0 && o.Side > 2)) F.SetEndCode(11);
  }

  // The end panel was clicked: the codes that are reported after one second.
  void Clicked(bool Kind29) {
    if (F.FEndCode == 22 && F.FEndClicked != 0) F.SetEndCode(222);
    if (Kind29 && (F.FEndCode == 1 || F.FEndCode == 11)) F.SetEndCode(33);
    if ((F.FEndCode == 1 || F.FEndCode == 11) && F.FEndClicked != 0) F.SetEndCode(F.FEndCode == 1 ? 101 : 111);
  }

  void RuleSet0() {
    const uint8_t kind = F.FBattleKind;
    if (F.FAllGoneRule != 0 && CountsKnown(kind) && !OneOf(kind, {19, 20, 21, 31}) && !In(kind, 23, 29)) AllGone();
    if (kind == 11 && o.ActFlag != 0 && o.Id == F.FItemUnitB &&
        ((o.Side == 1 && o.Y == 26 && o.X == 66) || (o.Side == 2 && o.Y == 83 && o.X == 66))) {
      if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kRaceGoal, std::string());
      F.SetEndCode(11);
    }
    if (CountsKnown(kind) && kind != 28 && kind != 29) OwnRules();
    if (F.FEndRules[0].OnOwnDown != 0 && o.Down != 0) F.SetEndCode(1);
    if (kind == 25 && (F.FEndCode == 1 || F.FEndCode == 11)) F.FEndClicked = 1;
    if (CountsKnown(kind) && kind != 28 && kind != 29) OwnSideLost();
    Clicked(kind == 29);
  }

  void RuleSet1() {
    const uint8_t kind = F.FBattleKind;
    if (!CountsKnown(kind) || OneOf(kind, {19, 31}) || In(kind, 22, 26)) return;
    AllGone();
    OwnRules();
    if (o.Life <= 1) F.SetEndCode(1);
    OwnSideLost();
    Clicked(false);
  }

 private:
  int32_t NpcScan() const { return std::min<int32_t>(F.FNpcCount, TDZ_Fight::kUnits); }

  TDZ_Fight& F;
  const Human& o;
  const TCounts& C;
};

}  // namespace

void TDZ_Fight::TakeStartRules() {
  const TDZ_StartSetup& s = FSetup;
  FDecided = s.StartRule;
  TEndRule& lose = FEndRules[0];
  lose = TEndRule{};
  lose.OnOwnDown = s.FirstFlag;
  lose.NpcDownId = static_cast<uint16_t>(s.Sides[0].Values[0]);
  lose.HoldSeconds = static_cast<uint16_t>(s.Sides[0].Values[1]);
  TEndRule& win = FEndRules[1];
  win = TEndRule{};
  win.NpcDownId = static_cast<uint16_t>(s.Second.Value);
  win.HoldSeconds = s.Second.Word;
  win.CellX = s.Second.Pair[0];
  win.CellY = s.Second.Pair[1];
  win.BossId = static_cast<uint16_t>(s.Second.Value2);
  win.BossLife = s.Second.Long;
}

bool TDZ_Fight::IsEndReporter() const {
  const uint8_t side = FPlayers[0].Side;
  const uint16_t a = FSide1Count, b = FSide2Count, c = FOtherSideCount;
  return (side == 1 && a == 1 && b == 0 && c == 0) || (side == 2 && a == 0 && b == 1 && c == 0) ||
         (side > 2 && a == 0 && b == 0 && c == 1);
}

void TDZ_Fight::SetEndCode(uint16_t Code) {
  FEndCode = Code;
  // The remainder keeps the sign of the sum, as the server reads it.
  const int64_t k = (static_cast<int64_t>(FRandIndex) + OwnCharacterId()) % 200;
  FEndCodeKeyed = static_cast<uint16_t>(k ^ Code);
}

void TDZ_Fight::SendEndRequest() {
  if (FEndCode >= kReported) return;
  if (FEndNow == 0 && FEndTimer.ElapsedMs() <= kStartDelayMs) return;
  FEndNow = 0;
  TCounts counts;
  CountLiveBySide(counts.S1, counts.S2, counts.Others, counts.OwnHigh);
  FEndSent = static_cast<uint8_t>(FEndCode);
  const uint8_t kind = FBattleKind;
  if (CountsKnown(kind) && FStage == 6 && counts.Others == 0 && (counts.S1 == 0 || counts.S2 == 0)) SetEndCode(3);
  TEndRules rules(*this, counts);
  if (FDecided == 0)
    rules.RuleSet0();
  else if (FDecided == 1)
    rules.RuleSet1();
  if (FEndSent == 0 && FEndCode != 0 && FTimers[0]) FTimers[0]->Restart();
  if (FEndCode == 0) return;
  const uint32_t e = FTimers[0] ? FTimers[0]->ElapsedMs() : 0;
  if (FEndCode != 6 && FEndCode != 33 && e <= kReportAfterMs && (FEndClicked == 0 || e <= kClickedReportAfterMs))
    return;
  const uint16_t code = FEndCode;
  const bool silentWar = kind == 19 && IsSilentWarMap(OwnMap());
  if (!OneOf(kind, {5, 7, 11, 13, 15, 31}) && !In(kind, 20, 29) && IsEndReporter() &&
      OneOf(code, {6, 11, 22, 101, 111, 222})) {
    if (silentWar) return;
    SendBattleAction(229, 0, 0);
    SetEndCode(static_cast<uint16_t>(code + kReported));
    return;
  }
  if (!OneOf(code, {3, 6, 22, 33, 101, 111, 222})) return;
  FEndClicked = 0;
  if ((kind == 13 && code == 222) || (OneOf(kind, {14, 20, 27}) && (code == 22 || code == 222)) || silentWar) return;
  SendBattleAction(230, 0, 0);
  SetEndCode(static_cast<uint16_t>(code + kReported));
}
