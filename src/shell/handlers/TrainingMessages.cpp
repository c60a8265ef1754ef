// Message 185: the teleport effect another client (or the server for the own
// character) starts on a character, (sub-code 29, BattleItemMessages.cpp) the
// characters' state flags; the training between master and apprentice belongs to the
// martial-arts module (features/martial/MasterMessages.cpp). The carts (0-11) and the event zones (41-44) register in their own
// families; the sub-codes past 48 are ignored.
#include <string>

#include "net/PayloadReader.h"
#include "shell/handlers/BattleItemMessages.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

constexpr uint8_t kTeleportEffect = 33;

// Style bytes 0-3 name the kinds 3, 0, 1 and 2. Any other style has no closing step,
// so the own character would stay lifted with its input locked: it is left alone.
int KindOfStyle(uint8_t Style) {
  static constexpr int kKinds[4] = {3, 0, 1, 2};
  return Style < 4 ? kKinds[Style] : -1;
}

void OnTeleportEffect(TStageContext& Stage, TPayloadReader& r) {
  if (r.Left() != 5) return;  // only the five-byte form starts an effect
  const int32_t id = r.I32("the character");
  const int kind = KindOfStyle(r.U8("the style"));
  Twb_ManManager* mans = wb_ManManager;
  Twb_Man* man = mans ? mans->GetByIndex(mans->IndexOfId(id)) : nullptr;
  if (!man || kind < 0 || man->FTeleport.Active) return;
  man->StartTeleportEffect(1, static_cast<uint8_t>(kind));
  // The own character waits for its effect to end before it takes input again.
  if (id == Stage.OwnId() && man->FTeleport.Active && wb_MenuHandler) wb_MenuHandler->SetModal(1, nullptr);
}

}  // namespace

void RegisterTrainingHandlers(TDispatch& d) {
  d.Name(185, "DispatchTrainingMessage");
  d.AddSub(185, kTeleportEffect, "OnTeleportMemory", OnTeleportEffect);
  d.AddSub(185, 29, "OnCharacterStateFlags", OnCharacterStateFlags);
  // The sub-codes past 48 carry nothing the client reads.
  d.AddSubs(185, 49, 255, "DispatchTrainingMessage", [](TStageContext&, TPayloadReader&) {});
}
