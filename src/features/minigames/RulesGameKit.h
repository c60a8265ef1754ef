#pragma once
// What the rules-screen games share (river crossing, the assassin run, odd-or-even
// dice, the mud dolls, the inner-force circles): their stop-watches on the frame
// clock, their texts, the seconds-left line, the rules screen they show until the
// first click, and the two game-hall requests that take them off their table at the
// end.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/FrameClock.h"

class Twb_PlainPic;

namespace rulesgame {

inline constexpr uint16_t kYellow = 0xFFE0;
// The "click to start" line under a rules paragraph.
inline constexpr uint16_t kStartColour = 63519;

// A stop-watch polled once a frame: Start takes a new reference only while armed, a
// passed test re-arms it without moving the reference, so a period runs at the first
// frame at which at least N ms have passed, and a stall gives one firing, not several.
struct TStep {
  uint32_t Reference = 0;
  bool Armed = true;
  void Start() {
    if (!Armed) return;
    Reference = wb_NowTime;
    Armed = false;
  }
  bool Passed(uint32_t N) {
    if (wb_NowTime - Reference < N) return false;
    Armed = true;
    return true;
  }
};

// 16-pixel and 24-pixel texts on a transparent back (nothing before the text renderer
// exists).
void Text16(Twb_PlainPic& T, int32_t X, int32_t Y, std::string_view Text, uint16_t Colour = kYellow, int Wrap = 300);
void Text24(Twb_PlainPic& T, int32_t X, int32_t Y, std::string_view Text, uint16_t Colour = kYellow, int Wrap = 300);
// Total − the whole seconds since Start (at most Total), at (380, Y).
void SecondsLeft(Twb_PlainPic& T, uint32_t Start, uint32_t Total, int32_t Y = 10);
// The rules paragraph at (240, 200) and the start line under it.
void RulesScreen(Twb_PlainPic& T, std::string_view Rules);

// The interface picture Key, or its simplified twin KeySimplified while the
// traditional display is off; -1 when the cache has neither.
int InterfacePicture(const std::string& KeySimplified, const std::string& Key);
void DrawInterfacePicture(Twb_PlainPic& T, int Picture, int32_t X, int32_t Y);

// Game-hall 190 [table, 3], then 22 [5, 0]; then the end of the small game. The game
// returns at once after it.
void SendLeaveRequests();
void LeaveTable();

}  // namespace rulesgame
