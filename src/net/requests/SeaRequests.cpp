// Ship (9C), sea-base (A6), ship conversion (A5), extra-service (A3) and child (A4)
// requests.
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"
#include "net/requests/SeaRequests.h"

using namespace wb_req;

// SendExtraMsg drops a sub-code such as 21 silently, but 256 raises, because U8 encodes it before
// the bounds are tested.
#define WB_SEA_SUBCODED(X)                     \
  X(SendSeaBaseMsg, SubData, 0xA6, 0, 255)     \
  X(SendShipConvertMsg, SubData, 0xA5, 0, 255) \
  X(SendExtraMsg, SubData, 0xA3, 1, 20)        \
  X(SendChildMsg, SubData, 0xA4, 0, 255)

WB_SEA_SUBCODED(WB_SUBCODED_DEFINE)
WB_SEA_SUBCODED(WB_SUBCODED_CHECK)

bool SendSeaBoatMsg(Twb_MsgSender& s, int sub, const std::string& data) {
  // Encoded before the test below: 0 or 71 returns false, while 300 raises.
  const std::string head = Code(0x9C) + U8(sub);
  if (sub < 1 || sub > 70) return false;
  s.Queue(head + data);
  return true;
}
