// What the battle scene offers the rest of the client: the battles the war NPC's
// dialogue and the trial NPCs start (a scene change to the war or trial map, then the
// attack request), and the own mercenary's new behaviour in a running battle.
#include <algorithm>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/HeadquartersWarEntry.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/requests/FightRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "ui/MenuHandler.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

constexpr int32_t kTrialMap = 6111;
constexpr int32_t kTrialBattleMap = 611100;
constexpr uint8_t kTrialKind = 7;
constexpr uint8_t kWatchKind = 6;
constexpr uint8_t kWarKind = 5;
constexpr uint16_t kSummitToken = 53071;
constexpr uint16_t kConferenceTokenA = 48038, kConferenceTokenB = 48039;
constexpr int32_t kEntryDirection = 7;

int32_t TargetMap() { return wb_MenuHandler ? wb_MenuHandler->TargetMap : 0; }

bool Carries(uint16_t Item) { return wb_Role1 && wb_Role1->CheckItemCount(Item, 0, 1); }

// The attack request's set-up values, in the request's order.
struct TAttack {
  uint8_t Mode, Param2, Param1, Kind, Param3, Param4;
  // The way in: 0 directly, 1 with the siege cart, 2 with the ballista.
  int Choice = 0;
};

// The scene change to (X, Y) of Map, the attack on battle map MapNo and the scene
// controller's wait for the battle.
void RequestBattle(int32_t Map, int32_t X, int32_t Y, const TAttack& A, int32_t MapNo) {
  scene_links::SendChangeScene(X, Y, kEntryDirection, Map);
  if (wb_MsgSender)
    SendAttack(*wb_MsgSender, OwnFigureId(), 0, A.Mode, A.Param2, A.Param1, A.Kind, A.Param3, A.Param4, MapNo,
               GlobalRandom().Random(65535), 0, A.Choice);
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    scene->FFightPending = 1;
    scene->FFightRequestTime = wb_NowTime;
  }
}

// The war's token pages take the conference pop-up's place even when it is up.
void OpenConference(int32_t Page, int32_t Sub) {
  if (!RaiseGameEvent(TConferenceAsked{Page, Sub, true}))
    NotBuilt("features/contests", "the conference pop-up's headquarters war pages");
}

}  // namespace

void TDZ::RandomEntryPoint(uint8_t Area, int32_t& X, int32_t& Y) {
  TRandom& r = GlobalRandom();
  if (Within(TargetMap(), 9601, 9606)) {
    X = Area == 0 ? 700 + r.Random(500) : Area == 1 ? 1200 + r.Random(550) : 150 + r.Random(550);
    Y = r.Random(80) + (X - 150) / 3 + 1185;
  } else if (Area == 0) {
    X = 700 + r.Random(500);
  } else if (Area == 1) {
    X = 3800 + r.Random(350);
    Y = 1250 + r.Random(80);
  } else {
    X = 90 + r.Random(350);
    Y = r.Random(80) + (X - 150) / 3 + 2700;
  }
  // From 20-pixel units to 48-pixel tiles.
  X = X / 20 * 48;
  Y = Y / 20 * 48;
}

namespace {

// A war entry: the memory guard, the war maps only, then the request.
void EnterWar(TDZ& Scene, uint8_t Area, const TAttack& A) {
  if (Scene.IsMemoryLow(1)) return;
  const int32_t map = TargetMap();
  if (!Within(map, 9601, 9613)) return;
  int32_t x = 0, y = 0;
  Scene.RandomEntryPoint(Area, x, y);
  RequestBattle(map, x, y, A, map);
}

}  // namespace

void TDZ::EnterWarAsAttacker() {
  if (IsMemoryLow(1) || !Within(TargetMap(), 9601, 9613)) return;
  const bool a = Carries(kConferenceTokenA), b = Carries(kConferenceTokenB);
  if (a && b) return OpenConference(3, 11);
  if (a) return OpenConference(2, 12);
  if (b) return OpenConference(2, 13);
  EnterWar(*this, 2, {1, 2, 1, kWarKind, 0, 5});
}

void EnterHeadquartersWarWithCart(int Choice) {
  if (TDZ* scene = wb_DZ) EnterWar(*scene, 2, {1, 2, 1, kWarKind, 0, 5, Choice});
}

void TDZ::EnterWarSecondSide() { EnterWar(*this, 1, {1, 1, 1, kWarKind, 0, 5}); }

void TDZ::EnterWarThirdSide() { EnterWar(*this, 0, {1, 1, 1, kWarKind, 0, 6}); }

namespace {

void TrialFight(TDZ& Scene, uint8_t Kind, uint8_t Param4) {
  if (Scene.IsMemoryLow(1)) return;
  TRandom& r = GlobalRandom();
  const int32_t x = 820 + r.Random(200);
  const int32_t y = 2600 + r.Random(200);
  RequestBattle(kTrialMap, x, y, {1, 1, 1, Kind, 0, Param4}, kTrialBattleMap);
}

}  // namespace

void TDZ::StartTrialFight() { TrialFight(*this, kTrialKind, 8); }

void TDZ::StartTrialFight2() { TrialFight(*this, kTrialKind, 6); }

void TDZ::WatchSummitBattle() { TrialFight(*this, kWatchKind, 8); }

bool TDZ::SummitOn() const { return FInfoValues[0] != 0; }

bool TDZ::CarriesSummitToken() const { return Carries(kSummitToken); }

void TDZ::RefreshMercenary(uint8_t Mode) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const int32_t own = f->FPlayers[0].Id;
  const int32_t n = std::min<int32_t>(f->FNpcCount, TDZ_Fight::kUnits);
  for (int32_t i = 0; i < n; ++i) {
    Human& u = f->FNpcs[i];
    if (u.Used == 0 || u.OwnerId != own) continue;
    u.FollowMode = Mode;
    f->InitUnitAi(i);
    std::copy(std::begin(f->FAiParamTable[i]), std::end(f->FAiParamTable[i]), std::begin(u.AiParams));
    return;
  }
}
