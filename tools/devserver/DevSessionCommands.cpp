// The command panel's requests: an emote aimed at a character (11) is played back to
// the client as the own character's emote (19), as the server shows it to everyone
// on screen; a new party (26) is founded with the client as its leader (42), and an
// evaluation (66) is answered with an assessment (117) by the target's id.
#include <cstdint>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "platform/CodePage.h"

namespace {
uint32_t Le32At(const std::string& m, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(m[at + i])) << (8 * i);
  return v;
}
}  // namespace

void TDevSession::OnTargetAction(const std::string& m) {
  // Code, target id, emote, then the ids of the characters on the sender's screen.
  if (m.size() < 6) {
    Log("   target action of " + std::to_string(m.size()) + " bytes: too short, not answered");
    return;
  }
  const uint32_t target = Le32At(m, 1);
  const auto emote = static_cast<uint8_t>(m[5]);
  Log("   emote " + std::to_string(emote) + " at " + std::to_string(target) + " before " +
      std::to_string((m.size() - 6) / 4) + " characters");
  Send(19, IntToBytes(FOwnId) + IntToBytes(target) + std::string(1, static_cast<char>(emote)));
}

void TDevSession::OnCreateParty(const std::string& m) {
  // The party's number: the demo has one party of its own beside the walkers'.
  constexpr uint16_t kOwnParty = 900;
  const std::string name = m.substr(1, 20);
  Log("   party \"" + GbkToUtf8(name) + "\" founded");
  Send(42, IntToBytes(FOwnId) + std::string{static_cast<char>(kOwnParty & 0xFF), static_cast<char>(kOwnParty >> 8)} + name);
}

void TDevSession::OnEvaluate(const std::string& m) {
  if (m.size() < 5) {
    Log("   evaluation of " + std::to_string(m.size()) + " bytes: too short, not answered");
    return;
  }
  // NPCs come above a hundred million; the assessment 1..9 follows from the id.
  const uint32_t target = Le32At(m, 1);
  const auto assessment = static_cast<uint8_t>(1 + target % 9);
  Log("   evaluation of " + std::to_string(target) + ": " + std::to_string(assessment));
  Send(117, std::string(1, static_cast<char>(assessment)));
}
