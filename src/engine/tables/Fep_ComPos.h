#pragma once
// The crafting recipe data "dat\cmpnent.dat": a flat run of 55-byte records with no
// header, the 1-based position of a record being its recipe number. Kept in memory
// only while someone looks recipes up: made on demand from the file, freed again.
// This holds what the advanced skills read of it: the recipe of a result item and
// the skill level a recipe asks for (its first skill requirement's level, the upper
// half of the 32-bit word at offset 36).
#include <cstdint>
#include <string>
#include <vector>

class TFep_ComPos {
 public:
  static constexpr size_t kRecordSize = 55;
  static constexpr int32_t kMaxRecords = 17'000;

  // Reads "dat\cmpnent.dat" of the data folder; a missing file leaves the table empty.
  TFep_ComPos();
  // The records of a file's bytes: a trailing part record is ignored, records past
  // kMaxRecords are not read.
  void Parse(const std::string& Bytes);

  // The recipe number (1..Count) whose result is Item; the last record wins. 0 none.
  uint16_t RecipeOf(uint16_t Item) const;
  // The 32-bit requirement of a recipe; 0 outside 1..Count.
  uint32_t Requirement(uint16_t Recipe) const;
  int32_t Count() const { return FCount; }

 private:
  std::vector<uint16_t> FIndex = std::vector<uint16_t>(65'536);
  std::vector<uint32_t> FRequirements;
  int32_t FCount = 0;
};

// Present while a caller needs the recipes; made by EnsureComPos, freed by FreeComPos.
inline TFep_ComPos* wb_ComPos = nullptr;
TFep_ComPos& EnsureComPos();
void FreeComPos();
