/*
 * Turns a request's selector into a serial and check byte and passes finished messages to the
 * connection. Guard ties the steps together: it tests the modulus, draws a serial, lets the caller
 * compute a selector from it, and reduces that to an accessor number whose byte comes from the
 * current key source. That source is the program's own key state unless SetCheckKeys has put
 * another in its place, so the modulus and the check bytes come from the same object.
 */
#include "net/requests/MsgSender.h"

#include <limits>
#include <stdexcept>

#include "net/Commute.h"
#include "net/KeySchedule.h"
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
  const int step = FSerialStep != 0 ? FSerialStep : 1 + Random(5);
  // Tested before the addition because signed overflow is undefined; when this throws, FSerial
  // keeps its old value.
  if (FSerial > std::numeric_limits<int32_t>::max() - step) throw std::overflow_error("message serial overflow");
  FSerial += step;
  return FSerial;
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
  // With M = 7, selector 16 leaves 2 and asks accessor 3; selector -3 leaves -3, giving accessor
  // -2 and so byte 0.
  return ByAccessor(static_cast<int64_t>(selector % m) + 1);
}

std::optional<uint8_t> Twb_MsgSender::CheckUnsigned(uint32_t e) const {
  const int m = Keys().Modulus();
  if (m <= 0) return std::nullopt;
  // M is cast too, so the whole division is unsigned: with M = 7, 4294967295 leaves 3 and asks
  // accessor 4, where CheckSigned would read -1.
  return ByAccessor(static_cast<int64_t>(e % static_cast<uint32_t>(m)) + 1);
}

std::optional<Twb_MsgSender::TGuard> Twb_MsgSender::Guard(const std::function<int64_t(int32_t)>& selector) {
  if (!CanCheck()) return std::nullopt;
  const int32_t serial = NextSerial();
  return TGuard{serial, *CheckSigned(selector(serial))};
}

void Twb_MsgSender::Queue(const std::string& message) {
  // Without a connection the message is dropped silently, and the caller gets no sign of it.
  if (wb_Commute) wb_Commute->SendMsg(message);
}
