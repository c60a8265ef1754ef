#pragma once
// Stall, work, advanced-skill repair and gold-stove requests (A0).
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Stalls, work, repair and the gold stove (A0) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendWorkCode01(Twb_MsgSender& s, const std::string& data);  // A0 01, data
void SendRadarMsg(Twb_MsgSender& s, const std::string& data);  // A0 02, data
void SendWorkCode03(Twb_MsgSender& s, const std::string& data);  // A0 03, data
void SendWorkCode06(Twb_MsgSender& s, const std::string& data);  // A0 06, data
void SendWorkCode07(Twb_MsgSender& s, const std::string& data);  // A0 07, data
void SendWorkCode08(Twb_MsgSender& s, const std::string& data);  // A0 08, data
void SendWorkCode0B(Twb_MsgSender& s, const std::string& data);  // A0 0B, data
// The repair of an advanced item (A0 0C..11): the item put in the cell with its recipe,
// a crystal added or taken back, a given item added (1) or taken back (2), the money
// offered, and the answer (1 confirm, 2 cancel).
void SendRepairItem(Twb_MsgSender& s, int item, int value, int tag, int recipe);
void SendRepairCrystalAdd(Twb_MsgSender& s, int item, int value, int tag);
void SendRepairCrystalRemove(Twb_MsgSender& s, int item, int value, int tag);
void SendRepairGivenItem(Twb_MsgSender& s, int op, int item, int value, int tag);
void SendRepairMoney(Twb_MsgSender& s, int64_t amount);
void SendRepairAnswer(Twb_MsgSender& s, int answer);
void SendGoldStove(Twb_MsgSender& s, int v);  // A0 1D, u16
void SendGoldStoveCode1E(Twb_MsgSender& s);  // A0 1E
void SendStopCrafting(Twb_MsgSender& s);  // A0 1F
void SendStallMsg(Twb_MsgSender& s, int sub, const std::string& data);  // A0 and the sub-code (sent for 1..50), data

// A0 with the work kind (4 for 0), the serial, the fields and a check byte.
void SendWorkRequest(Twb_MsgSender& s, int p1, int p2, int s1, int s2, int s3, int s4, int kind);
// A0 1C, no fields: plain practice of the advanced skills starts.
void SendSkillCode1C(Twb_MsgSender& s);
