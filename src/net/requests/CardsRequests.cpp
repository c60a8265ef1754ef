// Point-card top-ups and the services of code C1 (top-up refresh, daily login reward,
// the play assistant's craft request, duels).
#include <stdexcept>

#include "engine/util/WireBytes.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

constexpr int kServiceCode = 0xC1;
// The same in every craft request.
constexpr uint32_t kCraftMark = 0x4C7A9D15;

// Card numbers and passwords have 10 to 20 characters.
bool CardTextFits(const std::string& text) { return text.size() >= 10 && text.size() <= 20; }

}  // namespace

void SendPointCardRecharge(Twb_MsgSender& s, const std::string& card, const std::string& password, int kind) {
  if (!CardTextFits(card) || !CardTextFits(password)) return;
  s.Queue(Code(120) + S16(card) + S16(password) + U8(kind));
}

void SendTopUpCardRecharge(Twb_MsgSender& s, const std::string& card, const std::string& password, int kind) {
  if (!CardTextFits(card) || !CardTextFits(password)) return;
  s.Queue(Code(kServiceCode, 8) + S16(card) + S16(password) + U8(kind));
}

void SendRechargeRefresh(Twb_MsgSender& s) { s.Queue(Code(kServiceCode, 5)); }

void SendDailyLoginClaim(Twb_MsgSender& s) { s.Queue(Code(kServiceCode, 4, 2)); }

void SendAssistantCraft(Twb_MsgSender& s, int kind, int item) {
  const std::string head = Code(kServiceCode, 3, 3) + IntToBytes(kCraftMark) + U16(item);
  if (!s.CanCheck()) return;
  int32_t serial = 0;
  uint8_t check = 0;
  if (kind == 3) {
    serial = s.NextSerial();
    // The selector is summed without sign.
    check = *s.CheckUnsigned(static_cast<uint32_t>(item) * 11u + static_cast<uint32_t>(serial));
  }
  s.Queue(head + IntToBytes(static_cast<uint32_t>(serial)) + U8(check));
}

void SendDuelChallenge(Twb_MsgSender& s, int64_t target) {
  if (target == 0) return;
  s.Queue(Code(kServiceCode, 7, 1) + WriterU32(target));
}

void SendDuelAnswer(Twb_MsgSender& s, int64_t target, int answer) {
  if (target == 0) return;
  s.Queue(Code(kServiceCode, 7, 2) + WriterU32(target) + U8(answer));
}
