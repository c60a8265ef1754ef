// The money house and bank, the escort and post-office jobs, mail, the resource
// store and the bird button.
#include "engine/util/GameNotice.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

namespace {

std::string Bytes(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void Twb_MsgSender::SendOpenBank(uint8_t moneyLock) {
  // Only the value 1 stops the request; 0 and every other value let it through.
  if (moneyLock == 1) {
    AddNotice("钱装上锁，请开通手机锁");
    return;
  }
  Queue(Code(0x23));
}

// The empty text adds no bytes, so the message ends with the check byte.
void Twb_MsgSender::SendBankMoney(int kind, int64_t amount) { SendBankMoneyTo(kind, amount, std::string()); }

void Twb_MsgSender::SendBankMoneyTo(int kind, int64_t amount, const std::string& text) {
  // Encoded before Guard runs, so a field that fails to encode by throwing leaves the serial
  // untouched.
  const std::string head = Code(0x21) + U8(kind) + U32(amount);
  // Amount 1000, serial 7 and kind 2 give 1000 + 7 - 2 + 510 = 1515; with a modulus of 12 that
  // leaves 3 and asks accessor 4.
  const auto g = Guard([&](int32_t serial) { return amount + serial - kind + 510; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check) + text);
}

void Twb_MsgSender::SendBankItem(int kind, int item, int word, int b, int n) {
  const std::string head = Code(0x22) + U8(kind) + U16(item) + U16(word) + U8(b) + U16(n);
  // Widening n first makes the whole sum 64-bit, so a serial near the int limit cannot overflow
  // it. With n 5, serial 40 and kind 1 the selector is 557.
  const auto g = Guard([&](int32_t serial) { return int64_t{n} + serial - kind + 513; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check));
}

void Twb_MsgSender::SendBankQuery(int a, int b, int c) { Queue(Code(0x71) + U16(a) + U16(b) + U8(c)); }

void Twb_MsgSender::SendEscortCommand(int kind) { Queue(Code(0x40) + U8(kind)); }

// Shared by SendEscortTake and SendPostWork, which differ only in the code they pass. The selector
// is a plus the serial; b and c are sent but do not enter it.
void Twb_MsgSender::SendJobEntry(int code, int a, int b, int c) {
  const std::string head = Code(code) + U16(a) + U16(b) + U8(c);
  const auto g = Guard([&](int32_t serial) { return int64_t{a} + serial; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check));
}

void Twb_MsgSender::SendEscortTake(int a, int b, int c) { SendJobEntry(0x41, a, b, c); }

void Twb_MsgSender::SendEscortReceive() { Queue(Code(0x3E)); }

void Twb_MsgSender::SendEscortItems(const std::string& text, int a, int b, int c, int d) {
  Queue(Code(0x3D) + S8(text) + U16(a) + U16(b) + U8(c) + U8(d));
}

// The selector comes from the byte length alone: 10 bytes give 688, which with a modulus of 12
// leaves 4 and asks accessor 5.
void Twb_MsgSender::SendEscortText(const std::string& text) {
  // The check byte stands right after the code; there is no serial.
  const auto check = CheckSigned(static_cast<int64_t>(text.size()) + 678);
  if (!check) return;
  Queue(Code(0x3F) + U8(*check) + text);
}

void Twb_MsgSender::SendJobTake(int kind, int64_t id) {
  const std::string head = Code(0x43) + U8(kind) + U32(id);
  // Summed in 64 bits because id is; CheckSigned then keeps the low 32 bits, so a sum of
  // 4294967306 counts as 10.
  const auto g = Guard([&](int32_t serial) { return id + 8 - kind + serial; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check));
}

void Twb_MsgSender::SendPostWork(int a, int b, int c) { SendJobEntry(0x3C, a, b, c); }

// The two texts are joined with nothing between them, so any length or separator must already be
// part of a or b.
void Twb_MsgSender::SendMail(const std::string& a, const std::string& b) { Queue(Code(0x37, 0xFF) + a + b); }

void Twb_MsgSender::SendMailText(const std::string& text) { Queue(Code(0x55) + text); }

// The bytes follow the code without a count; an empty span sends the code alone.
void Twb_MsgSender::SendReadMail(std::span<const uint8_t> indexes) { Queue(Code(0x3A) + Bytes(indexes)); }

void Twb_MsgSender::SendMailDelete(std::span<const uint8_t> bytes) { Queue(Code(0x42) + Bytes(bytes)); }

void Twb_MsgSender::SendStoreText2(const std::string& text) { Queue(Code(0x32) + text); }

void Twb_MsgSender::SendStoreText10(const std::string& text) { Queue(Code(0x0A) + text); }

void Twb_MsgSender::SendBirdCall() { Queue(Code(0x38)); }
