/*
 * Builds the contest's team messages and queues them on the sender passed in. Each opens with the
 * same request code, followed by an action code and that action's fields.
 */
#include "net/requests/KingRequests.h"

#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {
constexpr int kKingRequest = 0x31;
constexpr int kFound = 0x66, kJoin = 0x67, kLeave = 0x68, kWithdraw = 0x6A;
}  // namespace

void SendKingFoundTeam(Twb_MsgSender& s, const std::string& password) {
  s.Queue(Code(kKingRequest) + U8(kFound) + password);
}

void SendKingJoinTeam(Twb_MsgSender& s, uint8_t team, const std::string& password) {
  // The password has no length, so it must stay the last field, after the team byte.
  s.Queue(Code(kKingRequest) + U8(kJoin) + U8(team) + password);
}

void SendKingLeaveTeam(Twb_MsgSender& s, uint8_t team) { s.Queue(Code(kKingRequest) + U8(kLeave) + U8(team)); }

void SendKingWithdraw(Twb_MsgSender& s, uint16_t item, uint16_t quantity) {
  s.Queue(Code(kKingRequest) + U8(kWithdraw) + U8(1) + U16(item) + U16(quantity));
}
