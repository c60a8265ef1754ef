#pragma once
// A named group of characters that walk together: its leader's character id is the
// group's id; up to six members follow the leader. The group table owns it; the
// characters only refer to it.
#include <array>
#include <cstdint>
#include <string>

class Twb_Man;

class Twb_Group {
 public:
  static constexpr int32_t kMemberLimit = 6;

  std::string FName;
  int32_t FId = 0;  // the leader's character id
  Twb_Man* FLeader = nullptr;
  int32_t FCount = 0;  // members
  std::array<Twb_Man*, kMemberLimit> FMembers{};
};
