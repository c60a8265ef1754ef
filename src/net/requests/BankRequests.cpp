// The money house and bank, the escort and post-office jobs, mail, the resource
// store and the bird button.
#include "engine/util/GameNotice.h"
#include "net/requests/BankRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

// An empty span gives an empty string, so the mail requests built with it then consist of their
// code byte alone.
std::string Bytes(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void SendOpenBank(Twb_MsgSender& s, uint8_t moneyLock) {
  // Only the value 1 blocks the request; any other lock value lets it through.
  if (moneyLock == 1) {
    AddNotice("钱装上锁，请开通手机锁");
    return;
  }
  s.Queue(Code(0x23));
}

// The empty text adds no bytes, so both money requests share one layout and one check sum.
void SendBankMoney(Twb_MsgSender& s, int kind, int64_t amount) { SendBankMoneyTo(s, kind, amount, std::string()); }

void SendBankMoneyTo(Twb_MsgSender& s, int kind, int64_t amount, const std::string& text) {
  // The fields are converted before Guard is asked for a serial, so a problem with them shows up
  // before that step.
  const std::string head = Code(0x21) + U8(kind) + U32(amount);
  // With kind 1, amount 1000 and serial 7 the check is taken of 1000 + 7 - 1 + 510 = 1516. The
  // trailing text is not part of the sum.
  const auto g = s.Guard([&](int32_t serial) { return amount + serial - kind + 510; });
  // When Guard gives no result the request is dropped whole; it never goes out without its serial
  // and check byte.
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check) + text);
}

void SendBankItem(Twb_MsgSender& s, int kind, int item, int word, int b, int n) {
  const std::string head = Code(0x22) + U8(kind) + U16(item) + U16(word) + U8(b) + U16(n);
  // Only n, the serial and kind enter the sum: n 5, serial 10 and kind 2 give 5 + 10 - 2 + 513 =
  // 526. Widening n first keeps the addition from overflowing an int.
  const auto g = s.Guard([&](int32_t serial) { return int64_t{n} + serial - kind + 513; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check));
}

void SendBankQuery(Twb_MsgSender& s, int a, int b, int c) { s.Queue(Code(0x71) + U16(a) + U16(b) + U8(c)); }

void SendEscortCommand(Twb_MsgSender& s, int kind) { s.Queue(Code(0x40) + U8(kind)); }

namespace {

// Code, u16 a, u16 b, u8 c, serial, check(a + serial): the escort and post-office jobs.
void SendJobEntry(Twb_MsgSender& s, int code, int a, int b, int c) {
  const std::string head = Code(code) + U16(a) + U16(b) + U8(c);
  // b and c travel in the message but do not enter the check; a is widened so that adding the
  // serial cannot overflow an int.
  const auto g = s.Guard([&](int32_t serial) { return int64_t{a} + serial; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check));
}

}  // namespace

void SendEscortTake(Twb_MsgSender& s, int a, int b, int c) { SendJobEntry(s, 0x41, a, b, c); }

void SendEscortReceive(Twb_MsgSender& s) { s.Queue(Code(0x3E)); }

void SendEscortItems(Twb_MsgSender& s, const std::string& text, int a, int b, int c, int d) {
  s.Queue(Code(0x3D) + S8(text) + U16(a) + U16(b) + U8(c) + U8(d));
}

void SendEscortText(Twb_MsgSender& s, const std::string& text) {
  // The check byte stands right after the code; there is no serial.
  const auto check = s.CheckSigned(static_cast<int64_t>(text.size()) + 678);
  // The sum depends on the length in bytes, not on the content: a text of 5 bytes gives 683.
  // Without a check byte nothing is sent.
  if (!check) return;
  s.Queue(Code(0x3F) + U8(*check) + text);
}

void SendJobTake(Twb_MsgSender& s, int kind, int64_t id) {
  const std::string head = Code(0x43) + U8(kind) + U32(id);
  // Kind is subtracted here too: id 20, kind 3 and serial 4 give 20 + 8 - 3 + 4 = 29.
  const auto g = s.Guard([&](int32_t serial) { return id + 8 - kind + serial; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check));
}

void SendPostWork(Twb_MsgSender& s, int a, int b, int c) { SendJobEntry(s, 0x3C, a, b, c); }

// The two texts are joined with neither length nor separator, so any boundary between them has to
// come from the texts the caller passes.
void SendMail(Twb_MsgSender& s, const std::string& a, const std::string& b) { s.Queue(Code(0x37, 0xFF) + a + b); }

void SendMailText(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x55) + text); }

void SendReadMail(Twb_MsgSender& s, std::span<const uint8_t> indexes) { s.Queue(Code(0x3A) + Bytes(indexes)); }

void SendMailDelete(Twb_MsgSender& s, std::span<const uint8_t> bytes) { s.Queue(Code(0x42) + Bytes(bytes)); }

void SendStoreText2(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x32) + text); }

void SendStoreText10(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x0A) + text); }

void SendBirdCall(Twb_MsgSender& s) { s.Queue(Code(0x38)); }

void SendCollectionBagRefresh(Twb_MsgSender& s, uint8_t freePlaces) {
  // The third byte picks the action within C1 01: 3 asks for a refill, while SendCollectionBagTake
  // uses 2.
  s.Queue(Code(0xC1) + U8(1) + U8(3) + U8(freePlaces));
}

void SendCollectionBagTake(Twb_MsgSender& s, uint32_t key, uint8_t place) {
  s.Queue(Code(0xC1) + U8(1) + U8(2) + U32(key) + U8(place));
}
