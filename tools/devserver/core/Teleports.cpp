#include "devserver/core/Teleports.h"

#include <string>

namespace {

constexpr uint8_t kTeleportCode = 185;
constexpr uint8_t kTeleportEffect = 33;
// Style 3 plays the time-space device, which ends asking for the chosen destination.
constexpr uint8_t kItemStyle = 3;

// 185/33: the character's id (four bytes, low first) and the style byte.
std::string EffectPayload(uint32_t id, uint8_t style) {
  std::string p(1, static_cast<char>(kTeleportEffect));
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<char>(id >> (8 * i)));
  p.push_back(static_cast<char>(style));
  return p;
}

}  // namespace

void RegisterDevTeleports(TDevModules& m) {
  m.State<TDevTeleports>();
  // The carriage line's 99 01 .. 05 are its own.
  m.Fallback(0x99, &TDevTeleports::OnTeleportRequest);
  m.TickBefore("teleports", &TDevTeleports::SendWalkerTeleports);
}

void TDevTeleports::Reset(bool Played) { FTeleported.assign(FScenario.Walkers.size(), Played); }

void TDevTeleports::OnTeleportRequest(const std::string& m) {
  if (!InWorld() || m.size() < 2) return;
  const auto ch = static_cast<uint8_t>(m[1]);
  if (ch >= 0x01 && ch <= 0x05) return;
  const int value = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
  if (ch == 34 && (value == 1 || value == 3)) {
    Log("   the player's teleport starts");
    Send(kTeleportCode, EffectPayload(OwnId(), kItemStyle));
  } else if (ch == 30 || ch == 33) {
    // The demo world has no places to go to: the player lands back at the map's start.
    Log("   the player teleports to place " + std::to_string(value));
    const bool onScene = MapNow() == FScenario.Scene;
    SendMapChange(MapNow(), onScene ? FScenario.SceneX : FScenario.MapX, onScene ? FScenario.SceneY : FScenario.MapY, 4);
  }
}

void TDevTeleports::SendWalkerTeleports(uint64_t elapsedMs) {
  for (size_t i = 0; i < FScenario.Walkers.size() && i < FTeleported.size(); ++i) {
    const TScenarioWalker& w = FScenario.Walkers[i];
    if (w.TeleportAfter < 0 || FTeleported[i] || elapsedMs < static_cast<uint64_t>(w.TeleportAfter) * 1000) continue;
    FTeleported[i] = true;
    // The walker plays it on the scenario's map, seen only from there.
    if (!Session().OnScenarioMap()) continue;
    Log("   " + std::to_string(w.Id) + " starts a teleport");
    Send(kTeleportCode, EffectPayload(w.Id, w.TeleportStyle));
  }
}
