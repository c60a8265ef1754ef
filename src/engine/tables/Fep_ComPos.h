#pragma once
// The crafting recipe data "dat\cmpnent.dat": a flat run of 55-byte records with no
// header, the 1-based position of a record being its recipe number, which the craft
// requests carry. Kept in memory only for a crafting visit (or while another caller
// looks recipes up): made on demand from the file, freed again, so every visit reads
// the file anew.
#include <cstdint>
#include <memory>
#include <string>

#pragma pack(push, 1)
struct TCraftMaterial {
  uint16_t Item;
  int32_t Count;
};
struct TCraftSkill {
  int32_t Code;
  uint16_t Level;
};
// One recipe as the file holds it. The material list ends at the first count of 0,
// the skill list at the first level of 0.
struct CraftRecipe {
  uint16_t ResultItem;  // 0: an empty record, never indexed
  TCraftMaterial Materials[5];
  uint8_t Level;
  uint8_t Reserved33;
  TCraftSkill Skills[2];
  int32_t Facility;  // 0 an ordinary recipe, else the workshop or facility it belongs to
  uint16_t OrgRank;  // organisation position asked for; 0 none
  uint8_t NoTalisman;
  uint8_t Reserved53;
  uint8_t Reserved54;
};
#pragma pack(pop)
static_assert(sizeof(CraftRecipe) == 55);

class TFep_ComPos {
 public:
  static constexpr size_t kRecordSize = sizeof(CraftRecipe);
  static constexpr int32_t kMaxRecords = 17'000;

  // Reads "dat\cmpnent.dat" of the data folder; a missing file says so in a message
  // box and leaves the table empty.
  TFep_ComPos();
  // The records of a file's bytes: a trailing part record is ignored, records past
  // kMaxRecords are neither read nor indexed (logged).
  void Parse(const std::string& Bytes);

  // The recipe number (1..Count) whose result is Item; the last record wins. 0 none.
  uint16_t RecipeOf(uint16_t Item) const;
  // The record of a recipe number; an all-zero record for 0 and numbers past the
  // slots, so a lookup that found nothing reads nothing outside them.
  const CraftRecipe& Record(int32_t Recipe) const {
    return Recipe >= 1 && Recipe <= kMaxRecords ? FRecords[static_cast<size_t>(Recipe)] : FRecords[0];
  }
  // The 32-bit word at offset 36 of a recipe (its upper half the first skill's level);
  // 0 outside 1..Count.
  uint32_t Requirement(uint16_t Recipe) const;
  int32_t Count() const { return FCount; }

 private:
  // The slots past the Whole records read stay zero; the index follows the records.
  void Finish(size_t Whole);

  // Slots 1..kMaxRecords; slot 0 stays zero and answers every number without a record.
  // Both tables are filled whole by Parse: a visit pays for one pass over them, not for
  // clearing them first.
  std::unique_ptr<CraftRecipe[]> FRecords{new CraftRecipe[kMaxRecords + 1]};
  std::unique_ptr<uint16_t[]> FIndex{new uint16_t[65'536]};
  int32_t FCount = 0;
};

// Present while a caller needs the recipes; made by EnsureComPos, freed by FreeComPos.
// It owns the table: one left at exit goes with the program.
inline std::unique_ptr<TFep_ComPos> wb_ComPos;
TFep_ComPos& EnsureComPos();
void FreeComPos();
