// Horse and point-mall (9F), lottery and word-collection (A2) requests.
#include "net/requests/MallRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"

using namespace wb_req;

// Rows with two code bytes have a fixed sub-code. SendMallMsg has only the family byte, so its
// data starts where the other rows have their sub-code.
#define WB_MALL_REQUESTS(X)                  \
  X(SendHorseCode01, Data, 0x9F, 0x01)       \
  X(SendHorseCommand, Byte, 0x9F, 0x02)      \
  X(SendHorseCode03, None, 0x9F, 0x03)       \
  X(SendHorseCode04, None, 0x9F, 0x04)       \
  X(SendHorseCode05, None, 0x9F, 0x05)       \
  X(SendHorseBuy, Byte, 0x9F, 0x06)          \
  X(SendHorseCode07, Words4, 0x9F, 0x07)     \
  X(SendMallMsg, Data, 0x9F)                 \
  X(SendLotteryCode1, None, 0xA2, 0x01)      \
  X(SendGiftExchange, Data, 0xA2, 0x02)      \
  X(SendWordChoice, Byte, 0xA2, 0x03)        \
  X(SendWordExchange, Data, 0xA2, 0x06)      \
  X(SendWordAmount, Long, 0xA2, 0x0B)        \
  X(SendLotteryCode15, Data, 0xA2, 0x15)     \
  X(SendLotteryCode16, Word, 0xA2, 0x16)     \
  X(SendLotteryCode17, Data, 0xA2, 0x17)     \
  X(SendLotteryCode18, Data, 0xA2, 0x18)     \
  X(SendLotteryCode19, Data, 0xA2, 0x19)     \
  X(SendLotteryRange, Words2, 0xA2, 0x1A)    \
  X(SendLotteryIssueQuery, Word, 0xA2, 0x1B) \
  X(SendLotteryIssueDetail, Word, 0xA2, 0x1D)
// Here the sub-code is an argument, bounded by the last two numbers of the row.
#define WB_MALL_SUBCODED(X) X(SendWordCode, Sub, 0xA2, 0, 255)

// The define pass and the check pass read the same rows, so a change to a table reaches both.
WB_MALL_REQUESTS(WB_REQUEST_DEFINE)
WB_MALL_SUBCODED(WB_SUBCODED_DEFINE)
WB_MALL_REQUESTS(WB_REQUEST_CHECK)
WB_MALL_SUBCODED(WB_SUBCODED_CHECK)

void SendBallCardAnswer(Twb_MsgSender& s, int kind, int64_t id) {
  // The answer byte comes after the id and does not equal kind: kind 0 ends the message with 02,
  // kind 1 with 01. For another kind the message still goes out, ending at the id.
  std::string m = Code(0xA2, 0x05) + U32(id);
  if (kind == 0) m += Code(0x02);
  else if (kind == 1) m += Code(0x01);
  s.Queue(m);
}
