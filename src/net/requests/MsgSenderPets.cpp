// Pet and mercenary requests (97): mercenaries, the companion pet, its bank and
// life skills, the summoned companion's continuous action and the little ghost.
#include "net/requests/MsgSender.h"

WB_PET_REQUESTS(WB_REQUEST_DEFINE)
WB_PET_SUBCODED(WB_SUBCODED_DEFINE)

void Twb_MsgSender::SendPetListAction(int kind, int64_t v, const std::string& data, int b) {
  if (kind == 0) Queue(Code(0x97, 0x04, 0x02) + U16(v) + data);
  else if (kind == 1) Queue(Code(0x97, 0x06) + U8(b));
}

void Twb_MsgSender::SendPetStore(int kind, int b) {
  if (kind == 1) Queue(Code(0x97, 0x07, 0x01) + U8(b));
  else if (kind == 2) Queue(Code(0x97, 0x07, 0x02));
}

void Twb_MsgSender::SendPetBankMsg(int kind, const std::string& data, int64_t amount) {
  switch (kind) {
    case 28:  // put items on the pet
      Queue(Code(0x97, 0x1C) + data);
      break;
    case 29:  // take items from the pet
      Queue(Code(0x97, 0x1D) + data);
      break;
    case 31:  // give money to the pet
      Queue(Code(0x97, 0x1F) + U32(amount));
      break;
    case 32:  // take money from the pet
      Queue(Code(0x97, 0x20) + U32(amount));
      break;
    default:
      break;
  }
}

void Twb_MsgSender::SendPetLifeSkillMsg(int kind, int64_t id, const std::string& data) {
  if (kind >= 1 && kind <= 4) Queue(Code(0x97, 0x1E) + U8(kind) + data);
  else if (kind == 5) Queue(Code(0x97, 0x1E, 0x05) + U32(id) + data);
  else if (kind == 6) Queue(Code(0x97, 0x1E, 0x06) + U32(id));
}

void Twb_MsgSender::SendCompanionAction(int ch, const std::string& data, int b, int c) {
  if (ch == ',' || ch == '.') Queue(Code(0x97) + U8(ch));
  else if (ch == '-') Queue(Code(0x97, 0x2D) + data + U8(b) + U8(c));
}
