// The demo battle is hosted by the client: right after the battle's start the server
// switches the client's NPC hosting on (235 with 1), so that the client gives the
// demo NPCs their turns. What the hosted units then send, their steps (212), strikes
// (215) and rests (222), is checked and logged with the own unit's commands
// (DevSessionBattleCommands.cpp): a step's keyed cell is taken off with the shared
// offsets (K is the own character's id: the demo battle gives no random index) and
// its check byte checked over the plain cell; a strike is echoed, so that the client
// plays it.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/requests/BattleCommandCodes.h"

namespace {

constexpr int32_t kNpcIds = 100'000'000;

// "NPC slot s (number n)" of a unit id.
std::string NpcName(int32_t Id) {
  return "NPC slot " + std::to_string((Id % kNpcIds) / 100'000) + " (number " + std::to_string(Id % 100'000) + ")";
}

}  // namespace

void TDevSession::SendBattleHost() {
  Send(235, std::string(1, '\x01'));
  Log("   the client hosts the battle's NPCs");
}

std::string TDevSession::CheckHostedStep(const std::string& m) const {
  // Code, id, keyed row and column, check byte, tick, and a leap byte at most.
  const int32_t id = devbytes::I32At(m, 1);
  const int64_t key = FOwnId;
  const int32_t row = static_cast<uint8_t>(m[5]) ^ devbytes::Mod(key + battle_codes::kKeyStepY, 50);
  const int32_t column = static_cast<uint8_t>(m[6]) ^ devbytes::Mod(key + battle_codes::kKeyStepX, 50);
  const battle_codes::TBattleCommand* c = battle_codes::Find(212);
  TEnterWorldSpec spec;
  SetSheetRole(spec);
  const Twb_KeySchedule::TBirth birth{0, 0, 0, 0, spec.BirthMonth, spec.BirthDay, 0, 0};
  const uint8_t expected =
      FKeys.SelectCheckByte(static_cast<uint32_t>(int64_t{row} + column + id + (c ? c->CheckOffset : 0)), birth);
  const auto got = static_cast<uint8_t>(m[7]);
  return ": " + (id > kNpcIds ? NpcName(id) : "unit " + std::to_string(id)) + " steps to " + std::to_string(row) +
         ", " + std::to_string(column) +
         (got == expected ? ", check byte agrees"
                          : ", check byte " + std::to_string(got) + ", expected " + std::to_string(expected));
}

bool TDevSession::AnswerHostedAction(const std::string& m) {
  const int32_t id = devbytes::I32At(m, 1);
  if (id <= kNpcIds) return false;
  // Id, action, mode, effect, shape, target cell, aim cell and facing, as they came.
  Send(215, m.substr(1, 16));
  Log("   " + NpcName(id) + " strikes with action " + std::to_string(static_cast<uint8_t>(m[5])) + " and effect " +
      std::to_string(devbytes::I32At(m, 7)) + " at " + std::to_string(static_cast<uint8_t>(m[14])) + ", " +
      std::to_string(static_cast<uint8_t>(m[15])) + ": echoed");
  return true;
}
