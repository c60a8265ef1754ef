// A walker's challenge on the local game server, with the scenario's duel on: 150 s
// after the entry the first walker challenges the player (50/0 with his id). The
// player's answer is the confirmation 31 with 1 (taken) or 2 (refused) and the
// challenger's id; it is checked against the challenge and logged. No fight follows.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "platform/CodePage.h"

namespace {

constexpr size_t kAnswerSize = 6;  // code, answer, u32 id

}  // namespace

void TDevBattle::TickDuel(uint64_t elapsedMs) {
  if (!FScenario.Effects.Duel || FDuelSent || elapsedMs < kDuelDueMs || FScenario.Walkers.empty() ||
      TakeoverWaits(elapsedMs) || EarlierTakeoverWaits(kDuelDueMs))
    return;
  FDuelSent = true;
  FDuelAt = elapsedMs;
  const TScenarioWalker& w = FScenario.Walkers.front();
  FDuelChallenger = w.Id;
  Send(50, std::string(1, '\0') + IntToBytes(w.Id));
  Log("   \"" + GbkToUtf8(w.Name) + "\" challenges the player to a duel");
}

bool TDevBattle::OnDuelAnswer(const std::string& m) {
  // Only while a challenge waits: other 31 requests share the code.
  if (FDuelChallenger == 0 || m.size() != kAnswerSize) return false;
  const auto answer = static_cast<uint8_t>(m[1]);
  if (answer != 1 && answer != 2) return false;
  const uint32_t id = devbytes::U32At(m, 2);
  if (id != FDuelChallenger) {
    Log("   a duel answer names " + std::to_string(id) + ", not the challenger " + std::to_string(FDuelChallenger));
    return true;
  }
  FDuelChallenger = 0;
  Log(answer == 1 ? "   the player takes the duel challenge" : "   the player refuses the duel challenge");
  return true;
}
