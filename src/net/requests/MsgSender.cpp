#include "net/requests/MsgSender.h"

#include <limits>
#include <stdexcept>

#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetCommon.h"
#include "engine/util/TextUtils.h"
#include "platform/Random.h"
#include "engine/util/FrameClock.h"

Twb_MsgSender* wb_MsgSender = nullptr;

namespace {

// The client's own key state: the session key schedule and the own role's birth
// record (zeros without a role).
class TClientKeys final : public ICheckKeys {
 public:
  int Modulus() const override { return wb_KeySchedule.AccessorModulus(); }
  uint8_t CheckByte(int k) const override { return ClientCheckByte(k); }
  double RunningValue() const override { return wb_KeySchedule.Accumulators().Double1; }
};

const TClientKeys gClientKeys;

}  // namespace

Twb_MsgSender::Twb_MsgSender() : FSceneStamp(wb_NowTime) {}

const ICheckKeys& Twb_MsgSender::Keys() const { return FKeys ? *FKeys : gClientKeys; }

int32_t Twb_MsgSender::NextSerial() {
  if (wb_Commute && wb_Commute->FUseSecondSocket) {
    FSerial = 1;
    return 1;
  }
  const int step = FSerialStep ? FSerialStep() : 1 + Random(5);
  if (FSerial > std::numeric_limits<int32_t>::max() - step) throw std::overflow_error("message serial overflow");
  FSerial += step;
  return FSerial;
}

std::string Twb_MsgSender::WordToBytes(uint16_t value) { return ::WordToBytes(value); }
std::string Twb_MsgSender::IntToBytes(uint32_t value) { return ::IntToBytes(value); }

std::string Twb_MsgSender::U8(int64_t value) {
  if (value < 0 || value > 0xFF) throw std::out_of_range("request field: u8 out of range");
  return std::string(1, static_cast<char>(value));
}

std::string Twb_MsgSender::U16(int64_t value) {
  if (value < 0 || value > 0xFFFF) throw std::out_of_range("request field: u16 out of range");
  return ::WordToBytes(static_cast<uint16_t>(value));
}

std::string Twb_MsgSender::U32(int64_t value) {
  if (value < 0 || value > 0xFFFFFFFFll) throw std::out_of_range("request field: u32 out of range");
  return ::IntToBytes(static_cast<uint32_t>(value));
}

std::string Twb_MsgSender::S8(std::string_view text) { return U8(static_cast<int64_t>(text.size())) + std::string(text); }

std::string Twb_MsgSender::S16(std::string_view text) {
  return U16(static_cast<int64_t>(text.size())) + std::string(text);
}

bool Twb_MsgSender::CanCheck() const { return Keys().Modulus() > 0; }

int Twb_MsgSender::CheckModulus() const { return Keys().Modulus(); }

uint8_t Twb_MsgSender::ByAccessor(int64_t accessor) const {
  return accessor >= 1 && accessor <= 12 ? Keys().CheckByte(static_cast<int>(accessor)) : 0;
}

std::optional<uint8_t> Twb_MsgSender::CheckSigned(int64_t e) const {
  const int m = Keys().Modulus();
  if (m <= 0) return std::nullopt;
  // The selector is a signed 32-bit value; the remainder keeps its sign, so -1 gives
  // accessor 0 (check byte 0), as does any remainder below it.
  const auto selector = static_cast<int32_t>(static_cast<uint32_t>(e));
  return ByAccessor(static_cast<int64_t>(selector % m) + 1);
}

std::optional<uint8_t> Twb_MsgSender::CheckUnsigned(uint32_t e) const {
  const int m = Keys().Modulus();
  if (m <= 0) return std::nullopt;
  return ByAccessor(static_cast<int64_t>(e % static_cast<uint32_t>(m)) + 1);
}

void Twb_MsgSender::Queue(const std::string& message) {
  if (wb_Commute) wb_Commute->SendMsg(message);
}

void Twb_MsgSender::SendLogin(const std::string& account, const std::string& password,
                              const std::string& launchAccount) {
  const std::string name = NormalizeAccountName(account, launchAccount);
  TNetCommon_Write& w = wb_NetWrite;
  w.Clear();
  w.WriteCode(0x01);
  w.WriteByte(0x00);
  w.WriteString(StripSpacesLower(name));
  w.WriteString(StripSpacesLower(password));
  w.WriteString(StripSpacesLower(wb_FileVersion.Text));
  const std::string message = w.GetData();
  w.Clear();
  Queue(message);
}
