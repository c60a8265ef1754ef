/*
 * Gives the move table one plain file, two files whose announced count is overridden, and one file
 * with no places.
 */
#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/PlugInMoveWriter.h"

FUZZ_SEEDS(plugin_moves) {
  const auto places = fixtures::DemoMovePlaces();
  seeds.Add("demo", fixtures::BuildPlugInMoveFile(places));
  seeds.Add("count_too_large", fixtures::BuildPlugInMoveFile(places, 1000));
  seeds.Add("count_too_small", fixtures::BuildPlugInMoveFile(places, 1));
  seeds.Add("empty", fixtures::BuildPlugInMoveFile({}));
}
