/*
 * Builds overlay inputs from a flash table, a picture strip and a script of four-byte steps. The
 * first three seeds share table and script and differ only in the strip.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/FlashPicWriter.h"

FUZZ_SEEDS(flash_overlays) {
  using fixtures::TFlashPicSpec;
  TFlashPicSpec ring;
  ring.EntryName = "ring";
  ring.DisplayName = "ring";
  TFlashPicSpec stacked = ring;
  stacked.Key = 2;
  // The target stores the strip under the names ring and ring2 only, so a record has to use one of
  // them to find a picture.
  stacked.EntryName = "ring2";
  stacked.LoopFrame = 3;
  TFlashPicSpec own = ring;
  own.Key = 3;
  own.FrameSizeSource = 1;
  own.FrameWidth = 40;
  own.FrameHeight = 60;
  own.AnchorMode = 1;
  own.TileMode = 2;
  const std::string table = fixtures::BuildFlashPicFile({ring, stacked, own});
  // Start key 1 for 3 seconds, key 2 for good, key 3, then draw on with 20-ms frames.
  std::string script;
  for (int key : {1, 2, 3}) script += std::string{static_cast<char>(key), static_cast<char>(key == 1 ? 3 : 0)} + fuzz::U16(20);
  // Each step starts key 1 again on the next of the target's three places and moves the clock 120
  // ms, 4.8 seconds over the 40 steps.
  for (int i = 0; i < 40; ++i) script += std::string{static_cast<char>(1), static_cast<char>(3)} + fuzz::U16(120);
  seeds.Add("wide", fuzz::Part(table) + fuzz::Part(fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)) + script);
  seeds.Add("stacked", fuzz::Part(table) + fuzz::Part(fixtures::BuildFlashStrip(60, 60, 8, true, 60, 60)) + script);
  seeds.Add("no_height", fuzz::Part(table) + fuzz::Part(fixtures::BuildFlashStrip(60, 60, 2, false, 60, 0)) + script);
  seeds.Add("short_table", fuzz::Part(fixtures::BuildFlashPicFile(9, {ring})) +
                               fuzz::Part(fixtures::BuildFlashStrip(30, 20, 3, false, 30, 20)) + script);
}
