// The item bar's pills of timed effects: the local game server starts the effect.
#include <string>

#include "devserver/DevSession.h"

void TDevSession::OnEffectPill(const std::string& m) {
  // Code, sub-code, effect code, 1, item, value, tag.
  if (m.size() != 9 || !FInWorld) return;
  const int item = static_cast<uint8_t>(m[4]) | static_cast<uint8_t>(m[5]) << 8;
  Log("   pill " + std::to_string(item) + " starts effect " + std::to_string(static_cast<uint8_t>(m[2])));
  SendUseEffect();
}
