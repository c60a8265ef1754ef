#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "net/NetCommon.h"

FUZZ_SEEDS(net_read) {
  TNetCommon_Write w;
  w.WriteByte(7);
  w.WriteWord(0x1234);
  w.WriteCardinal(0x89ABCDEF);
  w.WriteInteger(-5);
  w.WriteString("name");
  w.WriteString(std::string(300, 'x'));
  const std::string reads = std::string("\x00\x01\x02\x03\x05\x06", 6) + fuzz::U16(120) + std::string("\x04\x05\x07\x08\x00\x01", 6);
  seeds.Add("fields", std::string(1, '\5') + fuzz::Part(w.GetData()) + reads);
  seeds.Add("short", std::string(1, '\5') + fuzz::Part("\x03\x00ab") + reads);
  seeds.Add("late_start", std::string(1, '\12') + fuzz::Part(w.GetData()) + reads);
}
