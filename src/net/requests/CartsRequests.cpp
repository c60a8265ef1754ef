// Cart, teacher, strong-box and teleport requests (99).
#include "net/requests/CartsRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"

using namespace wb_req;

// Each row gives a function name, the layout of its fields and its leading code bytes. A new row
// also needs a matching declaration in the header before other files can call it.
#define WB_CART_REQUESTS(X)                   \
  X(SendCartMsg, Data, 0x99)                  \
  X(SendTeacherCode06, Data, 0x99, 0x06)      \
  X(SendTeacherCode07, Data, 0x99, 0x07)      \
  X(SendTeacherCode08, Data, 0x99, 0x08)      \
  X(SendTeacherCode09, Data, 0x99, 0x09)      \
  X(SendTeacherCode0A, Data, 0x99, 0x0A)      \
  X(SendTeacherCode0B, Data, 0x99, 0x0B)      \
  X(SendTeachWugon0C, Data, 0x99, 0x0C)       \
  X(SendTeachWugon0D, Data, 0x99, 0x0D)       \
  X(SendLearnRestriction, Data, 0x99, 0x0E)   \
  X(SendCartCode0F, None, 0x99, 0x0F)         \
  X(SendTeacherCode10, Data, 0x99, 0x10)      \
  X(SendTeachWugonInfo, Data, 0x99, 0x11)     \
  X(SendCodePair99, Pair8, 0x99, 0x13)        \
  X(SendTeacherCode14, Data, 0x99, 0x14)      \
  X(SendStrongBoxApply, Text8, 0x99, 0x24)    \
  X(SendStrongBoxFeeQuery, WordsByte, 0x99, 0x27) \
  X(SendStrongBoxRent, Data, 0x99, 0x28)      \
  X(SendStrongBoxEnd, Text8, 0x99, 0x2C)

// The table is expanded twice with different macros, so definitions and checks come from the same
// rows and cannot drift apart.
WB_CART_REQUESTS(WB_REQUEST_DEFINE)
WB_CART_REQUESTS(WB_REQUEST_CHECK)

void SendPorterStore(Twb_MsgSender& s, int item, int value, int tag, int count, bool wideCount) {
  // The flag changes the length of the message: a count of 300 needs the two-byte form, as one
  // byte ends at 255.
  s.Queue(Code(0x99, 0x25) + U16(item) + U16(value) + U8(tag) + (wideCount ? U16(count) : U8(count)));
}

void SendStrongBoxTake(Twb_MsgSender& s, const std::string& code, int item, int value, int tag, int count) {
  s.Queue(Code(0x99, 0x26) + S8(code) + U16(item) + U16(value) + U8(tag) + U8(count));
}

void SendLearnWugon(Twb_MsgSender& s, int64_t teacher, int art, int mode, bool learningWindowOpen) {
  // This test comes before Guard, so a call with the window closed takes no serial.
  if (!learningWindowOpen) return;
  const std::string fields = U32(teacher) + U16(art) + U16(mode);
  // Negative when the art number exceeds teacher + 30000 + serial.
  const auto g = s.Guard([&](int32_t serial) { return teacher - art + 30000 + serial; });
  // For teacher 100, art 30200 and serial 5 the sum is 100 - 30200 + 30000 + 5 = -95. If Guard
  // yields nothing, the request is dropped.
  if (!g) return;
  s.Queue(Code(0x99, 0x12) + fields + U32(g->Serial) + U8(g->Check));
}

bool SendTeleportMsg(Twb_MsgSender& s, int ch, int value, uint8_t place, uint8_t itemTag) {
  const std::string head = Code(0x99) + U8(ch);
  // With no place pending every ch sends something, and the result is false because there is
  // nothing for the caller to clear.
  if (place == 0) {
    switch (ch) {
      case 30:  // the teleport item: the caller's value and the used item's tag
        s.Queue(head + U8(value) + U8(itemTag));
        break;
      case 31:
      case 32:
      case 33:
        // The zero fills the spot where 33 would otherwise name its pending place.
        s.Queue(head + Code(0x00));
        break;
      case 34:
        s.Queue(head + U8(value));
        break;
      default:
        s.Queue(head);
        break;
    }
    return false;
  }
  // A remembered place is pending: only 33 (go there, once) and 34 speak of it.
  if (ch == 33) {
    s.Queue(head + U8(place));
    // This is the only path that returns true; a caller that ignored it would send the same place
    // again on the next 33.
    return true;
  }
  // Place 5 gives 99 22 00 05, one byte longer than the form without a place, and value is left
  // out. Any other ch sends nothing while a place is pending.
  if (ch == 34) s.Queue(head + Code(0x00) + U8(place));
  return false;
}
