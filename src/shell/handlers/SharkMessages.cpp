// The sub-codes of 172 beside the horses of the map: the stable window's horses (8),
// a horse's jump (11), the own pet shark's record and training (14-22), the shark
// race and its menus (23-40) and a few loose values (50-52).
#include <cstring>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/mall/Tol_SharkMenu.h"
#include "features/martial/DrillWugon.h"
#include "features/minigames/TTol_SharkRace.h"
#include "features/pets/HorseForms.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/MountValues.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "world/SharkRecord.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "shell/ShellState.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

// Keeps the own shark as one raw byte record in the session, which the handlers overwrite in part
// or as a whole and which the shark's window is then told to show again. ResetMountValues puts
// this record and the loose mount values back to their defaults. The race messages take two ways:
// the lobby gets its sub-codes while no race runs, and the race gets its own only while it does.
// Sub-code 28 is the change from one to the other, as it starts the race, closes the lobby and
// hands its own body to the race.
void ResetMountValues() {
  SessionValue(&TShellState::wb_MountValues) = TMountValues{};
  SessionValue(&TWorldState::wb_FShark) = TSharkRecord{};
}

namespace {

using handlers::ManOnMap;
using handlers::kNameBytes;
using handlers::kTradeSwitch;

constexpr uint32_t kSharkRace = 59;
// Byte offsets in the shark's record. The training takes two bytes, 27 and 28, so the third value
// follows at 29. Values A and B and the time are 8 bytes each and lie end to end: 38-45, 46-53 and
// 54-61.
constexpr size_t kTrainingAt = 27, kShownAt = 25, kThirdAt = 29, kValueAAt = 38, kValueBAt = 46, kTimeAt = 54;

// Gives a reference to the session's record, so a write through it changes the record itself.
std::array<uint8_t, TSharkRecord::kSize>& Shark() { return SessionValue(&TWorldState::wb_FShark).Bytes; }

// The scene must exist and its small game must be the shark race; any other small game counts as
// no race.
bool SharkRaceRuns() { return wb_SceneCtrl && wb_SceneCtrl->FSmallGame == kSharkRace; }

void OnStableHorses(TStageContext&, TPayloadReader& r) { OpenStableWindow(r.Rest()); }

void OnHorseJump(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the character");
  const uint16_t x = r.U16("the x"), y = r.U16("the y");
  const uint16_t tx = r.U16("the target x"), ty = r.U16("the target y");
  const uint32_t value = r.U32("the value");
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  // The own horse's value is stored before the position test below, so it is kept even if the
  // character need not move.
  if (static_cast<uint32_t>(id) == Stage.FRoleId) SessionValue(&TShellState::wb_MountValues).JumpValue = value;
  // A character already at the target stays there; without this test it would be set back to the
  // start and jump again.
  if (man->GetX() == tx && man->GetY() == ty) return;
  // The jump begins at the server's start point, wherever the character stood here, and the
  // direction is kept.
  man->PlaceAt(x, y, man->FDir);
  man->JumpTo(tx, ty);
}

void OnSharkRecord(TStageContext&, TPayloadReader& r) {
  const std::string record = r.Bytes(TSharkRecord::kSize, "the shark record");
  // Replaces the whole record, so values set by earlier partial messages are gone. The window is
  // not told to refresh here.
  std::memcpy(Shark().data(), record.data(), record.size());
}

// The low byte comes first, and the shift binds tighter than the OR: bytes 0x2C and 0x01 give
// 0x12C, that is 300.
uint16_t Training() { return static_cast<uint16_t>(Shark()[kTrainingAt] | Shark()[kTrainingAt + 1] << 8); }

// 15, 19: the training value with two bytes; a rise is told.
void OnSharkTraining(TStageContext&, TPayloadReader& r) {
  const uint16_t training = r.U16("the training");
  const uint8_t b3 = r.U8("a value"), b4 = r.U8("a value");
  // The old value must be taken before the two bytes are overwritten, or the rise would come out
  // as 0. From 250 to 300 the notice names 50; an equal or lower value is stored without a notice.
  const uint16_t old = Training();
  Shark()[kTrainingAt] = static_cast<uint8_t>(training);
  Shark()[kTrainingAt + 1] = static_cast<uint8_t>(training >> 8);
  if (training > old) AddNotice("训练度上升" + std::to_string(training - old));
  // The two sub-codes differ only in where the first extra byte goes: 15 writes byte 32, 19 writes
  // byte 33. The second extra byte goes to 29 for both.
  Shark()[r.CurrentSubCode() == 15 ? 32 : 33] = b3;
  Shark()[kThirdAt] = b4;
  if (SessionSlot(&TMallState::wb_SharkMenu)) SessionSlot(&TMallState::wb_SharkMenu)->ShowTraining();
}

void OnSharkShownValue(TStageContext&, TPayloadReader& r) {
  // Byte 25 is also written by sub-code 18, and both have the window show the satiety again.
  Shark()[kShownAt] = r.U8("the value");
  if (SessionSlot(&TMallState::wb_SharkMenu)) SessionSlot(&TMallState::wb_SharkMenu)->ShowSatiety();
}

// The shark is gone: its window with it.
void OnSharkCleared(TStageContext&, TPayloadReader&) {
  // The whole record goes to zero, the name and its length byte included.
  Shark().fill(0);
  if (SessionSlot(&TMallState::wb_SharkMenu)) SessionSlot(&TMallState::wb_SharkMenu)->Close();
}

void OnSharkTime(TStageContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the value");
  const std::string time = r.Bytes(8, "the time");
  Shark()[kShownAt] = value;
  // The 8 bytes are stored as they come, without being decoded here.
  std::memcpy(Shark().data() + kTimeAt, time.data(), time.size());
  if (SessionSlot(&TMallState::wb_SharkMenu)) SessionSlot(&TMallState::wb_SharkMenu)->ShowSatiety();
}

void OnSharkName(TStageContext&, TPayloadReader& r) {
  const std::string name = r.Rest().substr(0, kNameBytes);
  // The name is a length byte and then up to kNameBytes characters. The whole field is zeroed
  // first, so a shorter name leaves no characters of a longer one behind it.
  std::fill(Shark().begin(), Shark().begin() + 1 + kNameBytes, uint8_t{0});
  Shark()[0] = static_cast<uint8_t>(name.size());
  std::memcpy(Shark().data() + 1, name.data(), name.size());
}

void OnSharkValues(TStageContext&, TPayloadReader& r) {
  // The order of this list is the order of the bytes in the message. Byte 29 is the same one the
  // training messages write.
  for (size_t at : {21, 22, 23, 24, 29}) Shark()[at] = r.U8("a shark value");
  if (SessionSlot(&TMallState::wb_SharkMenu)) SessionSlot(&TMallState::wb_SharkMenu)->ShowStats();
}

// The lobby's sub-codes, unless the race runs; the lobby is made when there is none.
void OnSharkRaceMenu(TStageContext&, TPayloadReader& r) {
  if (SharkRaceRuns()) return;
  if (!SessionSlot(&THudState::wb_SharkRaceMenu) && wb_GameSession) wb_GameSession->Open(&THudState::wb_SharkRaceMenu);
  // Tested again because the lobby can still be absent, for instance when there was no game
  // session to open it with.
  if (SessionSlot(&THudState::wb_SharkRaceMenu)) SessionSlot(&THudState::wb_SharkRaceMenu)->OnServerMessage(r.CurrentSubCode(), r.Rest());
}

void PassToRace(TPayloadReader& r) {
  // The cast gives null if the running small game is not of the race's class, so that case is
  // logged and dropped like a missing race.
  auto* race = SharkRaceRuns() ? dynamic_cast<TTol_SharkRace*>(wb_SceneCtrl->SmallGame()) : nullptr;
  if (!race) {
    WriteErrorLog("172/" + std::to_string(r.CurrentSubCode()) + ": no shark race runs; dropped");
    return;
  }
  race->OnMessage(r.CurrentSubCode(), r.Rest());
}

void OnSharkRaceStart(TStageContext&, TPayloadReader& r) {
  // A race that already runs is not started again; it just gets this message. The start has to
  // come before PassToRace, which drops the message while no race runs. Without a scene nothing
  // starts, so the message ends in the log.
  if (!SharkRaceRuns() && wb_SceneCtrl) {
    wb_SceneCtrl->StartSmallGame(kSharkRace);
  }
  // The lobby, when there is one, closes with its table without telling the server.
  if (SessionSlot(&THudState::wb_SharkRaceMenu)) SessionSlot(&THudState::wb_SharkRaceMenu)->CloseForRace();
  PassToRace(r);
}

void OnSharkRaceMessage(TStageContext&, TPayloadReader& r) { PassToRace(r); }

// 38: the answer to a shark item's use; 39, 40: the floating values A and B. All only
// while the shark's window is shown.
void OnSharkMenuMessage(TStageContext&, TPayloadReader& r) {
  if (!SessionSlot(&TMallState::wb_SharkMenu) || !SessionSlot(&TMallState::wb_SharkMenu)->Visible) return;
  const uint8_t sub = r.CurrentSubCode();
  if (sub == 38) return SessionSlot(&TMallState::wb_SharkMenu)->OnItemResult(r.U8("the result"));
  const std::string value = r.Bytes(8, "the value");
  // Sub-code 39 fills bytes 38-45 and 40 fills bytes 46-53, copied as raw bytes.
  std::memcpy(Shark().data() + (sub == 39 ? kValueAAt : kValueBAt), value.data(), value.size());
}

// The own entertainment coins.
void OnRoleValue50(TStageContext&, TPayloadReader& r) {
  TMountValues& values = SessionValue(&TShellState::wb_MountValues);
  values.RoleValue50 = r.U32("the value");
  // The coins are kept in the session values even when there is no role to take them.
  if (wb_Role1) wb_Role1->FPlayCoins = values.RoleValue50;
}

// Entertainment coins someone put on the secure trade's table.
void OnTradeMoney(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  const uint32_t coins = r.U32("the coins");
  SetTradeCoins(id, coins);
}

void OnMallRecommended(TStageContext&, TPayloadReader& r) {
  // The message carries no count: the size of the array decides how many 2-byte items are read.
  for (uint16_t& v : SessionValue(&TShellState::wb_MountValues).FMallRecommended) v = r.U16("a recommended item");
}

// 0, 41-49 and 54 and above carry nothing the client uses.
void OnMountIgnored(TStageContext&, TPayloadReader&) {}

}  // namespace

// The lobby's ranges 23-27, 29-30 and 34-35 leave gaps at 28, 31-33 and 36-37, which belong to the
// race. A sub-code moved between the two groups also changes whether it is taken while a race
// runs.
void RegisterSharkHandlers(TDispatch& d) {
  d.AddSub(172, 8, "OnMountMessage", OnStableHorses);
  d.AddSub(172, 11, "OnMountMessage", OnHorseJump);
  d.AddSub(172, 14, "OnMountMessage", OnSharkRecord);
  d.AddSub(172, 15, "OnMountMessage", OnSharkTraining);
  d.AddSub(172, 19, "OnMountMessage", OnSharkTraining);
  d.AddSub(172, 16, "OnMountMessage", OnSharkShownValue);
  d.AddSub(172, 17, "OnMountMessage", OnSharkCleared);
  d.AddSub(172, 21, "OnMountMessage", OnSharkCleared);
  d.AddSub(172, 18, "OnMountMessage", OnSharkTime);
  d.AddSub(172, 20, "OnMountMessage", OnSharkName);
  d.AddSub(172, 22, "OnMountMessage", OnSharkValues);
  d.AddSubs(172, 23, 27, "OnMountMessage", OnSharkRaceMenu);
  d.AddSubs(172, 29, 30, "OnMountMessage", OnSharkRaceMenu);
  d.AddSubs(172, 34, 35, "OnMountMessage", OnSharkRaceMenu);
  d.AddSub(172, 28, "OnMountMessage", OnSharkRaceStart);
  d.AddSubs(172, 31, 33, "OnMountMessage", OnSharkRaceMessage);
  d.AddSubs(172, 36, 37, "OnMountMessage", OnSharkRaceMessage);
  d.AddSubs(172, 38, 40, "OnMountMessage", OnSharkMenuMessage);
  d.AddSub(172, 50, "OnMountMessage", OnRoleValue50);
  d.AddSub(172, 51, "OnMountMessage", OnTradeMoney);
  d.AddSub(172, 52, "OnMountMessage", OnMallRecommended);
  d.AddRest(172, "OnMountMessage", OnMountIgnored);
}
