/*
 * Makes run-length picture entries for the comparison with the plain decoder: a small one with
 * runs, one with a full palette, and one whose run leaves its row. Each is followed by bytes for
 * the separate row unpacking and by the shared draw script.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/PictureWriter.h"

FUZZ_SEEDS(rle_picture) {
  std::string draws;
  for (int kind = 0; kind < 8; ++kind)
    draws += std::string{2, 1, static_cast<char>(kind), static_cast<char>(kind & 1), 0, 0, 5, 4, 40, 7, 0x34, 0x12};
  const std::string shape = std::string{7, 5, 7, 5};
  std::vector<uint8_t> indexes(7 * 5);
  // Every eleven indexes begin with five equal ones and go on with changing ones, so both runs and
  // single values occur.
  for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<uint8_t>(i % 11 < 5 ? 3 : i % 4);
  seeds.Add("runs", fuzz::Part(fixtures::BuildRle8Picture(7, 5, -3, 4, {0, 0x1111, 0x2222, 0x3333}, indexes)) +
                        shape + std::string{20, 10} + draws);
  std::vector<uint16_t> palette(256);
  // Gives each index its own colour, from 0 up to 255 * 257 = 65535, so a wrong index shows as a
  // wrong pixel.
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint16_t>(i * 257);
  std::vector<uint8_t> ramp(30 * 6);
  // Neighbours differ by 7 modulo 256, so there is no run to pack.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i * 7);
  seeds.Add("literal", fuzz::Part(fixtures::BuildRle8Picture(30, 6, 0, 0, palette, ramp)) + shape +
                           std::string{30, 20} + draws);
  // A run passing its row, and a palette cut to an odd byte.
  seeds.Add("overrun", fuzz::Part(fixtures::BuildRle8Entry(4, 3, 0, 0, {0x1234, 0x5678}, std::string("\x06\x01\x02\x00\x00\x01\x02", 7), 3)) +
                           shape + std::string{8, 8} + draws);
}
