/*
 * Turns a battle command code into its wire body and queues it. RunEndOrFormationCommand checks
 * the code and passes it to Run, whose branches read the battle state, apply the rules that hold a
 * command back, take a check byte over a sum and give the finished body to SendBattleCommand. The
 * own unit's stance and the escape go through SendThroughGate instead. The body builders and check
 * sums touch no battle state, while the end requests depend on the keyed end code that SetEndCode
 * left in the fight.
 */
#include "battle/FightEndRequests.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "battle/BattleCommand.h"
#include "battle/BattleWire.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/FileLog.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"

namespace {

using fight_rules::In;
using fight_rules::Notice;
using fight_rules::OneOf;

// Mode 0 means the own unit and ignores Slot, so any slot value is fine there. Other modes index
// the NPC array, and a bad slot throws; RunEndOrFormationCommand catches that, so nothing is sent.
Human& Unit(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  if (Mode == 0) return F.FPlayers[0];
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) throw std::out_of_range("a battle unit slot outside 0..249");
  return F.FNpcs[Slot];
}

uint16_t BattleNo() {
  const TDZ* scene = wb_DZ;
  return scene ? scene->FRequest.BattleNo : 0;
}

// Gives the draw the plain function pointer type EndRequestByte takes, which lets a caller pass
// fixed draws instead.
int32_t Random4() { return Random(4); }

// ---- 214 ----
void SendSideChange(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  const Human& u = Unit(F, Mode, Slot);
  if (const std::optional<uint8_t> check = BattleCheckByte(SideChangeCheckSum(u.Id, u.Side)))
    SendBattleCommand(214, SideChangeBody(u.Id, u.Side, *check));
}

// ---- 217 ----
void SendDeploymentCells(TDZ_Fight& F) {
  if (F.FBattleKind == 14 && F.FMapId == 1739700) return;
  std::vector<TGridPair> cells;
  const int32_t last = F.FGridLast;
  // FGridLast is an index, not a size, so both loops include it. The terrain is read as [b][a] and
  // the pair is written in that same order, b first; swapping one without the other would report
  // mirrored cells.
  for (int32_t a = 0; a <= last; ++a)
    for (int32_t b = 0; b <= last; ++b) {
      const TerrainRd& t = F.FTerrain[b][a];
      if (t.Open != 0 && F.IsDeploymentCell(b, a) && t.EscapeCell == 1)
        cells.push_back({static_cast<uint8_t>(b), static_cast<uint8_t>(a)});
    }
  // The check covers the battle number alone, so the cell list does not affect it. With no cell
  // found the request still goes out, carrying just the number and check.
  const uint16_t no = BattleNo();
  if (const std::optional<uint8_t> check = BattleCheckByte(DeploymentCheckSum(no), true))
    SendBattleCommand(217, DeploymentCellsBody(no, *check, cells));
}

// ---- 222 ----
std::optional<std::string> QueuedCommand(const Human& U) {
  // One serial goes into both the check sum and the body; drawing a second one for the body would
  // make the two disagree.
  const std::optional<int32_t> serial = NextBodySerial();
  if (!serial) return std::nullopt;
  const std::optional<uint8_t> check = BattleCheckByte(QueuedCommandCheckSum(*serial, U.QueuedCommand));
  if (!check) return std::nullopt;
  return QueuedCommandBody(U.Id, U.QueuedCommand, *serial, *check);
}

// The own unit gets its speed restored before its stance goes through the gate. Run units skip
// both and are sent directly, after the exceptions below.
void SendStance(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  if (Mode == 0) {
    RestoreOwnSpeed(F);
    SendThroughGate(F, 222, QueuedCommand(F.FPlayers[0]));
    return;
  }
  const Human& u = Unit(F, Mode, Slot);
  // Only the last five digits of the id name the unit here: 1258120 gives 58120.
  const int32_t number = u.Id % 100'000;
  if (F.FBattleKind == 14 && u.QueuedCommand == 9 && number == 58120) return;
  // These run units never report a stance.
  if (In(number, 60882, 60891)) return;
  if (const std::optional<std::string> body = QueuedCommand(u)) SendBattleCommand(222, *body);
}

// ---- 229, 230 ----
void SendEnd(TDZ_Fight& F, uint8_t Code) {
  const int64_t k = int64_t{TDZ_Fight::OwnCharacterId()} + F.FRandIndex;
  // Adding 30 after the first remainder keeps m in 0..29 for a negative sum: -7 becomes 23.
  // EndRequestByte computes the same m, and the comparisons below hold only while both formulas
  // agree.
  const int64_t m = ((k + battle_codes::kKeyEndRequest) % 30 + 30) % 30;
  uint8_t b = EndRequestByte(Code, k, F.FEndCodeKeyed, Random4);
  if (F.FDecided != 1) {
    // The battle wait is cleared for 229 when the end code ends in 1 or 6, and for 230 when it
    // ends in 6, given a non-negative key. Drawn bytes differ from m by at least 3, so they never
    // match here.
    const bool clears = Code == 229 ? b == m : (b ^ m) == 1;
    if (clears)
      if (TFep_EventPack* events = wb_EventPack) events->ClearBattleWait();
  } else if (Code == 230 && (b ^ m) == 2) {
    // Under rule set 1, a 230 for a code such as 101 or 111 sends plain m rather than m ^ 2. The
    // check sum leaves the end byte out, so this change needs no other adjustment.
    b = static_cast<uint8_t>(m);
  }
  const std::optional<int32_t> serial = NextBodySerial();
  if (!serial) return;
  if (const std::optional<uint8_t> check = BattleCheckByte(EndRequestCheckSum(*serial, Code)))
    SendBattleCommand(Code, EndRequestBody(b, *serial, *check));
}

// ---- 232 ----
void SendFormationRequest(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  std::vector<int32_t> ids;
  // Only mode 1 collects ids: the other players on the same side with the same formation skill who
  // stand on a marked cell. Slot indexes FPlayers here, not the NPCs. Other modes ignore Slot and
  // send an empty list.
  if (Mode == 1) {
    if (Slot < 0 || Slot >= TDZ_Fight::kUnits) throw std::out_of_range("a player slot outside 0..249");
    const Human& p = F.FPlayers[Slot];
    const int32_t count = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
    for (int32_t i = 0; i < count; ++i) {
      const Human& u = F.FPlayers[i];
      if (i == Slot || u.Side != p.Side || u.FormationSkill != p.FormationSkill) continue;
      const CellRd* cell = F.Cell(u.Y, u.X);
      if (cell && cell->FormationMark != 0) ids.push_back(u.Id);
    }
  }
  if (const std::optional<uint8_t> check = BattleCheckByte(int64_t{Mode} + BattleCheckOffset(232), true))
    SendBattleCommand(232, FormationRequestBody(Mode, *check, ids));
}

// ---- 249 ----
void SendEscape(TDZ_Fight& F) {
  RestoreOwnSpeed(F);
  const uint16_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  // Cleared ahead of the refusals below, so a refused escape also ends the escaping state.
  F.FEscaping = 0;
  if (map == 1750 || map == 1751) return;
  if (F.FBattleKind == 15 && F.FPlayers[0].Y != 93) {
    Notice("此处非逃离点");
    return;
  }
  SendThroughGate(F, 249, std::string());
}

// Param serves as the unit slot for 214, 222 and 232; the other codes ignore it. For 245 the mode
// byte itself is the body.
void Run(TDZ_Fight& F, uint8_t Code, uint8_t Mode, int32_t Param) {
  const Human& o = F.FPlayers[0];
  switch (Code) {
    case 210: SendBattleCommand(210, BattleNumberBody(BattleNo(), F.FGridLast)); break;
    case 214: SendSideChange(F, Mode, Param); break;
    case 217: SendDeploymentCells(F); break;
    case 219:
      if (F.FBattleKind != 19 && F.FBattleKind != 28) SendBattleCommand(219, ByteToWire(F.FFightObjectByte));
      break;
    case 222: SendStance(F, Mode, Param); break;
    case 229:
    case 230: SendEnd(F, Code); break;
    case 232: SendFormationRequest(F, Mode, Param); break;
    case 236:
      if (const std::optional<uint8_t> check = BattleCheckByte(FormationArtCheckSum(o.FormationArt)))
        SendBattleCommand(236, FormationArtBody(o.FormationArt, *check));
      break;
    case 237: SendBattleCommand(237, ByteToWire(F.FMaxLagTicks)); break;
    case 238:
      if (const std::optional<uint8_t> check = BattleCheckByte(ReadyCheckSum(o.Id))) SendBattleCommand(238, ByteToWire(*check));
      break;
    case 245: SendBattleCommand(245, ByteToWire(Mode)); break;
    case 249: SendEscape(F); break;
    default: break;
  }
}

}  // namespace

std::string BattleNumberBody(int32_t BattleNo, uint8_t GridLast) {
  // Sends the number of grid lines, one more than the last index: 29 goes out as 30.
  return IntToWire(BattleNo) + ByteToWire(GridLast + 1);
}

std::string SideChangeBody(int32_t Id, uint8_t Side, uint8_t Check) { return IntToWire(Id) + ByteToWire(Side) + ByteToWire(Check); }

std::string DeploymentCellsBody(uint16_t BattleNo, uint8_t Check, const std::vector<TGridPair>& Cells) {
  std::string b = WordToWire(BattleNo) + ByteToWire(Check);
  for (const TGridPair& c : Cells) b += ByteToWire(c.First) + ByteToWire(c.Second);
  return b;
}

std::string QueuedCommandBody(int32_t Id, uint8_t Command, int32_t Serial, uint8_t Check) {
  return IntToWire(Id) + ByteToWire(Command) + IntToWire(Serial) + ByteToWire(Check);
}

std::string EndRequestBody(uint8_t EndByte, int32_t Serial, uint8_t Check) {
  return ByteToWire(EndByte) + IntToWire(Serial) + ByteToWire(Check);
}

std::string FormationRequestBody(uint8_t Mode, uint8_t Check, const std::vector<int32_t>& Ids) {
  std::string b = ByteToWire(Mode) + ByteToWire(Check);
  for (int32_t id : Ids) b += IntToWire(id);
  return b;
}

std::string FormationArtBody(int32_t Art, uint8_t Check) { return IntToWire(Art) + ByteToWire(Check); }

std::string StanceBody(int32_t Value, uint8_t Check) { return IntToWire(Value) + ByteToWire(Check) + ByteToWire(1); }

// Widening Id first keeps the subtraction from overflowing 32 bits, as in the sums below.
int64_t SideChangeCheckSum(int32_t Id, int32_t Side) { return int64_t{Id} - Side + BattleCheckOffset(214); }

int64_t DeploymentCheckSum(uint16_t BattleNo) { return 2 * int64_t{BattleNo} + BattleCheckOffset(217); }

int64_t QueuedCommandCheckSum(int32_t Serial, int32_t Command) { return int64_t{Serial} - Command + BattleCheckOffset(222); }

// Code selects the offset, so 229 and 230 each use their own with the same serial.
int64_t EndRequestCheckSum(int32_t Serial, uint8_t Code) { return int64_t{Serial} + BattleCheckOffset(Code); }

int64_t FormationArtCheckSum(int32_t Art) { return BattleCheckOffset(236) - int64_t{Art}; }

int64_t ReadyCheckSum(int32_t Id) { return int64_t{Id} + BattleCheckOffset(238); }

// For a non-negative K the XOR undoes SetEndCode's key and phase is the end code again. With K
// 1234 and code 22, the stored value is 34 ^ 22 = 52, and 34 ^ 52 = 22. Its last digit 2 makes 229
// answer m ^ 1 and 230 answer m.
uint8_t EndRequestByte(uint8_t Code, int64_t K, uint16_t EndCodeKeyed, int32_t (*Random4)()) {
  const auto m = static_cast<uint8_t>(((K + battle_codes::kKeyEndRequest) % 30 + 30) % 30);
  const int64_t phase = ((K % 200 + 200) % 200) ^ EndCodeKeyed;
  // XORs m with 4..7 for base 4 or 3..6 for base 3, which keeps drawn bytes apart from the fixed
  // answers m, m ^ 1 and m ^ 2. With m 10, base 4 and a draw of 2, the byte is 6 ^ 10 = 12.
  const auto drawn = [&](int32_t Base) { return static_cast<uint8_t>((Base + Random4()) ^ m); };
  const bool first = Code == 229;
  switch (phase % 10) {
    case 1: return first ? m : static_cast<uint8_t>(m ^ 2);
    case 2: return first ? static_cast<uint8_t>(m ^ 1) : m;
    case 3: return first ? drawn(4) : m;
    case 6: return first ? m : static_cast<uint8_t>(m ^ 1);
    default: return first ? drawn(4) : drawn(3);
  }
}

// Shares code 236 and its check formula with the formation art request; the trailing 1 in the body
// sets the two apart.
void SendStanceMessage(int32_t Value) {
  if (const std::optional<uint8_t> check = BattleCheckByte(int64_t{BattleCheckOffset(236)} - Value))
    SendBattleCommand(236, StanceBody(Value, *check));
}

// True means the code belongs here, not that something was sent: a command held back by a rule or
// dropped by the catch also returns true. A new code must be added both to this list and to Run's
// switch; listed alone, it would be swallowed silently by the default branch.
bool RunEndOrFormationCommand(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Param) {
  if (!OneOf(Code, {210, 214, 217, 219, 222, 229, 230, 232, 236, 237, 238, 245, 249})) return false;
  try {
    Run(Fight, Code, Mode, Param);
  } catch (const std::out_of_range& e) {
    WriteErrorLog(Format("battle command %d (mode %d, param %d) not sent: %s", Code, Mode, Param, e.what()));
  }
  return true;
}
