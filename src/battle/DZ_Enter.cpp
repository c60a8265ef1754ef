// The battle scene's side of a battle's life: the entry that the battle-start message
// runs (closing what may not stay open, making or reusing the battle object and
// resetting its per-battle state), the exit that the return to the map runs, and the
// memory guard in front of the fights the client starts itself.
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "battle/CooperateLight.h"
#include "battle/KFManager.h"
#include "engine/util/GameNotice.h"
#include "items/ItemsState.h"
#include "net/requests/MallRequests.h"
#include "platform/Machine.h"
#include "scene/MovingProps.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "ui/Button.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameEvents.h"
#include "world/Role.h"
#include "battle/BattleState.h"

namespace {

constexpr uint8_t kSparBattle = 12;
constexpr uint8_t kSectContestBattle = 10;
constexpr uint64_t kLowMemoryBytes = 4'000'000;
// The members of FMarks the map markers and the zone rules read (set to -1 at entry),
// and the five six-value effect records (cleared at exit).
constexpr size_t kMarkerFirst = 84, kMarkerLast = 90;
constexpr size_t kEffectSlotsFirst = 91, kEffectSlotsLast = 120;
Twb_Man* OwnFigure() {
  Twb_ManManager* mans = wb_ManManager;
  if (!mans || !wb_Role1) return nullptr;
  return mans->GetByIndex(mans->IndexOfId(static_cast<int32_t>(wb_Role1->FId)));
}

// The sea battle trades the ship's window for the control panel, and back at exit.
void ShowShipWindow(bool Shown) {
  if (TOwnShipAsked ship; !RaiseGameEvent(ship) || !ship.Control) return;
  RaiseGameEvent(TShipWindowShown{Shown});
}

}  // namespace

uint8_t TDZ::UnitCap(uint8_t Kind, int32_t Map) {
  if (Kind == 3 && Map == 21208) return 55;
  if (Kind == 3 && ((Map >= 5601 && Map <= 5603) || (Map >= 16015 && Map <= 16017))) return 250;
  if (Kind == 5 || (Kind >= 11 && Kind <= 15) || Kind == 28 || Kind == 29) return 250;
  return 50;
}

void TDZ::ResetMissionCounters() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  f->FEscortedCount = 0;
  f->FVillagersKilled = 0;
  f->FKillCount = 0;
  f->FFactionScores = {};
}

void TDZ::ClearEffectSlots() {
  for (size_t i = kEffectSlotsFirst; i <= kEffectSlotsLast; ++i) FMarks[i] = 0;
}

void TDZ::CloseBattleWindows() {
  const Twb_Man* own = OwnFigure();
  if (!RaiseGameEvent(TBattleEntering{own ? own->GetMapNo() : 0}))
    NotBuilt("hud", "the message log, art window and feature windows set for a battle (TBattleEntering)");
}

bool TDZ::IdsShown() {
  TIdViewerAsked ask;
  return RaiseGameEvent(ask) && ask.Viewer && ask.Display;
}

void TDZ::EnterBattle() {
  // A spar whose answer was awaited: the wait is over.
  if (uint8_t& awaited = SessionValue(&TItemsState::FDuelPending); FRequest.Kind == kSparBattle && awaited) {
    awaited = 0;
    // The spar's wait box goes as if its cancel button were pressed.
    TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
    if (box && box->CancelButton) box->CancelButton->MouseDown(ssLeft, 0, 0);
  }
  // A martial-art display pose of the own figure ends with the battle's entry.
  if (Twb_Man* own = OwnFigure(); own && own->FKongFuShown) own->FKongFuShown = 0;
  FOverlayCount = 0;
  CloseBattleWindows();
  FZoneWarn.C = FZoneWarn.D = 0;
  ShowShipWindow(false);
  if (const Twb_Man* own = OwnFigure(); own && own->FHorse && wb_MsgSender) SendHorseCommand(*wb_MsgSender, 2);

  FCreateFailed = 0;
  if (!wb_DZ_Fight) {
    FFight = TDZ_Fight::Create(FRequest.Kind, FNoMusic != 0);
    if (!FFight) {
      FCreateFailed = 1;
      return;
    }
    wb_DZ_Fight = FFight.get();
  }
  TDZ_Fight& f = *wb_DZ_Fight;
  FTalkShown = 0;
  FSetupRequested = 0;
  FUnitsArrived = 0;
  FGateFocus[0] = FGateFocus[1] = 0;
  FGateFocusCount = FGateFocusFlag = 0;
  FFirstFramePending = 1;
  // A second entry replaces the marker pictures of the first.
  LoadThirteenPictures();
  ResetMissionCounters();

  f.FCommandListRequest = 1;
  f.FViewPlaced = 0;
  f.FOwnCommandSent = 0;
  f.FGMTargetState = 0;
  f.FItem48007 = 0;
  f.FGuardSummoned = 0;
  f.FMessageStateA = f.FMessageStateB = 0;
  f.FContestState = 0;
  f.FHotkeyPickA = f.FHotkeyPickB = 0;
  f.FMaxSide = 0;
  ForgetSidePastTheLastTold();
  FContestA = FContestB = 0;
  f.FItemCount = 0;
  FContestBlock = {};

  f.FMapId = FRequest.MapNo;
  f.FUnitCap = UnitCap(FRequest.Kind, FRequest.MapNo);
  if (FRequest.Kind == kSectContestBattle && wb_Role1) wb_Role1->ClearForeignWugonSlots();
  for (size_t i = kMarkerFirst; i <= kMarkerLast; ++i) FMarks[i] = -1;
  if (const Twb_Role* role = wb_Role1) {
    f.FEntryLearnPoints = role->FLearnPoints;
    f.FEntryCombatExp = role->GetCombatExperience();
  }
  f.FMouseX = 400;
  f.FMouseY = 300;
  // The view starts again at the map's origin, its timers with it.
  f.FViewX = f.FViewY = 0;
  f.ResetView();
  f.FSetupByte = 0;
  f.FActionTime = 0;
  f.FAutoHold = 0;
  f.FZoneByte = 0;
  for (Human& p : f.FPlayers) {
    p.OwnerId = 0;
    p.OwnerSlot = p.GuardSlot = p.CartSlot = -1;
  }
  for (Human& n : f.FNpcs) {
    n.OwnerId = 0;
    n.OwnerSlot = n.GuardSlot = n.CartSlot = -1;
    n.Action = 0;
  }
  f.MergeUnitLists();
}

void TDZ::LeaveBattle() {
  if (!RaiseGameEvent(TBattleLeaving{})) NotBuilt("hud", "the system buttons shown again at a battle's end");
  ShowShipWindow(true);
  if (wb_MenuHandler) wb_MenuHandler->LastMoveTime = wb_NowTime;
  if (Twb_Role* role = wb_Role1) {
    role->FSectSkillHold = 0;
    role->FHeldSpeed = 0;
  }
  FZoneWarn = {};
  FFogShown = 0;
  FreeMovingFog();
  if (wb_DZ_Fight) {
    // The battle's move effects go, and the effect show with the fighters' statuses.
    if (TSC_KFManager* kf = wb_KFManager) {
      kf->ClearMoveEffects();
      kf->Statuses.clear();
    }
    if (TBattleState* battle = SessionState<TBattleState>()) battle->wb_PureShow.reset();
    if (wb_DZ_Fight == FFight.get()) wb_DZ_Fight = nullptr;
    TDZ_Fight::Destroy(std::move(FFight), FNoMusic != 0);
    wb_DZ_Fight = nullptr;
  }
  FreeThirteenPictures();
  ClearEffectSlots();
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

bool TDZ::IsMemoryLow(uint8_t Notify) {
  if (wb_DZ_Fight) return false;
  if (AvailableMemoryBytes() >= kLowMemoryBytes) return false;
  if (Notify == 1) AddNotice(" 所剩记忆体不足", 0);
  return true;
}
