/*
 * Packs repetitive text and long runs into LZSS blocks, each behind a u16 output capacity, where 0
 * means the size in the block's header.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/LzssEncoder.h"

FUZZ_SEEDS(lzss) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "abcabcabc " + std::to_string(i * 7919) + " xyzzy ";
  seeds.Add("text_header", fuzz::U16(0) + fixtures::LzssEncode(text, true));
  // Without a header the announced size is 0, so the capacity must be given here.
  seeds.Add("text_plain", fuzz::U16(static_cast<uint16_t>(text.size())) + fixtures::LzssEncode(text, false));
  // Output has to stop at 100 bytes although the block holds more.
  seeds.Add("text_cut", fuzz::U16(100) + fixtures::LzssEncode(text, true));
  // Runs and spaces: references into the ring's initial spaces and overlapping copies.
  seeds.Add("runs", fuzz::U16(0) + fixtures::LzssEncode(std::string(5000, 'a') + std::string(300, ' ') + "end", true));
}
