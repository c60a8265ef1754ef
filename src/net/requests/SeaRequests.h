#pragma once
// Ship (9C), sea-base (A6), ship conversion (A5), extra-service (A3) and child (A4)
// requests.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// Rows of the family's table (its source file): code bytes, then the fields.
void SendSeaBaseMsg(Twb_MsgSender& s, int sub, const std::string& data);  // A6 and the sub-code (sent for 0..255), data
// A5 and the sub-code (sent for 0..255), data
void SendShipConvertMsg(Twb_MsgSender& s, int sub, const std::string& data);
void SendExtraMsg(Twb_MsgSender& s, int sub, const std::string& data);  // A3 and the sub-code (sent for 1..20), data
void SendChildMsg(Twb_MsgSender& s, int sub, const std::string& data);  // A4 and the sub-code (sent for 0..255), data

// Ship 9C: sub-codes 1 to 70. True when queued: the event effect that led to the
// request is done with, and the caller takes it off the scene's effect queue.
bool SendSeaBoatMsg(Twb_MsgSender& s, int sub, const std::string& data);
