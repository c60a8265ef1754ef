/*
 * Builds the move request as one byte string, then hands it to the live connection. Building comes
 * first, so a bad value raises before the connection is touched.
 */
#include "net/requests/PlugInMove.h"

#include <stdexcept>

#include "net/Commute.h"
#include "net/NetCommon.h"

namespace {
constexpr uint32_t kMoveToken = 0x5E27C4A1;
}  // namespace

std::string BuildPlugInMove(int64_t index, int64_t target1, int64_t target2, int64_t target3) {
  // Without this test the 16-bit cast below would wrap, turning 65537 into 1.
  if (target1 < 0 || target1 > 0xFFFF) throw std::out_of_range("move request: target 1 outside 16 bits");
  TNetCommon_Write w;
  w.WriteCode(0xC1);
  w.WriteCode(0x03);
  w.WriteCode(0x02);
  w.WriteCardinal(kMoveToken);
  w.WriteCardinal(index);
  w.WriteWord(static_cast<uint16_t>(target1));
  w.WriteCardinal(target2);
  w.WriteCardinal(target3);
  return w.GetData();
}

void SendPlugInMove(int64_t index, int64_t target1, int64_t target2, int64_t target3) {
  const std::string message = BuildPlugInMove(index, target1, target2, target3);
  // With no connection the finished message is dropped silently.
  if (wb_Commute) wb_Commute->SendMsg(message);
}
