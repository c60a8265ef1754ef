#pragma once
// Movement, scene-change and race-course requests (map pixels).
#include <cstdint>
#include <span>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// The own figure as the requests carry it: its place on the map (map pixels), the
// map and the own character's id.
struct TNetOwnFigure {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t MapNo = 0;
  int32_t Id = 0;
};

// The race course state of the own role: the route (1..4), the next checkpoint
// (1..75) and whether the finish still counts.
struct TNetRace {
  uint8_t Route = 0;
  uint8_t Checkpoint = 0;
  uint8_t FinishOpen = 0;
};

// One member record of the group requests: u32 id and two u16 values.
struct TGroupMember {
  uint32_t Id = 0;
  int32_t A = 0;
  int32_t B = 0;
};

// True when the walk was queued: it supersedes the stage controller's walk report
// still waiting for its 600 ms, which the caller then drops.
bool SendWalk(Twb_MsgSender& s, int32_t x, int32_t y, int dir);
void SendGroupWalk(Twb_MsgSender& s, int32_t x, int32_t y, int dir, std::span<const TGroupMember> members);
// Own: the own figure (the caller sends no report without one). On the race map
// the race positions go instead; Race is the own role's race state (null without a
// role), advanced here when a checkpoint or the finish is reached: the caller writes
// it back.
void SendWalkReport(Twb_MsgSender& s, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, const TNetOwnFigure& own,
                    TNetRace* race);
void SendChangeScene(Twb_MsgSender& s, int map, int32_t x, int32_t y, int dir);
void SendRechangeScene(Twb_MsgSender& s, int map, int32_t x, int32_t y, int dir);
void SendSceneEvent(Twb_MsgSender& s, int kind);
void SendActionAck(Twb_MsgSender& s);
void SendScenePing1(Twb_MsgSender& s);
void SendScenePing2(Twb_MsgSender& s);
void SendGroupPlace(Twb_MsgSender& s, std::span<const TGroupMember> members);
void SendGroupAction(Twb_MsgSender& s, int value, int kind, std::span<const TGroupMember> members);
void SendGroupAction2(Twb_MsgSender& s, int value, int kind, std::span<const TGroupMember> members);
