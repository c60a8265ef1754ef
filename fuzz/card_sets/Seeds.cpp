#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/CardFileWriter.h"

FUZZ_SEEDS(card_sets) {
  // The first byte picks the file; then the file whole: the demo's sets and bonuses, a
  // count that promises more, a record cut short, a set number out of range, nothing.
  const std::string sets = fixtures::BuildCardSetsFile(fixtures::DemoCardSets());
  seeds.Add("demo_sets", std::string(1, '\x00') + sets);
  seeds.Add("demo_effects", std::string(1, '\x01') + fixtures::BuildCardEffectsFile(fixtures::DemoCardEffects()));
  seeds.Add("promises_more", std::string(1, '\x02') + fixtures::BuildCardSetsFile(fixtures::DemoCardSets(), 40));
  seeds.Add("cut", std::string(1, '\x04') + sets.substr(0, 4 + 407 + 100));
  std::vector<fixtures::TCardSetSpec> bad = fixtures::DemoCardSets();
  bad[0].Number = "99999";
  seeds.Add("range", std::string(1, '\x06') + fixtures::BuildCardSetsFile(bad));
  seeds.Add("effects_cut", std::string(1, '\x03') + fixtures::BuildCardEffectsFile(fixtures::DemoCardEffects(), 9));
  seeds.Add("empty", "");
}
