// Pet and mercenary requests (97): mercenaries, the companion pet, its bank and
// life skills, the summoned companion's continuous action and the little ghost.
#include "net/requests/MsgSender.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"

using namespace wb_req;

// Each row is expanded twice below, into the function's body and into a compile-time check. The
// numbers in the SendPetRequest names are decimal while the codes are hex, so SendPetRequest33
// sends 0x21. Codes 06, 07 and 1C to 20 have no row because their layouts depend on a kind; the
// functions after the table write them.
#define WB_PET_REQUESTS(X)                    \
  X(SendPetRequest1, ByteData, 0x97, 0x01)    \
  X(SendPetRequest2, None, 0x97, 0x02)        \
  X(SendPetRequest3, None, 0x97, 0x03)        \
  X(SendPetRequest4, Byte, 0x97, 0x04)        \
  X(SendPetRequest5, Byte, 0x97, 0x05)        \
  X(SendPetRequest8, Data, 0x97, 0x08)        \
  X(SendPetRequest9, None, 0x97, 0x09)        \
  X(SendPetRequest10, None, 0x97, 0x0A)       \
  X(SendPetCollect, Byte, 0x97, 0x0B)       \
  X(SendPetRequest12, Byte, 0x97, 0x0C)       \
  X(SendPetRequest13, Word, 0x97, 0x0D)       \
  X(SendPetRequest14, None, 0x97, 0x0E)       \
  X(SendPetRequest15, Word, 0x97, 0x0F)       \
  X(SendPetRequest16, None, 0x97, 0x10)       \
  X(SendPetRequest17, None, 0x97, 0x11)       \
  X(SendPetRequest18, Data, 0x97, 0x12)       \
  X(SendPetRequest19, None, 0x97, 0x13)       \
  X(SendPetRequest20, None, 0x97, 0x14)       \
  X(SendPetRequest21, Long, 0x97, 0x15)       \
  X(SendPetTradeCommand, Byte, 0x97, 0x16)       \
  X(SendPetTradeOffer, ByteData, 0x97, 0x17)   \
  X(SendPetTradeMoney, Long, 0x97, 0x18)       \
  X(SendPetRequest25, None, 0x97, 0x19)       \
  X(SendMercenaryListQuery, None, 0x97, 0x1A) \
  X(SendPetSkill, Data, 0x97, 0x1B)           \
  X(SendPetRequest33, None, 0x97, 0x21)       \
  X(SendPetRequest34, None, 0x97, 0x22)       \
  X(SendPetRequest35, None, 0x97, 0x23)
// Here the caller's sub-code takes the place of the fixed second byte: SendGhostMove with 5, 1, 2,
// 3 queues 97 05 01 00 02 00 03. U8 encodes the sub-code before the bounds are tested, so one
// outside 0..255 raises.
#define WB_PET_SUBCODED(X)                \
  X(SendGhostText, SubData, 0x97, 0, 255) \
  X(SendGhostCode, Sub, 0x97, 0, 255)     \
  X(SendGhostMove, SubWordsByte, 0x97, 0, 255)

// A definition whose parameters differ from the header's becomes a second overload, and taking its
// address in the check then fails to compile.
WB_PET_REQUESTS(WB_REQUEST_DEFINE)
WB_PET_SUBCODED(WB_SUBCODED_DEFINE)
WB_PET_REQUESTS(WB_REQUEST_CHECK)
WB_PET_SUBCODED(WB_SUBCODED_CHECK)

void SendPetListAction(Twb_MsgSender& s, int kind, int64_t v, const std::string& data, int b) {
  // The 02 is a fixed third byte, and v follows low byte first: 300 gives 97 04 02 2C 01, then
  // data. Kinds other than 0 and 1 send nothing.
  if (kind == 0) s.Queue(Code(0x97, 0x04, 0x02) + U16(v) + data);
  else if (kind == 1) s.Queue(Code(0x97, 0x06) + U8(b));
}

void SendPetStore(Twb_MsgSender& s, int kind, int b) {
  // Kind 2 ignores b, so b is range-checked only for kind 1.
  if (kind == 1) s.Queue(Code(0x97, 0x07, 0x01) + U8(b));
  else if (kind == 2) s.Queue(Code(0x97, 0x07, 0x02));
}

void SendPetBankMsg(Twb_MsgSender& s, int kind, const std::string& data, int64_t amount) {
  // The kinds are the second code byte in decimal: 28 is 1C and 32 is 20. Kind 30 would be 1E,
  // which belongs to SendPetLifeSkillMsg, so it falls to the default and is dropped.
  switch (kind) {
    case 28:  // put items on the pet
      s.Queue(Code(0x97, 0x1C) + data);
      break;
    case 29:  // take items from the pet
      s.Queue(Code(0x97, 0x1D) + data);
      break;
    case 31:  // give money to the pet
      s.Queue(Code(0x97, 0x1F) + U32(amount));
      break;
    case 32:  // take money from the pet
      s.Queue(Code(0x97, 0x20) + U32(amount));
      break;
    default:
      break;
  }
}

void SendPetLifeSkillMsg(Twb_MsgSender& s, int kind, int64_t id, const std::string& data) {
  // The kind is the third byte in all three branches, but the body changes: data for 1 to 4, id
  // and data for 5, id alone for 6. The id is range-checked only for 5 and 6.
  if (kind >= 1 && kind <= 4) s.Queue(Code(0x97, 0x1E) + U8(kind) + data);
  else if (kind == 5) s.Queue(Code(0x97, 0x1E, 0x05) + U32(id) + data);
  else if (kind == 6) s.Queue(Code(0x97, 0x1E, 0x06) + U32(id));
}

void SendCompanionAction(Twb_MsgSender& s, int ch, const std::string& data, int b, int c) {
  // The character is itself the code byte: ',' is 2C and '.' is 2E.
  if (ch == ',' || ch == '.') s.Queue(Code(0x97) + U8(ch));
  else if (ch == '-') s.Queue(Code(0x97, 0x2D) + data + U8(b) + U8(c));
}
