/*
 * Answers four kinds of client request from the request's bytes, the own id and the current map,
 * keeping nothing between calls. Registration ties each request code to a handler, which logs what
 * it read and sends one message back. An emote or evaluation that is too short is logged and left
 * unanswered.
 */
#include "devserver/core/Commands.h"

#include <cstdint>
#include <string>

#include "devserver/DevBytes.h"
#include "platform/CodePage.h"

namespace {

// The caller checks the length first: bytes at to at + 3 must exist. Without the inner cast, a
// byte of 0x80 or more could sign-extend and fill the higher bytes with ones.
uint32_t Le32At(const std::string& m, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(m[at + i])) << (8 * i);
  return v;
}

// Six bytes, each word low byte first: map 1000 (0x03E8) begins with E8 03.
std::string Mark(uint16_t map, uint16_t x, uint16_t y) {
  std::string r;
  for (uint16_t v : {map, x, y}) {
    r.push_back(static_cast<char>(v & 0xFF));
    r.push_back(static_cast<char>(v >> 8));
  }
  return r;
}

constexpr uint8_t kMapMarksCode = 149;

}  // namespace

void RegisterDevCommands(TDevModules& m) {
  m.State<TDevCommands>();
  m.Fallback(0x11, &TDevCommands::OnTargetAction);
  m.Fallback(0x26, &TDevCommands::OnCreateParty);
  m.Fallback(0x66, &TDevCommands::OnEvaluate);
  m.Fallback(0x7A, &TDevCommands::OnMapMarksRequest);
}

void TDevCommands::OnTargetAction(const std::string& m) {
  // Code, target id, emote, then the ids of the characters on the sender's screen.
  if (m.size() < 6) {
    Log("   target action of " + std::to_string(m.size()) + " bytes: too short, not answered");
    return;
  }
  const uint32_t target = Le32At(m, 1);
  const auto emote = static_cast<uint8_t>(m[5]);
  // Four bytes to an id: a request of 14 bytes counts (14 - 6) / 4 = 2 characters, for the log
  // only.
  Log("   emote " + std::to_string(emote) + " at " + std::to_string(target) + " before " +
      std::to_string((m.size() - 6) / 4) + " characters");
  Send(19, IntToBytes(OwnId()) + IntToBytes(target) + std::string(1, static_cast<char>(emote)));
}

void TDevCommands::OnCreateParty(const std::string& m) {
  // The party's number: the demo has one party of its own beside the walkers'.
  constexpr uint16_t kOwnParty = 900;
  // At most 20 bytes, sent back as they came and converted only for the log; a request of the code
  // alone gives an empty name.
  const std::string name = m.substr(1, 20);
  Log("   party \"" + GbkToUtf8(name) + "\" founded");
  Send(42, IntToBytes(OwnId()) + std::string{static_cast<char>(kOwnParty & 0xFF), static_cast<char>(kOwnParty >> 8)} + name);
}

void TDevCommands::OnEvaluate(const std::string& m) {
  if (m.size() < 5) {
    Log("   evaluation of " + std::to_string(m.size()) + " bytes: too short, not answered");
    return;
  }
  // NPCs come above a hundred million; the assessment 1..9 follows from the id.
  const uint32_t target = Le32At(m, 1);
  // Id 100000001 leaves 2 when divided by 9 and gets assessment 3.
  const auto assessment = static_cast<uint8_t>(1 + target % 9);
  Log("   evaluation of " + std::to_string(target) + ": " + std::to_string(assessment));
  Send(117, std::string(1, static_cast<char>(assessment)));
}

void TDevCommands::OnMapMarksRequest(const std::string&) {
  Log("   world map opened: three listed positions");
  std::string marks = Mark(1000, 1200, 900) + Mark(13005, 100, 100) + Mark(2450, 300, 200);
  // Integer division takes in maps 1300 to 1399.
  if (MapNow() / 100 == 13) marks += Mark(1301, 1000, 1000) + Mark(1308, 500, 500) + Mark(2805, 100, 100);
  Send(kMapMarksCode, marks);
}
