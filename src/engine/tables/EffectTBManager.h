#pragma once
// The effect table "dat\Effect.dat": every kind of timed effect with its texts and
// its parameter lists, parsed once at load time from "name:value;" texts.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tables/EffectRecord.h"

// The parameter names by position; an item's NameIndex is its position here.
extern const std::array<const char*, 31> EffectParamNames;

class TEffectTBManager {
 public:
  TEffectTBManager() = default;

  // False when the file is missing or unreadable (the table is then unchanged);
  // otherwise replaces the table with the file's records and parses their texts.
  bool Load(const std::string& path);
  // The first record with this id; nullptr when none.
  const EffectRecord* FindEffect(int32_t effectId) const;
  // Fills Count1..Count4 and List1..List4 of every record from its texts.
  void ParseParams();
  // Position of the name in EffectParamNames (exact; the last match wins); 0 when absent.
  static int32_t ParamIndex(const std::string& name);
  // Parses one "name:value;" text into at most eight items; returns the count.
  static int32_t ParseParamText(const std::string& text, EffectParam (&list)[8]);

  std::vector<EffectRecord> Records;
  int32_t Count = 0;
};

// The program's effect table, created and loaded by the main form.
extern TEffectTBManager* wb_EffectTB;
