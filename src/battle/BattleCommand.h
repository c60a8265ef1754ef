#pragma once
// Every battle command the client sends goes through SendBattleAction: the frame
// (no battle, a code outside 210..249 or one without a body: nothing), the speed
// restore and the send gate of the own unit's gated commands, and the hand-over to
// the request builder's SendBattleCommand.
#include <cstdint>
#include <optional>
#include <string>

class TDZ_Fight;

// Mode 0: the own unit's command; 1: that of the non-player unit FNpcs[Param] this
// client runs (other modes as the codes say).
void SendBattleAction(uint8_t Code, uint8_t Mode, int32_t Param);

// Codes 211..249 that carry no body: 213, 221, 224, 225, 239, 240, 244, 247, 248.
bool IsBodilessBattleCode(uint8_t Code);
// The own unit's commands that pass the send gate: 211, 215 and 222 in mode 0, and
// 249.
bool IsGatedBattleCommand(uint8_t Code, uint8_t Mode);
// With the role's battle flag set, the own unit held at speed 1 gets its saved speed
// back.
void RestoreOwnSpeed(TDZ_Fight& Fight);
// Sends Code with Body (when there is one) unless the role's battle flag is set and
// the own unit is not released; the own unit's release is spent either way.
void SendThroughGate(TDZ_Fight& Fight, uint8_t Code, const std::optional<std::string>& Body);
