/*
 * Reads little-endian battle values and routes check bytes, serials and commands through the
 * shared request sender wb_MsgSender. Without a sender those helpers give 0 or no value, or send
 * nothing. The pick-up rule and the debug log work independently of it.
 */
#include "battle/BattleWire.h"

#include <cstdio>
#include <stdexcept>

#include "battle/DZ_Fight.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MsgSender.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "world/Role.h"

bool ReadWireFlag(std::string_view S) {
  if (S.empty()) throw std::out_of_range("a battle flag without its byte");
  return static_cast<uint8_t>(S[0]) == 1;
}

uint16_t ReadWireU16(std::string_view S) {
  if (S.size() < 2) return 0;
  // The casts to uint8_t stop bytes from 0x80 up being sign-extended where char is signed. Bytes
  // 34 12 give 0x1234.
  return static_cast<uint16_t>(static_cast<uint8_t>(S[0]) | static_cast<uint8_t>(S[1]) << 8);
}

int32_t ReadWireI32(std::string_view S) {
  if (S.size() < 4) return 0;
  uint32_t v = 0;
  // Starts at the highest byte, so each shift makes room for the next lower one: 2C 01 00 00 gives
  // 300.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(S[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

bool HasStatusBit(int32_t Status, int32_t Bits) {
  // Bit of each status number 0..27; 0 means none.
  static constexpr int32_t kBits[28] = {0,    16,   128,  512,   8,     1,  256, 4,  32, 2,
                                        1024, 2048, 4096, 8192,  32768, 0,  16384, 0, 0,  0,
                                        0,    1,    2,    4,     8,     16, 32,  64};
  if (Status < 0 || Status > 27) return false;
  // Statuses 21 to 26 share bits with lower numbers; 5 and 21 both test bit 1, so the same Bits
  // cannot tell them apart.
  return (Bits & kBits[Status]) != 0;
}

uint8_t GetCheckByte(int32_t Index) {
  if (Index < 1 || Index > 12 || !wb_MsgSender) return 0;
  // Accessor ((Index - 1) mod count) + 1 is Index itself for every index the battle
  // asks for: it only asks for (x mod count) + 1.
  return wb_MsgSender->CheckUnsigned(static_cast<uint32_t>(Index - 1)).value_or(0);
}

std::optional<uint8_t> BattleCheckByte(int64_t x, bool Unsigned) {
  if (!wb_MsgSender) return std::nullopt;
  // The unsigned form keeps only the low 32 bits of x, so -1 becomes 4,294,967,295 before the
  // check.
  return Unsigned ? wb_MsgSender->CheckUnsigned(static_cast<uint32_t>(x)) : wb_MsgSender->CheckSigned(x);
}

int32_t BattleCheckCount() { return wb_MsgSender ? wb_MsgSender->CheckModulus() : 0; }

bool MayPickUpHere() {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return false;
  return !(f->FBattleKind == 14 && f->FMapId == 1739700 && wb_Role1 && wb_Role1->CountBagItem(58994) > 0);
}

void WriteBattleDebugLog(const std::string& Text) {
  // Binary append mode keeps the "\r\n" below as written; text mode on Windows would expand its
  // line feed again.
  std::FILE* file = std::fopen("ab198.txt", "ab");
  if (!file) throw std::runtime_error("ab198.txt cannot be opened");
  const TDateTimeParts t = DecodeDateTime(Now());
  const std::string line = Text + " " + Format("%d:%02d:%02d", t.Hour, t.Minute, t.Second) + "\r\n";
  // The result is kept so that the file is closed before a failed write raises.
  const bool ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  std::fclose(file);
  if (!ok) throw std::runtime_error("ab198.txt cannot be written");
}

int32_t BattleCheckOffset(uint8_t Code) {
  const battle_codes::TBattleCommand* c = battle_codes::Find(Code);
  return c ? c->CheckOffset : 0;
}

std::optional<int32_t> NextBodySerial() {
  if (!wb_MsgSender || !wb_MsgSender->CanCheck()) return std::nullopt;
  return wb_MsgSender->NextSerial();
}

void SendBattleCommand(uint8_t Code, const std::string& Body) {
  if (wb_MsgSender) SendBattleCommand(*wb_MsgSender, Code, Body);
}
