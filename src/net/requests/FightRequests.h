#pragma once
// Starting a fight, the battle messages' pass-through and the role-information
// queries the battle scene waits for.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// Own ids 71..400 may only start set-up 6 (OwnId: the own figure's id, 0 without
// one). The target goes as 0 when w1 is not 0; the check byte uses it all the same.
void SendAttack(Twb_MsgSender& s, int32_t ownId, int64_t target, int s1, int s2, int s3, int s4, int s5, int s6,
                int64_t amount1, int64_t amount2, int w1, int w2);
void SendBattleCommand(Twb_MsgSender& s, int code, const std::string& body);
// Kinds 0..3; the others send nothing (the battle scene waits on kinds 0..10 and
// clears the wait itself).
void SendRoleInfoQuery(Twb_MsgSender& s, int kind, int64_t value);
