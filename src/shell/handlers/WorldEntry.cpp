// Entering the world: the own character's full state (30), which opens the game stage
// and puts the own figure on its map, the end of the world's loading (49) and a fresh
// block of the own character's data (159).
#include <string>
#include <string_view>

#include "features/mall/PlayAssistantForm.h"
#include "features/mall/topup/TopUpModule.h"
#include "shell/MainForm.h"
#include "engine/util/FileLog.h"
#include "net/Commute.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/NpcRequests.h"
#include "platform/SysUtils.h"
#include "net/PayloadReader.h"
#include "net/requests/MsgSender.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/WorldEntry.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/WorldState.h"

namespace {

// Where the own figure's look starts in the role part of code 30: after the bag
// count, n bag entries and the nine equipment entries.
constexpr size_t kLookAfterBag = 2 + 9 * 5;
constexpr size_t kLookSize = 50;

void OnEnterWorld(TStageContext& Stage, TPayloadReader& r) {
  // The login steps chose the game stage as the next one; an enter-world message at
  // any other time (a second one in the game stage, one before any login) must not
  // move the stage machine elsewhere.
  if (Stage.FStage != 3) {
    if (Stage.FNextStage != 3) {
      WriteErrorLog(Format("enter-world message in stage %d without the game stage next: dropped", Stage.FStage));
      return;
    }
    Stage.ChangeStage();
    if (Stage.FStage != 3) return;
  }
  const uint32_t clock = r.U32("the clock");
  const std::string_view role = r.Whole().substr(r.Offset());
  TPayloadReader count(role, Stage.FDispatchCode);
  const size_t n = count.U16("the bag count");
  // The look is cut out of the middle of the role part: it must lie inside it.
  const size_t lookAt = kLookAfterBag + 5 * n;
  if (role.size() < lookAt + kLookSize) r.Fail("the own look", "the role part ends before the look");
  const std::string_view look = role.substr(lookAt, kLookSize);
  std::string rest(role.substr(0, lookAt));
  rest.append(role.substr(lookAt + kLookSize));

  if (wb_SceneCtrl) wb_SceneCtrl->SetGameTime(clock);
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own) {
    TPayloadReader lookReader(look, Stage.FDispatchCode);
    own->LoadOwnLook(lookReader);
  }
  if (wb_Role1) {
    TPayloadReader roleReader(rest, Stage.FDispatchCode);
    wb_Role1->LoadEnterWorldData(roleReader);
    SessionValue(&TWorldState::wb_GMFlag) = wb_Role1->FGMFlagValue;
    SessionValue(&TWorldState::wb_GMView) = wb_Role1->FGMFlagValue;
    if (Form1) Form1->wb_GMMode = wb_Role1->FGMFlagValue != 0;
    // The new bag came with an empty item bar and nothing reserved: the bar shows its
    // stored page again, and each bound slot of it takes back the entry it stands for.
    // (An unbound slot reserves nothing; its use finds no entry and lets the slot go.)
    wb_Role1->LoadItemBarPage();
    for (size_t slot = 0; slot < wb_Role1->FItemBar.size(); ++slot)
      wb_Role1->BindShortcutItem(static_cast<uint8_t>(slot));
    // A permitted character's assistant reads its settings now, staying hidden.
    if (Form3) Form3->ToggleVisible(false);
    // The server group rides in the tail with the top-up permission word, which
    // makes the payment pictures when it opens anything.
    Stage.FServerNo = static_cast<int32_t>(wb_Role1->FStageValue);
    TopUpWorldEntered(Stage.FStage == 3, wb_Role1->FCardValue, Stage.FServerNo, Stage.FAccount, wb_LaunchAccount);
  }
  if (wb_SceneCtrl && own) wb_SceneCtrl->EnterScene(own->GetMapNo());
}

void OnRoleData(TStageContext&, TPayloadReader& r) {
  // The own figure's look, then the role block.
  TPayloadReader look = r.Sub(kLookSize, "the own look");
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->LoadOwnLook(look);
  if (wb_Role1) {
    wb_Role1->LoadRoleBlock(r);
    wb_Role1->SyncOwnFigure(false);
  }
}

}  // namespace

void OnWorldLoaded(TStageContext& Stage) {
  // The world of the server we were transferred to has loaded: the transfer is over,
  // a later disconnection is no longer a transfer, and input is taken again.
  if (wb_Commute && wb_Commute->FUseSecondSocket) {
    wb_Commute->FSecondServerReady = true;
    Stage.FInputBlocked = false;
  }
  // The wait for the placement ends: the map takes input again.
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    if (!scene->FAwaitingPlacement) return;
    scene->FAwaitingPlacement = 0;
  }
  if (wb_Cursor && wb_Cursor->Kind == kWaitCursor) wb_Cursor->SetKind(0);
  if (wb_MsgSender) SendNpcTalkClose(*wb_MsgSender, 1);
  if (Stage.FMapEntered) {
    // The groups of the new map are rebuilt by the group table when it lands.
    Stage.FMapEntered = 0;
  }
  // The server learns that the client stands ready: the walk target is forgotten (the
  // next walk is sent whatever it repeats) and the action acknowledged.
  if (wb_MsgSender) {
    wb_MsgSender->ResetWalkTarget();
    SendActionAck(*wb_MsgSender);
  }
  // A following group member tells the server where it stands.
  if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr; own && own->FGroup && !own->FGroupLead) {
    if (wb_MsgSender) SendSceneEvent(*wb_MsgSender, 3);
    Stage.SendWalk(own->GetX(), own->GetY(), own->FDir);
  }
  // No activity is taken up here: the one an automatic exit records stays in this
  // process, which the exit ends (docs/limits.md).
}

void RegisterWorldEntryHandlers(TDispatch& d) {
  d.Add(30, "OnEnterWorld", OnEnterWorld);
  d.Add(49, "OnWorldLoaded", [](TStageContext& Stage, TPayloadReader&) { OnWorldLoaded(Stage); });
  d.Add(159, "OnRoleData", OnRoleData);
}
