// Point-card top-ups and the services of code C1 (top-up refresh, daily login reward,
// the play assistant's craft request, duels).
#include <stdexcept>

#include "engine/util/WireBytes.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

std::string WriterU32(int64_t value) {
  if (value < 0 || value > 0x7FFFFFFF) throw std::out_of_range("request field: u32 out of the writer's range");
  return IntToBytes(static_cast<uint32_t>(value));
}

namespace {

constexpr int kServiceCode = 0xC1;
// The same in every craft request.
constexpr uint32_t kCraftMark = 0x4C7A9D15;

// Card numbers and passwords have 10 to 20 characters.
bool CardTextFits(const std::string& text) { return text.size() >= 10 && text.size() <= 20; }

}  // namespace

void Twb_MsgSender::SendPointCardRecharge(const std::string& card, const std::string& password, int kind) {
  if (!CardTextFits(card) || !CardTextFits(password)) return;
  Queue(Code(120) + S16(card) + S16(password) + U8(kind));
}

void Twb_MsgSender::SendTopUpCardRecharge(const std::string& card, const std::string& password, int kind) {
  if (!CardTextFits(card) || !CardTextFits(password)) return;
  Queue(Code(kServiceCode, 8) + S16(card) + S16(password) + U8(kind));
}

void Twb_MsgSender::SendRechargeRefresh() { Queue(Code(kServiceCode, 5)); }

void Twb_MsgSender::SendDailyLoginClaim() { Queue(Code(kServiceCode, 4, 2)); }

void Twb_MsgSender::SendAssistantCraft(int kind, int item) {
  const std::string head = Code(kServiceCode, 3, 3) + IntToBytes(kCraftMark) + U16(item);
  if (!CanCheck()) return;
  int32_t serial = 0;
  uint8_t check = 0;
  if (kind == 3) {
    serial = NextSerial();
    // The selector is summed without sign.
    check = *CheckUnsigned(static_cast<uint32_t>(item) * 11u + static_cast<uint32_t>(serial));
  }
  Queue(head + IntToBytes(static_cast<uint32_t>(serial)) + U8(check));
}

void Twb_MsgSender::SendDuelChallenge(int64_t target) {
  if (target == 0) return;
  Queue(Code(kServiceCode, 7, 1) + WriterU32(target));
}

void Twb_MsgSender::SendDuelAnswer(int64_t target, int answer) {
  if (target == 0) return;
  Queue(Code(kServiceCode, 7, 2) + WriterU32(target) + U8(answer));
}
