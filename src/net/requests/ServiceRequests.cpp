// The service family (9E): land plots and houses, the porter, express, advanced
// skills, servants, wishes, item services and the headquarters war entry.
#include "engine/util/GameNotice.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"
#include "net/requests/ServiceRequests.h"

using namespace wb_req;

// Each row becomes a function that queues its leading bytes and then its fields, so most requests
// need no body of their own. A Data row sends the caller's bytes as they are, with no length or
// check, so the caller must already have laid them out. The two SendFloorAuthorise rows share code
// 08 and differ in a fixed third byte. Codes 26, 2B, 46 and 47 are left out because they carry a
// notice or a condition; the functions below the table send them.
#define WB_SERVICE_REQUESTS(X)                   \
  X(SendServiceCode01, Data, 0x9E, 0x01)         \
  X(SendServiceCode02, Data, 0x9E, 0x02)         \
  X(SendServiceCode03, None, 0x9E, 0x03)         \
  X(SendServiceCode04, Data, 0x9E, 0x04)         \
  X(SendServiceCode05, Data, 0x9E, 0x05)         \
  X(SendServiceCode06, None, 0x9E, 0x06)         \
  X(SendServiceCode07, None, 0x9E, 0x07)         \
  X(SendFloorAuthorise1, None, 0x9E, 0x08, 0x01) \
  X(SendFloorAuthorise2, None, 0x9E, 0x08, 0x02) \
  X(SendServiceCode09, Data, 0x9E, 0x09)         \
  X(SendServiceCode0A, Data, 0x9E, 0x0A)         \
  X(SendServiceCode0B, Data, 0x9E, 0x0B)         \
  X(SendServiceCode0C, Data, 0x9E, 0x0C)         \
  X(SendServiceCode0D, None, 0x9E, 0x0D)         \
  X(SendServiceCode0F, Data, 0x9E, 0x0F)         \
  X(SendServiceCode10, None, 0x9E, 0x10)         \
  X(SendServiceCode11, Data, 0x9E, 0x11)         \
  X(SendServiceCode12, Data, 0x9E, 0x12)         \
  X(SendServiceCode13, Data, 0x9E, 0x13)         \
  X(SendServiceCode14, None, 0x9E, 0x14)         \
  X(SendServiceCode15, Data, 0x9E, 0x15)         \
  X(SendServiceCode16, Data, 0x9E, 0x16)         \
  X(SendServiceCode17, Data, 0x9E, 0x17)         \
  X(SendServiceCode18, None, 0x9E, 0x18)         \
  X(SendServiceCode19, Data, 0x9E, 0x19)         \
  X(SendServiceCode1A, Data, 0x9E, 0x1A)         \
  X(SendServiceCode1B, Data, 0x9E, 0x1B)         \
  X(SendServiceCode1C, None, 0x9E, 0x1C)         \
  X(SendServiceCode1D, None, 0x9E, 0x1D)         \
  X(SendServiceCode1E, Data, 0x9E, 0x1E)         \
  X(SendServiceCode1F, Data, 0x9E, 0x1F)         \
  X(SendServiceCode20, Data, 0x9E, 0x20)         \
  X(SendServiceCode21, None, 0x9E, 0x21)         \
  X(SendServiceCode22, None, 0x9E, 0x22)         \
  X(SendServiceCode23, None, 0x9E, 0x23)         \
  X(SendServiceCode24, None, 0x9E, 0x24)         \
  X(SendServiceCode25, None, 0x9E, 0x25)         \
  X(SendServiceCode27, Byte, 0x9E, 0x27)         \
  X(SendExpressCode28, None, 0x9E, 0x28)         \
  X(SendServiceCode29, Data, 0x9E, 0x29)         \
  X(SendExpressCode2A, None, 0x9E, 0x2A)         \
  X(SendExpressCode2C, None, 0x9E, 0x2C)         \
  X(SendServiceCode2D, Data, 0x9E, 0x2D)         \
  X(SendServiceCode2E, Data, 0x9E, 0x2E)         \
  X(SendExpressCode2F, None, 0x9E, 0x2F)         \
  X(SendServiceCode30, Data, 0x9E, 0x30)         \
  X(SendPracticeSkill, Data, 0x9E, 0x31)         \
  X(SendServiceCode32, None, 0x9E, 0x32)         \
  X(SendOwlCommand, Byte, 0x9E, 0x33)            \
  X(SendOwlQuery, None, 0x9E, 0x34)              \
  X(SendServiceCode35, None, 0x9E, 0x35)         \
  X(SendServiceCode36, Byte, 0x9E, 0x36)         \
  X(SendBookBoyHire, Byte, 0x9E, 0x37)           \
  X(SendServiceCode38, None, 0x9E, 0x38)         \
  X(SendServiceCode39, None, 0x9E, 0x39)         \
  X(SendServiceCode3A, Data, 0x9E, 0x3A)         \
  X(SendServiceCode3B, Data, 0x9E, 0x3B)         \
  X(SendServiceCode3C, Data, 0x9E, 0x3C)         \
  X(SendServiceCode3D, None, 0x9E, 0x3D)         \
  X(SendServiceCode3E, Data, 0x9E, 0x3E)         \
  X(SendServiceCode3F, Data, 0x9E, 0x3F)         \
  X(SendServiceCode40, None, 0x9E, 0x40)         \
  X(SendServiceCode41, Data, 0x9E, 0x41)         \
  X(SendServiceCode42, Data, 0x9E, 0x42)         \
  X(SendServiceCode43, Data, 0x9E, 0x43)         \
  X(SendServiceCode44, Data, 0x9E, 0x44)         \
  X(SendServiceCode45, Data, 0x9E, 0x45)         \
  X(SendServiceCode48, None, 0x9E, 0x48)         \
  X(SendServiceCode49, Data, 0x9E, 0x49)         \
  X(SendServiceCode4A, Data, 0x9E, 0x4A)         \
  X(SendServiceCode4B, Data, 0x9E, 0x4B)         \
  X(SendServiceCode4D, None, 0x9E, 0x4D)         \
  X(SendServiceCode4E, Data, 0x9E, 0x4E)         \
  X(SendServiceCode4F, Data, 0x9E, 0x4F)         \
  X(SendServiceCode50, Data, 0x9E, 0x50)         \
  X(SendServiceCode51, Data, 0x9E, 0x51)         \
  X(SendServiceCode52, Data, 0x9E, 0x52)         \
  X(SendServiceCode53, Data, 0x9E, 0x53)         \
  X(SendServiceCode54, Data, 0x9E, 0x54)         \
  X(SendServiceCode55, Data, 0x9E, 0x55)         \
  X(SendServiceCode58, Data, 0x9E, 0x58)         \
  X(SendPracticeBook, Data, 0x9E, 0x59)
// The general way into the family: the caller names the sub-code. SendServiceMsg with 0x31 queues
// the same bytes as SendPracticeSkill. Going this way for 26 or 46 skips the notice and the war
// test that SendCancelPorter and SendHQWarRequest add.
#define WB_SERVICE_SUBCODED(X) X(SendServiceMsg, SubData, 0x9E, 0, 255)

// The same tables are run through the define macros and then the check macros, so a new row needs
// a matching declaration in the header and no other edit here.
WB_SERVICE_REQUESTS(WB_REQUEST_DEFINE)
WB_SERVICE_SUBCODED(WB_SUBCODED_DEFINE)
WB_SERVICE_REQUESTS(WB_REQUEST_CHECK)
WB_SERVICE_SUBCODED(WB_SUBCODED_CHECK)

void SendCancelPorter(Twb_MsgSender& s) {
  s.Queue(Code(0x9E, 0x26));
  // Shown as soon as the request is queued, without waiting for an answer.
  AddNotice("脚夫功能已取消", 0);
}

void SendAuthoriseMsg(Twb_MsgSender& s, int kind, const std::string& data) {
  // Other kinds are dropped without a notice. After this test U8 cannot raise, since only 1 and 2
  // reach it.
  if (kind != 1 && kind != 2) return;
  // Kind 2 gives 9E 2B 02, then data as given.
  s.Queue(Code(0x9E, 0x2B) + U8(kind) + data);
}

void SendHQWarRequest(Twb_MsgSender& s, int ch, const std::string& data, bool warTime) {
  // The characters match the second code byte, 'F' being 46 and 'G' 47. Any other character sends
  // nothing.
  if (ch == 'F') {
    // No entry while a headquarters war is on.
    if (warTime) {
      // The text names two reasons for refusal, but only the war time is tested here.
      AddNotice("不是总坛组织人员或开战时间无法进入", 0);
      // Leaving here keeps the entry request from being queued after the notice.
      return;
    }
    // Data is ignored for 'F'; the request is the two code bytes alone.
    s.Queue(Code(0x9E, 0x46));
  } else if (ch == 'G') {
    // The war time does not hold this one back, and data follows with no length in front.
    s.Queue(Code(0x9E, 0x47) + data);
  }
}
