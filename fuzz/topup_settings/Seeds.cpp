/*
 * Offers the settings reader a fixture ini, a short hand-written one and an empty file.
 */
#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/TopUpFixtures.h"

FUZZ_SEEDS(topup_settings) {
  seeds.Add("demo", DemoTopUpIni());
  seeds.Add("hosts_only", "[topup]\nPayHost = \"http://p\"\nAtmHost=a\n[Other]\nCardHost=c\n");
  seeds.Add("empty", "");
}
