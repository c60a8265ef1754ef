/*
 * Starting payloads for the radar's two sub-codes: results that create a radar, results refused
 * for a single field, and new levels inside and outside the range.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(radar_survey) {
  // The first byte picks 189/1 (even) or 189/5 (odd).
  seeds.Add("survey", fuzz::U8(0) + fuzz::U8(1) + fuzz::U8(3) + fuzz::U8(2) + fuzz::U16(3));
  seeds.Add("survey_on_area", fuzz::U8(0) + fuzz::U8(1) + fuzz::U8(0) + fuzz::U8(8) + fuzz::U16(65535));
  seeds.Add("survey_direction_9", fuzz::U8(0) + fuzz::U8(1) + fuzz::U8(3) + fuzz::U8(9) + fuzz::U16(3));
  seeds.Add("survey_level_6", fuzz::U8(0) + fuzz::U8(1) + fuzz::U8(6) + fuzz::U8(1) + fuzz::U16(3));
  // Four of the five payload bytes are here; the area's high byte is missing, so no radar may
  // appear.
  seeds.Add("survey_cut", fuzz::U8(0) + fuzz::U8(1) + fuzz::U8(3) + fuzz::U8(2) + "\x03");
  seeds.Add("nothing_left", fuzz::U8(0) + fuzz::U8(2));
  seeds.Add("level", fuzz::U8(1) + fuzz::U8(4));
  seeds.Add("level_9", fuzz::U8(1) + fuzz::U8(9));
  seeds.Add("level_empty", fuzz::U8(1));
}
