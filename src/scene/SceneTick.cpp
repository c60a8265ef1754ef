// The scene controller's frame: Tick and the timed-action and rest rules it runs.
#include <algorithm>
#include <array>
#include <limits>

#include "engine/util/FrameClock.h"
#include "scene/ArtSceneLink.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "scene/MapCtrl.h"
#include "scene/ParticleSystem.h"
#include "scene/Ozm_CartManager.h"
#include "scene/Fep_KDraw.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneFeatureLink.h"
#include "scene/SceneLinks.h"
#include "scene/SceneProjectiles.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Fep_Work.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/HunterManager.h"
#include "world/NPCManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"
#include "net/requests/MovementRequests.h"
#include "scene/SceneStayState.h"
#include "world/WorldState.h"

namespace {

constexpr uint32_t kPendingTimeout = 20'000;
constexpr uint32_t kBusyClear = 3'000;
constexpr uint32_t kRestDuration = 15'000;

// A 16-bit gauge: the gain is an unsigned 32-bit product and quotient.
uint32_t Gain16(uint32_t elapsed, uint16_t max, uint32_t duration) {
  return duration == 0 ? 0 : elapsed * max / duration;
}
int64_t Gain32(uint32_t elapsed, int32_t max, uint32_t duration) {
  return duration == 0 ? 0 : static_cast<int64_t>(elapsed) * max / static_cast<int64_t>(duration);
}

// Rule A: current + gain, at most the maximum.
void FillCapped16(uint16_t& cur, uint16_t max, uint32_t gain) {
  const uint64_t sum = uint64_t{cur} + gain;
  cur = static_cast<uint16_t>(sum > max ? max : sum);
}
void FillCapped32(int32_t& cur, int32_t max, int64_t gain) {
  const int64_t sum = int64_t{cur} + gain;
  cur = static_cast<int32_t>(sum > max ? max : sum);
}
// Rule B: below the maximum the gain is added (it may pass the maximum for a frame);
// otherwise a value off the maximum is set to it. A 16-bit gauge stops at 65,535
// rather than wrapping round to a small value.
void FillLoose16(uint16_t& cur, uint16_t max, uint32_t gain) {
  if (cur < max)
    cur = static_cast<uint16_t>(std::min<uint64_t>(uint64_t{cur} + gain, std::numeric_limits<uint16_t>::max()));
  else if (cur != max)
    cur = max;
}
void FillLoose32(int32_t& cur, int32_t max, int64_t gain) {
  if (cur < max)
    cur = static_cast<int32_t>(std::min<int64_t>(int64_t{cur} + gain, std::numeric_limits<int32_t>::max()));
  else if (cur != max)
    cur = max;
}

// In a group without leading it.
bool FollowsLeader(const Twb_Man& man) { return man.FGroup && man.FGroupLead == 0; }

// The work tools that fit each work ground (1 wood, 2 fishing, 3 mining, 4 sowing).
bool ToolFitsGround(int32_t ground, uint16_t item) {
  static constexpr std::array<uint16_t, 6> wood{45010, 45023, 45035, 45039, 45403, 45423};
  static constexpr std::array<uint16_t, 7> fish{45001, 45002, 45018, 45033, 45037, 45405, 45425};
  static constexpr std::array<uint16_t, 6> mine{45007, 45021, 45034, 45038, 45401, 45421};
  static constexpr std::array<uint16_t, 9> sow{45014, 45026, 45214, 45269, 45321, 45036, 45040, 45408, 45428};
  auto in = [item](const auto& list) { return std::find(list.begin(), list.end(), item) != list.end(); };
  switch (ground) {
    case 1: return in(wood);
    case 2: return in(fish);
    case 3: return in(mine);
    case 4: return in(sow) || IsPlantableItem(item);
    default: return false;
  }
}

}  // namespace

uint32_t Twb_SceneCtrl::TimedActionDuration(int32_t CursorKind, const TDurationInputs& In) {
  const bool a = In.FirstServerMode;
  if (In.WugonOpen && (CursorKind == 47 || CursorKind == 65 || CursorKind == 67)) return In.WugonTime;
  switch (CursorKind) {
    case 22: return 8'000;  // only mode-2 actions run the scene's action timer
    case 47: return a ? 180'000 : 360'000;
    case 48: return 2'500;
    case 49: return 1'500;
    case 53: return In.CursorDuration;
    case 55:
    case 60: return 15'000;
    case 63:
    case 78: return 8'000;
    case 65: return a ? 600'000 : (In.DialogWaiting ? 120'000 : 1'200'000);
    case 66: return 18'000;
    case 67: return a ? 450'000 : 900'000;
    case 102: return 10'000;
    default: return 5'000;
  }
}

void Twb_SceneCtrl::RecoverWhileResting(uint32_t Start, uint16_t Duration) {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  const uint32_t elapsed = wb_NowTime - Start;
  FillLoose16(role->FEssence, role->FEssenceMax, Gain16(elapsed, role->FEssenceMax, Duration));
  FillLoose32(role->FVitality, role->FVitalityMax, Gain32(elapsed, role->FVitalityMax, Duration));
  FillLoose16(role->FSpirit, role->FSpiritMax, Gain16(elapsed, role->FSpiritMax, Duration));
  FillLoose32(role->FInnerForce, role->FInnerForceMax, Gain32(elapsed, role->FInnerForceMax, Duration));
}

void Twb_SceneCtrl::StepOwnWork(uint16_t MapNo) {
  TFep_Work* work = wb_Work;
  Twb_Role* role = wb_Role1;
  if (!work || !role) return;
  if (role->FWorkBusy == 5) work->WorkTick(role->FWorkTool, role->FWorkToolValue, role->FWorkToolWear);
  if (MapNo / 100 != 95) return;
  work->FarmTick();
  if (role->FAutoWorkMode == 1) work->FarmWork(role->FWorkTool, role->FWorkToolValue, role->FWorkToolWear);
}

void Twb_SceneCtrl::Tick() {
  // The particle fireworks' frame comes first in every frame of the scene.
  if (wb_ParticleSystem) wb_ParticleSystem->Update();
  if (FSceneWaiting && TimePassed(FChangeRequestTime, kPendingTimeout)) {
    // Asked again every 20 s for as long as the change stays unanswered.
    FChangeRequestTime = wb_NowTime;
    RechangeScene();
  }
  if (FAwaitingPlacement && TimePassed(FEnterTime, kPendingTimeout)) {
    FAwaitingPlacement = 0;
    scene_links::ConfirmEntry();
  }
  if (FAwaitingPlacement || FSceneWaiting) return;

  // Once a battle object existed in this run a fight request is no longer timed out.
  static bool battleMade = false;
  battleMade = battleMade || wb_FightState != nullptr;
  if (FFightPending && !battleMade && TimePassed(FFightRequestTime, kPendingTimeout)) FFightPending = 0;
  if (wb_EventPack && wb_NowTime - wb_EventPack->FBusyTime >= kBusyClear) wb_EventPack->FBusy = 0;
  if (!SessionValue(&TWorldState::wb_GMFlag)) CheckFortMap();
  UpdateClock();
  UpdateDaylight();
  if (wb_CartManager) wb_CartManager->Tick();

  if (RestActive && RestFilling) {
    if (Twb_Role* role = wb_Role1) {
      const uint32_t elapsed = wb_NowTime - FRestStart;
      FillCapped16(role->FEssence, role->FEssenceMax, Gain16(elapsed, role->FEssenceMax, kRestDuration));
      FillCapped32(role->FVitality, role->FVitalityMax, Gain32(elapsed, role->FVitalityMax, kRestDuration));
      FillCapped16(role->FSpirit, role->FSpiritMax, Gain16(elapsed, role->FSpiritMax, kRestDuration));
      FillCapped32(role->FInnerForce, role->FInnerForceMax, Gain32(elapsed, role->FInnerForceMax, kRestDuration));
    }
    if (TimePassed(FRestStart, kRestDuration)) {
      RestFilling = 0;
      const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
      if ((!own || !FollowsLeader(*own)) && wb_MsgSender) SendScenePing2(*wb_MsgSender);
    }
  }

  if (FTimedAction && wb_Cursor) {
    TDurationInputs in;
    const TPracticeSettingsAsked settings = scene_links::PracticeSettings();
    in.FirstServerMode = settings.FirstServerMode;
    in.WugonOpen = settings.WugonOpen;
    in.WugonTime = settings.WugonTime;
    // A shown confirmation box waits for its answer.
    in.DialogWaiting = wb_OKCancelForm && wb_OKCancelForm->Visible;
    in.CursorDuration = static_cast<uint32_t>(std::max(wb_Cursor->Counter, 0));
    const uint32_t duration = TimedActionDuration(wb_Cursor->Kind, in);
    if (TimePassed(FTimedActionStart, duration))
      wb_Cursor->ActionDone();
    else
      wb_Cursor->ActionTick();
    if (FTimedAction && wb_NowTime - FTimedActionStart < duration && wb_Cursor->Kind == 60)
      RecoverWhileResting(FTimedActionStart, static_cast<uint16_t>(std::min<uint32_t>(duration, 0xFFFF)));
  }

  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->Tick();

  if (wb_Cursor && wb_Cursor->ActionMode == 1) {
    TGardenPracticePress press;
    if (!RaiseGameEvent(press)) NotBuilt("features/martial", "the garden practice window");
  }

  // A composite start waiting for its talk takes the replies queued behind it.
  if (FEffectRunning) CollectCompositeReplies();
  if (!FEffectRunning && FEffectCount > 0) RunEffect();

  if (FTalkTurn == 1 || FTalkTurn == 2) {
    TObject* speaker = FTalkTurn == 1 ? FTalkSpeaker1 : FTalkSpeaker2;
    // The next line comes once the speaker has finished the last one; a speaker freed
    // meanwhile (forgotten, so none) does not hold the dialogue.
    const auto* man = dynamic_cast<const Twb_Man*>(speaker);
    const auto* npc = dynamic_cast<const Twb_NPC*>(speaker);
    if (man ? !man->FSpeaking : npc ? !npc->FBubbleShown : true) NextTalkLine();
  }

  RaiseGameEvent(TShipsFrameStep{});
  if (ISceneProjectiles* p = SessionSlot(&TSceneStayState::wb_SceneProjectiles)) p->Tick();

  switch (FSceneKind) {
    case 0:
    case 1:
    case 6:
    case 8: StepMap(); break;
    case 2: scene_links::BattleFrame(); break;
    case 3:
      if (wb_MenuHandler) TickSmallGame(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
      break;
    case 5: scene_links::ShipBuildingFrame(); break;
    case 7:
      // The layout editor runs its pending click at the cell under the mouse; the view
      // draws its frame.
      if (TFep_KDraw* zone = wb_KDraw) {
        zone->EditorTick();
        zone->DrawEditorFrame(zone->FViewX, zone->FViewY);
      }
      break;
    case 9:
      // The editor runs its pending click at the cell under the mouse, then draws
      // itself at its own origin.
      if (TQOR_KDraw* house = wb_HouseDraw) {
        house->Layouts().EditorTick();
        house->DrawEditor(house->FViewX, house->FViewY);
      }
      break;
    case 11: ArtChoiceTick(); break;
    default: break;
  }
}

void Twb_SceneCtrl::StepMap() {
  // The door hover of a village or town lasts one frame.
  if (FInHomeArea) scene_links::PlotFrameStarted();
  // Every character's step of the frame, then the own character's next leg once it
  // stands.
  if (wb_ManManager) {
    wb_ManManager->Tick();
    wb_ManManager->StartNextLeg();
  }
  if (wb_NPCManager) wb_NPCManager->TickAll();
  if (SessionSlot(&TWorldState::wb_HunterManager)) SessionSlot(&TWorldState::wb_HunterManager)->TickAll();
  if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->Tick();
  if (SessionSlot(&TWorldState::wb_ItemNpcManager)) SessionSlot(&TWorldState::wb_ItemNpcManager)->Tick();
  // The carts, the advanced skills, the ships and the projectiles have stepped with
  // the scene's own frame above; the furnace steps with its window.
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // On a ship's deck the view follows the figure's deck point.
  if (wb_MapCtrl && own)
    wb_MapCtrl->FollowPoint(own->FOnShip != 0 ? own->FSeaX : own->GetX(), own->FOnShip != 0 ? own->FSeaY : own->GetY());
  if (own && FollowsLeader(*own)) return;

  // An event area under the mouse turns the plain arrow into the object cursor (an
  // armed action keeps its own); the objects under the own figure run their events,
  // up to the first that runs, while no effect runs and no scheduled cart carries the
  // character.
  if (TFep_EventPack* pack = wb_EventPack; pack && own) {
    const int32_t px = (wb_MenuHandler ? wb_MenuHandler->MouseX : 0) + (wb_MapCtrl ? wb_MapCtrl->FViewX : 0);
    const int32_t py = (wb_MenuHandler ? wb_MenuHandler->MouseY : 0) + (wb_MapCtrl ? wb_MapCtrl->FViewY : 0);
    std::vector<int32_t> slots;
    const bool area = pack->ScanAreas(own->GetX(), own->GetY(), px, py, slots) == 1;
    if (wb_Cursor && area && wb_Cursor->Kind == 0)
      wb_Cursor->SetKind(4);
    else if (wb_Cursor && !area && wb_Cursor->Kind == 4)
      wb_Cursor->SetKind(0);
    pack->NoteObjectsUnder(slots);
    if (FEffectRunning == 0 && !(wb_Role1 && wb_Role1->FRidingCart != 0)) pack->TriggerObjectsUnder(slots);
  }

  StepOwnWork(FMapNo);

  if (!wb_Cursor || !wb_Draw) return;
  const int32_t ground = wb_Draw->FHoverWorkKind;
  if (ground == -1) {
    if (wb_Cursor->Kind == 21) wb_Cursor->SetKind(20);
  } else if (ground >= 1 && ground <= 4) {
    if (wb_Cursor->Kind == 20 && wb_Role1 && ToolFitsGround(ground, wb_Role1->FToolItem)) wb_Cursor->SetKind(21);
  }
}
