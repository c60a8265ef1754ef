/*
 * Packs one player and a list of art ids behind varying rule files. The player's bytes must follow
 * the order in which the target's FillRole reads them, or every later value shifts.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/KFLearnWriter.h"

FUZZ_SEEDS(art_learn) {
  // A player of middling values, then the arts of the demo rules and one without.
  std::string player = std::string(1, '\1') + std::string(1, '\0') + std::string(1, '\5') + fuzz::U16(10) + fuzz::U16(0);
  for (int i = 0; i < 15; ++i) player += fuzz::U16(static_cast<uint16_t>(20 * i));
  player += std::string(8, '\x14');
  for (int i = 0; i < 6; ++i) player += fuzz::U32(500);
  player += fuzz::U16(1) + fuzz::U16(0);
  // Four art slots of two u16 each: the first holds 60 and 1201, the 12 zero bytes fill the other
  // three.
  player += fuzz::U16(60) + fuzz::U16(1201) + std::string(12, '\0');
  player += fuzz::U16(10002) + std::string(6, '\0');
  std::string arts;
  for (const auto& r : fixtures::DemoLearnRules()) arts += fuzz::U32(r.ArtId);
  const std::string head = std::string(1, '\1');
  const std::string demo = fixtures::BuildKFLearnFile(fixtures::DemoLearnRules());
  // The target checks at most eight ids per input, so the first 32 bytes go here and the rest into
  // the next seed.
  seeds.Add("demo", head + fuzz::Part(demo) + fuzz::Part(player) + arts.substr(0, 32));
  seeds.Add("demo_rest", head + fuzz::Part(demo) + fuzz::Part(player) + arts.substr(32) + fuzz::U32(1207));
  seeds.Add("short", head + fuzz::Part(fixtures::BuildKFLearnFile(fixtures::DemoLearnRules(), 40)) + fuzz::Part(player) + arts);
  seeds.Add("cut", head + fuzz::Part(demo.substr(0, demo.size() - 50)) + fuzz::Part(player) + arts);
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part("") + fuzz::Part(player) + arts);
}
