/*
 * Builds recipe files whose announced count agrees or disagrees with the records they hold.
 */
#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ExchangeFileWriter.h"

FUZZ_SEEDS(exchange_file) {
  const auto recipes = fixtures::DemoExchangeRecipes();
  seeds.Add("demo", fixtures::BuildExchangeFile(recipes));
  seeds.Add("count_too_large", fixtures::BuildExchangeFile(recipes, 1000));
  seeds.Add("count_too_small", fixtures::BuildExchangeFile(recipes, 2));
  seeds.Add("empty", fixtures::BuildExchangeFile({}));
  // 100 bytes hold (100 - 4) / 47 = 2 whole records.
  seeds.Add("cut", fixtures::BuildExchangeFile(recipes).substr(0, 100));
}
