#pragma once
// A fake key state for the check bytes: M = 7, accessor k gives 0x60 + k, so each
// check byte shows which accessor was chosen.
#include <cstdint>

#include "net/CheckKeys.h"

namespace sender_test {

class TFakeKeys final : public ICheckKeys {
 public:
  int Modulus() const override { return M; }
  uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
  double RunningValue() const override { return Running; }
  int M = 7;
  double Running = 1234.9;
};

}  // namespace sender_test
