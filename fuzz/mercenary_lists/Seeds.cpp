#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// Step 0: a mercenary list (3 opens, 7 closes); step 1: a prison message (1 list, 2
// rescue result).
std::string Mercenaries(bool Close, const std::string& Payload) {
  return fuzz::U8(0) + fuzz::U8(Close ? 1 : 0) + fuzz::Part(Payload);
}
std::string Prison(bool Result, const std::string& Payload) {
  return fuzz::U8(1) + fuzz::U8(Result ? 1 : 0) + fuzz::Part(Payload);
}
std::string Action(uint8_t Step, uint8_t Arg) { return fuzz::U8(Step) + fuzz::U8(Arg); }

std::string Record(uint8_t Number, const std::string& Name) {
  return fuzz::U8(Number) + fuzz::U8(static_cast<uint8_t>(Name.size())) + Name + fuzz::U8(5) + fuzz::U32(100) +
         fuzz::U32(50) + fuzz::U32(90) + fuzz::U8(2);
}

std::string Inmates(int Count) {
  std::string s = fuzz::U8(0) + fuzz::U8(0);
  for (int i = 0; i < Count; ++i) s += fuzz::U32(30001 + i) + fuzz::U32(2880u * i);
  return s;
}

}  // namespace

FUZZ_SEEDS(mercenary_lists) {
  seeds.Add("collect", Mercenaries(false, fuzz::U8(2) + Record(1, "a") + Record(10, "bbbbbbbbbb")) + Action(2, 1) +
                           Action(2, 2) + Action(4, 1));
  seeds.Add("count_past_records", Mercenaries(false, fuzz::U8(200) + Record(3, "c")) + Action(2, 1) + Action(2, 2));
  seeds.Add("close", Mercenaries(false, fuzz::U8(1) + Record(2, "d")) + Mercenaries(true, fuzz::U8(0)));
  seeds.Add("eleven_inmates", Prison(false, Inmates(11)) + Action(3, 1) + Action(3, 1) + Action(3, 0x89) + Action(4, 1) +
                                  Prison(true, fuzz::U16(0) + fuzz::U32(30002) + fuzz::U8(1)));
  seeds.Add("empty_jail", Prison(false, Inmates(3)) + Prison(false, Inmates(0)) + Action(3, 0x80));
  seeds.Add("ragged", Prison(false, Inmates(2) + "\x01\x02\x03") + Action(3, 0x81) + Action(4, 0));
}
