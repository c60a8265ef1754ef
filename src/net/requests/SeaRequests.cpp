// Ship (9C), sea-base (A6), ship conversion (A5), extra-service (A3) and child (A4)
// requests.
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"

using namespace wb_req;

WB_SEA_SUBCODED(WB_SUBCODED_DEFINE)

bool SendSeaBoatMsg(Twb_MsgSender& s, int sub, const std::string& data) {
  const std::string head = Code(0x9C) + U8(sub);
  if (sub < 1 || sub > 70) return false;
  s.Queue(head + data);
  return true;
}
