// Small rules of the scene controller that other parts of the client call: actions a
// map forbids, the time of day, the clock's hooks, the reload of an element scene,
// the text fireworks and the game master's headquarters timing.
#include "engine/tables/ConstTexts.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "scene/SceneStayState.h"

namespace {

// The actions map Map forbids, one bit per action.
uint8_t BlockedActions(uint16_t Map) {
  if (Map >= 15935 && Map <= 15949) return 1u << 5;
  if (Map == 17369) return 0xFF;
  if (Map >= 17370 && Map <= 17379) return 1u << 0 | 1u << 1 | 1u << 2 | 1u << 6;
  return 0;
}

}  // namespace

bool Twb_SceneCtrl::IsActionBlockedHere(int32_t Action) {
  if (Action < 0 || Action > 7 || (BlockedActions(FMapNo) & (1u << Action)) == 0) return false;
  AddNotice(std::string(SceneActionRefusal) + SceneActionNames[Action], 0);
  return true;
}

int32_t Twb_SceneCtrl::GetDayMinute() const {
  return SessionValue(&TSceneStayState::wb_GameTime) % 96 * 15 + static_cast<int32_t>(static_cast<uint32_t>(wb_NowTime - FClockBase) / 5000);
}

void Twb_SceneCtrl::OnPeriodHook() {
  if (wb_NPCManager) wb_NPCManager->OnPeriodChange(FHour);
}

void Twb_SceneCtrl::OnStepHook() {
  if (FMapNo == 3313 || FMapNo == 3324 || FMapNo == 3501 || FMapNo == 9113)
    if (wb_NPCManager) wb_NPCManager->OnStepChange();
}

void Twb_SceneCtrl::ReloadElementScene(int32_t Map) {
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!scene) return;
  scene->LoadScene(IntToStr(Map));
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // On a ship's deck (the cabin scenes) the figure stands at its deck place; its map
  // position is where the ship lies at sea and stays as it is.
  const bool onDeck = own && own->FOnShip != 0;
  int32_t x = !own ? 0 : onDeck ? own->FSeaX : own->GetX(), y = !own ? 0 : onDeck ? own->FSeaY : own->GetY();
  if (own) {
    const int32_t wasX = x, wasY = y;
    scene->FindFreeSpot(x, y);
    if (x != wasX || y != wasY) {
      if (onDeck) {
        own->FSeaX = x;
        own->FSeaY = y;
      } else {
        own->SetX(x);
        own->SetY(y);
      }
    }
  }
  if (Twb_MapCtrl* view = wb_MapCtrl) {
    view->SetMapSize(scene->FPixelWidth, scene->FPixelHeight);
    view->CentreView(x, y);
  }
}

void Twb_SceneCtrl::ShowTextFirework(int32_t X, int32_t Y, const std::string& Text) {
  SessionValue(&TSceneStayState::wb_TextFireShow).Start(1, X, Y, static_cast<uint8_t>(1 + Random(6)), Text, 8);
}

void Twb_SceneCtrl::OnHqTimerInput(bool Accepted, const std::string& Text) {
  if (!Accepted || wb_FightState || !wb_MenuHandler) return;
  const size_t dash = Text.find('-');
  int32_t scene = 0, seconds = 0;
  if (dash == std::string::npos || !TryStrToInt(Text.substr(0, dash), scene) ||
      !TryStrToInt(Text.substr(dash + 1), seconds))
    return;
  wb_MenuHandler->GMSceneNo = scene;
  wb_MenuHandler->GMSeconds = seconds;
}
