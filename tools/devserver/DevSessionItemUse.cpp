// What the local game server adds to an item use beyond taking the piece: the effect
// charm of the demo (28425) puts its timed effect (2, kind 13) on for ten minutes, so
// that a second charm asks whether it should replace the running one.
#include <string>

#include "devserver/DevSession.h"
#include "devserver/core/Notices.h"
#include "fixtures/ServerNoticeWriter.h"

namespace {
constexpr uint16_t kEffectCharm = 28425;
constexpr uint32_t kCharmEffect = 2;
constexpr int64_t kCharmMs = 600'000;
}  // namespace

void TDevSession::SendItemEffect(uint16_t item) {
  if (item != kEffectCharm) return;
  Send(kNoticeCode, WriteEffectsAdded(1, {{kCharmEffect, 0, kCharmMs, 0, 0, 0}}));
  Log("   the charm puts effect " + std::to_string(kCharmEffect) + " on for " + std::to_string(kCharmMs / 1000) + " s");
}
