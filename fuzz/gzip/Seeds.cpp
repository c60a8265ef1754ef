/*
 * Builds a flag byte followed by gzip data: single and joined members, stored data, trailing bytes
 * and a header checksum.
 */
#include <zlib.h>

#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/GzipWriter.h"

FUZZ_SEEDS(gzip) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i * 31) + "\r\n";
  const std::string member = fixtures::GzipMember(text);
  seeds.Add("one", std::string(1, '\1') + member);
  seeds.Add("two", std::string(1, '\0') + member + fixtures::GzipMember("tail", 9));
  seeds.Add("stored", std::string(1, '\1') + fixtures::GzipMember(text, 0));
  // "junk" does not start with 1F 8B, so unpacking ends successfully after the first member.
  seeds.Add("trailing", std::string(1, '\1') + fixtures::GzipMember("x") + "junk");
  // A header CRC (flag 2): zlib checks that member itself.
  std::string hcrc = fixtures::GzipMember("abc");
  hcrc[3] = static_cast<char>(hcrc[3] | 2);
  // The checksum is the low 16 bits of the CRC-32 over the 10 header bytes, so the flag must be
  // set first; it then goes in at offset 10, ahead of the compressed data.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(hcrc.data()), 10);
  hcrc.insert(10, fuzz::U16(static_cast<uint16_t>(crc & 0xFFFF)));
  seeds.Add("header_crc", std::string(1, '\1') + hcrc);
}
