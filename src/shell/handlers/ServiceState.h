#pragma once
// What the service messages (189) keep between messages: the three ranking records,
// the pass-code challenge and the advanced-skill work that the
// furnace and the repair window share.
#include <array>
#include <cstdint>
#include <string>

struct TServiceState {
  // Three 45-byte ranking records: state byte at 28, name (short string) at 29.
  static constexpr size_t kRankBytes = 45;
  std::array<std::array<uint8_t, kRankBytes>, 3> RankRecords{};
  // The pass-code challenge: index (row in the high byte, column in the low) and the
  // frame clock at the last one passed.
  uint16_t PassCodeIndex = 0;
  uint32_t PassCodeTime = 0;
  bool PassCodeOpen = false;
  // The alchemy furnace: whether a servant works it and in which mode (1..4), and the
  // result flag. The order's count is the advanced-skill controller's.
  bool ServantAlchemy = false;
  uint8_t ServantMode = 0;
  bool FurnaceResult = false;
  // The repair of an advanced item: the own character repairs, a repair runs.
  bool Repairer = false;
  bool RepairActive = false;
  // The work running (0 none).
  uint32_t WorkCode = 0;

  void Clear() { *this = TServiceState{}; }
};

// The answer routine of the pass-code form: Ok false is a cancel; LastTry is set when
// the form's tries are used up. True closes the form.
bool OnPassCodeEntered(bool Ok, bool LastTry, const std::string& Typed);
