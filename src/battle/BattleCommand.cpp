#include "battle/BattleCommand.h"

#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "battle/FightEndRequests.h"
#include "battle/FightRequests.h"
#include "battle/FightHitLists.h"
#include "engine/util/NotBuilt.h"
#include "battle/MoveTiming.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"
#include "platform/SysUtils.h"

namespace {

// The body of each command, with its checks and side effects, comes with the
// commands' own rules; until then the command is not built and nothing is sent.
std::optional<std::string> BuildBody(TDZ_Fight&, uint8_t Code, uint8_t Mode, int32_t Param) {
  // The sect-skill charge (also the game masters' Insert key): its mode byte alone.
  if (Code == 245) return std::string(1, static_cast<char>(Mode));
  const battle_codes::TBattleCommand* c = battle_codes::Find(Code);
  NotBuilt("battle", Format("%s: the body (mode %d, param %d)", c ? c->Name : "battle command", Mode, Param));
  return std::nullopt;
}

}  // namespace

bool IsBodilessBattleCode(uint8_t Code) {
  switch (Code) {
    case 213: case 221: case 224: case 225: case 239: case 240: case 244: case 247: case 248:
      return true;
    default:
      return false;
  }
}

bool IsGatedBattleCommand(uint8_t Code, uint8_t Mode) {
  return ((Code == 211 || Code == 215 || Code == 222) && Mode == 0) || Code == 249;
}

void RestoreOwnSpeed(TDZ_Fight& Fight) {
  Human& own = Fight.FPlayers[0];
  if (IsRoleBattleFlagSet() && own.Speed == 1) own.Speed = own.SavedSpeed;
}

void SendThroughGate(TDZ_Fight& Fight, uint8_t Code, const std::optional<std::string>& Body) {
  Human& own = Fight.FPlayers[0];
  const bool open = !IsRoleBattleFlagSet() || own.Released != 0;
  own.Released = 0;
  if (open && Body && wb_MsgSender) SendBattleCommand(*wb_MsgSender, Code, *Body);
}

void SendBattleAction(uint8_t Code, uint8_t Mode, int32_t Param) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || Code < 210 || Code > 249 || IsBodilessBattleCode(Code)) return;
  if (RunPlacementOrActionCommand(*f, Code, Mode, Param)) return;
  if (RunHitListCommand(*f, Code, Mode, Param)) return;
  if (RunEndOrFormationCommand(*f, Code, Mode, Param)) return;
  if (Code == 218) {
    // The battle engine builds the report of the units this client runs; like every
    // command with a check byte it waits for the session's keys.
    const int32_t count = BattleCheckCount();
    if (f->FBattleKind != 28 && count > 0) f->SendNpcReport(Code, count);
    return;
  }
  const bool gated = IsGatedBattleCommand(Code, Mode);
  if (gated) RestoreOwnSpeed(*f);
  const std::optional<std::string> body = BuildBody(*f, Code, Mode, Param);
  if (gated)
    SendThroughGate(*f, Code, body);
  else if (body && wb_MsgSender)
    SendBattleCommand(*wb_MsgSender, Code, *body);
}
