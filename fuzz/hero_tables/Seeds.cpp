/*
 * Feeds the hero table target whole, one-byte-short and absent hero files, each made by repeating
 * one short unit.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/WarFieldFiles.h"

// A file as the target takes it: its size, then a unit repeated to that size.
FUZZ_SEEDS(hero_tables) {
  const std::string heroes = fixtures::WriteHeroFile(fixtures::DemoHeroes());
  const std::string notes = fixtures::WriteHeroNoteFile(fixtures::DemoHeroNotes());
  // Whole units fill each file exactly: 51 * 1473 = 75123 and 1020 * 101 = 103020.
  const std::string hero = heroes.substr(0, 1473), note = notes.substr(0, 101);
  // The length 12 keeps the zero byte, where a bare literal would end; of the four lookups, 0/1/1
  // and 1/5/1 are out of range.
  const std::string lookups = std::string("\x01\x01\x01\x33\x04\x05\x00\x01\x01\x01\x05\x01", 12);
  seeds.Add("both", std::string(1, '\3') + fuzz::U32(75123) + fuzz::Part(hero) + fuzz::U32(103020) + fuzz::Part(note) +
                        lookups);
  seeds.Add("short", std::string(1, '\3') + fuzz::U32(75122) + fuzz::Part(hero) + fuzz::U32(10) + fuzz::Part(note) +
                         lookups);
  seeds.Add("no heroes", std::string(1, '\2') + fuzz::U32(0) + fuzz::Part("") + fuzz::U32(103020) + fuzz::Part(note) +
                             lookups);
}
