/*
 * Starting inputs of window messages, each an index byte the target takes modulo six and a payload
 * part.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(art_windows) {
  // Indexes: 184/5 0, 176 1, 50/43 2, 50/44 3, 169/110 4, 169/111 5.
  const std::string attrs{20, 18, 25, 15, 16, 22, 24};
  std::string record;
  // Twelve entries of four bytes make 48 bytes, so the target allows 48 / 4 = 12 lines in the
  // record but at most ten on show.
  for (uint16_t i = 0; i < 12; ++i) record += fuzz::U16(static_cast<uint16_t>(1101 + i)) + fuzz::U16(i);
  seeds.Add("record", fuzz::Message(0, record) + fuzz::Message(0, fuzz::U16(1201) + fuzz::U16(3)));
  // Seven bytes hold one whole entry and three spare bytes, so at most one line may appear.
  seeds.Add("record_ragged", fuzz::Message(0, record.substr(0, 7)));
  seeds.Add("record_empty", fuzz::Message(0, std::string()));
  seeds.Add("pill_open_close", fuzz::Message(1, fuzz::U8(5) + attrs) + fuzz::Message(1, fuzz::U8(13) + attrs) + fuzz::Message(1, fuzz::U8(2) + fuzz::U8(3)));
  seeds.Add("pill_cut", fuzz::Message(1, fuzz::U8(1) + attrs.substr(0, 4)) + fuzz::Message(1, fuzz::U8(25) + fuzz::U8(4)) + fuzz::Message(1, fuzz::U8(26)));
  seeds.Add("unique_points", fuzz::Message(2, std::string{1, 2, 3, 4, 80}) + fuzz::Message(3, fuzz::U16(209)) + fuzz::Message(2, fuzz::U8(1)));
  seeds.Add("switches", fuzz::Message(4, std::string(12, '\x07') + std::string{5, 1, 2}) + fuzz::Message(5, std::string{1, 1}) +
                            fuzz::Message(5, fuzz::U8(1)));
}
