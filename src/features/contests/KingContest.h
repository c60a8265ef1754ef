#pragma once
// The champion-king contest's tables, kept for the stay in the world: the 20 team
// slots of ten members (member 1 leads; an empty leader is a free slot) and the prize
// list the winners withdraw from. The contest message fills them; the registration
// window and the prize box read them.
#include <array>
#include <cstdint>
#include <string>

#include "world/session/GameModule.h"

class TPayloadReader;
class TSessionContext;

struct TKingTeam {
  static constexpr size_t kMembers = 10, kPasswordBytes = 8, kNameBytes = 16;
  // On the wire: the password field, then ten name fields, each a length byte and its
  // capacity.
  static constexpr size_t kWireBytes = 1 + kPasswordBytes + kMembers * (1 + kNameBytes);

  std::string Password;
  std::array<std::string, kMembers> Members;

  bool HasLeader() const { return !Members[0].empty(); }
  int32_t HeadCount() const;
  bool Holds(const std::string& Name) const;
  // Reads one wire record; a length byte above its field's capacity is cut to it.
  static TKingTeam Read(TPayloadReader& r);
};

struct TKingPrize {
  uint16_t Item = 0;  // 0: an empty row
  uint16_t Count = 0;
  std::string Name;   // at most 20 bytes, from the item table
};

struct TKingContestState : TFeatureState {
  static constexpr int32_t kTeams = 20, kPrizeRows = 600;
  std::array<TKingTeam, kTeams> Teams;
  std::array<TKingPrize, kPrizeRows> Prizes;
  // The rows the last prize list stored (at most kPrizeRows - 1).
  int32_t PrizeRows = 0;

  // Team 1..20; null outside.
  TKingTeam* Team(int32_t No);
  // The number (1..20) of the first team holding the name; 0 when none.
  int32_t TeamOf(const std::string& Name) const;
  int32_t TeamCount() const;

  // The king contest's messages (169/149, 170-172, 175, 176, 215), registered by its part of the module.
  void OnKingTeams(TSessionContext& c, TPayloadReader& r);
  void OnKingTeam(TSessionContext& c, TPayloadReader& r);
  void OnKingTeamCleared(TSessionContext& c, TPayloadReader& r);
  void OnKingPrizes(TSessionContext& c, TPayloadReader& r);
  void OnKingBoxClosed(TSessionContext& c, TPayloadReader& r);
  void OnOrgRanking(TSessionContext& c, TPayloadReader& r);
  void OnTopOrgEvent(TSessionContext& c, TPayloadReader& r);
};

// The state of the current stay; null outside the world.
TKingContestState* KingContestState();
// The own character's name (empty outside the world).
std::string KingOwnName();
