/*
 * Queues the two-byte ranking request, with no serial or check byte.
 */
#include "net/requests/BoardsRequests.h"

#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

void SendRankingQuery(Twb_MsgSender& s, uint8_t code) { s.Queue(Code(0x56, code)); }
