/*
 * Builds inputs of a flag byte, the two scrambled files as parts, and raw text that ends in a lone
 * lead byte.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ScrambledLines.h"

FUZZ_SEEDS(glyph_order) {
  // Doubled commas collapse, so "5,,c6a1,extra" still patches index 5 with C6A1; "8" has no code
  // and is skipped.
  const std::string gb = fixtures::BuildScrambledLines({"0,A4A1", "12999 B0A1", "5,,c6a1,extra", "-1,A1A1", "13001,A1A1",
                                                        "7,FFFFF", "x,1", "8"});
  const std::string big5 = fixtures::BuildScrambledLines({"0,B0A1", "14757,10000", "3,zz", "+4,A1A2", "99999999999,1"});
  const std::string text = "\xB0\xA1\xA4\x40 abc \xFF\xFE\x81";
  seeds.Add("both", std::string(1, '\0') + fuzz::Part(gb) + fuzz::Part(big5) + text);
  // Flag bit 0 removes the Big5 file, so neither table may change.
  seeds.Add("no_big5", std::string(1, '\1') + fuzz::Part(gb) + fuzz::Part(big5) + text);
  seeds.Add("breaks", std::string(1, '\0') + fuzz::Part(std::string("\x5D\x41\x2C\r\n\r\n\n\r", 8) + gb) + fuzz::Part(big5 + "\r") + text);
}
