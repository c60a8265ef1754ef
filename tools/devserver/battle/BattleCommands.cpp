// The own unit's battle commands on the local game server: the moves (211), the run
// units' steps (212, BattleHost.cpp), the actions (215), the positions (227), the facings (231) and the
// pick-ups (228) are checked (their length and, where they carry one, their check byte
// against the session's keys and the birth record the role was given) and logged. An
// action is answered as BattleActions.cpp says; a pick-up with the pick-up of
// the own cell (232). The own unit's cell, as its moves and positions tell it, is where
// the foes the server fights for go.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/requests/BattleCommandCodes.h"

namespace {

uint8_t At(const std::string& m, size_t at) { return static_cast<uint8_t>(m[at]); }

int64_t Offset(uint8_t Code) {
  const battle_codes::TBattleCommand* c = battle_codes::Find(Code);
  return c ? c->CheckOffset : 0;
}

}  // namespace

bool TDevBattle::OnBattleCommand(const std::string& m) {
  const auto code = static_cast<uint8_t>(m[0]);
  size_t least = 0, most = 0, check = 0;  // body sizes with the code byte; the check byte's place
  int64_t sum = 0;
  switch (code) {
    case 211: least = 8; most = 9; check = 3; break;
    case 212: least = 12; most = 13; check = 7; break;
    case 215: least = most = 29; check = 28; break;
    case 227: least = most = 9; check = 8; break;
    case 228: least = most = 3; break;
    case 231: least = most = 6; break;
    case 222: least = most = 11; check = 10; break;
    default: return false;
  }
  const std::string name = "battle command " + std::to_string(code);
  if (m.size() < least || m.size() > most) {
    Log("   " + name + " of " + std::to_string(m.size() - 1) + " body bytes: not a whole command");
    return true;
  }
  switch (code) {
    case 211: sum = int64_t{At(m, 1)} + At(m, 2); break;
    case 212: sum = int64_t{static_cast<int32_t>(devbytes::U32At(m, 1))}; break;  // the plain cell is the server's own
    case 215: sum = int64_t{At(m, 5)} + At(m, 6) + static_cast<int32_t>(devbytes::U32At(m, 7)) + At(m, 14) + At(m, 15); break;
    case 227: sum = int64_t{static_cast<int32_t>(devbytes::U32At(m, 1))} + At(m, 5) + At(m, 6) - 2 * int64_t{At(m, 7)}; break;
    case 222: sum = int64_t{static_cast<int32_t>(devbytes::U32At(m, 6))} - At(m, 5); break;  // the serial less the command
    default: break;
  }
  std::string verdict;
  if (code == 212) {
    verdict = CheckHostedStep(m);
  } else if (check != 0) {
    TEnterWorldSpec spec;
    Session().SetSheetRole(spec);
    const Twb_KeySchedule::TBirth birth{0, 0, 0, 0, spec.BirthMonth, spec.BirthDay, 0, 0};
    const uint8_t expected = Session().Keys().SelectCheckByte(static_cast<uint32_t>(sum + Offset(code)), birth);
    verdict = At(m, check) == expected ? ": check byte agrees"
                                       : ": check byte " + std::to_string(At(m, check)) + ", expected " +
                                             std::to_string(expected);
  }
  Log("   " + name + verdict);
  if (code == 211) {
    HostOwnCell(At(m, 1), At(m, 2));
  } else if (code == 215) {
    if (!AnswerHostedAction(m)) AnswerOwnAction(m);
  } else if (code == 227) {
    if (devbytes::I32At(m, 1) == static_cast<int32_t>(OwnId())) HostOwnCell(At(m, 5), At(m, 6));
    if (FTrialFight && FBattleStartedAt != 0) PlaceTrialFoe(m);
    if (FWatchFight && FBattleStartedAt != 0) PlaceWatchedFighters(m);
  } else if (code == 228) {
    Send(232, IntToBytes(OwnId()) + m.substr(1, 2));
    Log("   the item of the own cell is picked up");
  }
  return true;
}
