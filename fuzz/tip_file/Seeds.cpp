/*
 * Seeds for the tips file, each a file part followed by one-byte option parts that ask the panel
 * for a tip.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/TipFileWriter.h"

FUZZ_SEEDS(tip_file) {
  const std::string demo = fixtures::BuildTipFile(fixtures::DemoTips());
  seeds.Add("demo", fuzz::Part(demo) + fuzz::Part("\x01") + fuzz::Part("\x02") + fuzz::Part("\x03"));
  seeds.Add("announces_more", fuzz::Part(fixtures::BuildTipFile(fixtures::DemoTips(), 9)) + fuzz::Part("\x04"));
  // The 4-byte header, one 559-byte record and 100 bytes of the next: only one whole record
  // remains, so option 2 lies past the end.
  seeds.Add("cut", fuzz::Part(demo.substr(0, 4 + 559 + 100)) + fuzz::Part("\x01") + fuzz::Part("\x02"));
  seeds.Add("lengths_past_fields",
            fuzz::Part(fixtures::BuildTipFile({{"12", "title", "text", 255, 255, 255}})) + fuzz::Part("\x01"));
  // The explicit length keeps the zero bytes; three bytes are less than the header, so no record
  // is expected.
  seeds.Add("header_only", fuzz::Part(std::string("\x00\x00\x05", 3)) + fuzz::Part("\x00"));
}
