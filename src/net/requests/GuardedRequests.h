#pragma once
// The guarded requests that belong to no larger family: the two scripted-event
// reports (with a byte sum over their body), the short 'W' requests, the area
// firework and the appearance change; and the state sync.
#include <cstdint>
#include <span>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// MapNo: the own figure's map (the caller sends no report without a figure).
// False when the report is dropped (more than 255 conditions, a sum out of range, no
// check keys).
bool SendEventSum(Twb_MsgSender& s, int v, std::span<const int> list1, std::span<const int> list2, int32_t n,
                  int32_t mapNo);
void SendEventCheck(Twb_MsgSender& s, int a, int b, int32_t mapNo);
void SendSerialRequest3(Twb_MsgSender& s);
void SendSerialRequest4(Twb_MsgSender& s);
void SendSerialRequest5(Twb_MsgSender& s);
void SendSerialRequest6(Twb_MsgSender& s);
// Count must not exceed the ids given.
void SendAreaEffect(Twb_MsgSender& s, int sub, int64_t x, int64_t y, int rnd, int effect, int item, int v, int b,
                    int count, std::span<const int64_t> ids, const std::string& data);
void SendFaceChange(Twb_MsgSender& s, int a, int b, int kind);
// 70, kind, u32 serial; kind 2 sends nothing.
void SendStateSync(Twb_MsgSender& s, int kind);
