#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/MrgWriter.h"

FUZZ_SEEDS(archive) {
  // Reads of every kind over the first entries: ReadAt, ReadNext, ReadEntry, Seek, IndexOf.
  const std::string script = std::string("\x00\x01\x10\x00\x02\x00", 6) + std::string("\x01\x02\x05\x00", 4) +
                             std::string("\x02\x00", 2) + std::string("\x03\x01\x03\x00\x00\x00", 6) +
                             std::string("\x04\x00\x05", 3) + "alpha";
  seeds.Add("three", fuzz::Part(fixtures::BuildMrg({{"alpha", "0123456789"}, {"beta", ""}, {"Gamma", std::string(40, 'g')}})) +
                         script);
  seeds.Add("empty", fuzz::Part(fixtures::BuildMrg({})));
  std::vector<fixtures::TMrgEntry> many;
  for (int i = 0; i < 40; ++i) many.push_back({"e" + std::to_string(i), std::string(static_cast<size_t>(i * 37), static_cast<char>(i))});
  seeds.Add("forty", fuzz::Part(fixtures::BuildMrg(many)) + script + script);
  // A cut archive: the entries wholly inside stay, the rest are refused one by one.
  const std::string forty = fixtures::BuildMrg(many);
  seeds.Add("cut_half", fuzz::Part(forty.substr(0, forty.size() / 2)) + script + script);
  seeds.Add("big_entry", fuzz::Part(fixtures::BuildMrg({{"big", std::string(20000, 'b')}, {"small", "s"}})) + script);
}
