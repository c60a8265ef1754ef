/*
 * Packs whole and broken book list files; item numbers to look up are two bytes, low byte first.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/EquipBookWriter.h"

FUZZ_SEEDS(book_list) {
  const std::string demo = fixtures::DemoBookListFile();
  seeds.Add("demo", fuzz::Part(demo) + fuzz::Part(std::string("\x45\xE2", 2)) + fuzz::Part(std::string("\x00\x00", 2)));
  seeds.Add("cut", fuzz::Part(demo.substr(0, 600)) + fuzz::Part(std::string("\x45\xE2", 2)));
  seeds.Add("small", fuzz::Part(fixtures::BuildBookListFile({57001}, {{57701, 57001}, {57702, 0}})) +
                         fuzz::Part(std::string("\x45\xE2", 2)) + fuzz::Part(std::string("\x46\xE2", 2)));
  // Six bytes cannot parse: even with both lists empty, the target expects a parsed file to have
  // eight.
  seeds.Add("too_many", fuzz::Part(std::string("BKL1\xF6\x00", 6)));
}
