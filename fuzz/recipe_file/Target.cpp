// The crafting recipe file: any bytes give the whole records they hold (never past the
// slots), an index that points only at records of its item, and recipe lists and
// requirement lines made from them without reading outside the records.
#include <string>

#include "common/FuzzTarget.h"
#include "engine/tables/Fep_ComPos.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/crafting/RecipeListBuilder.h"

namespace {

struct TAnyGame final : IRecipeListGame {
  uint32_t AnyTool = 0;
  bool HasSkillLevel(uint8_t Kind, uint8_t, uint16_t Level) const override { return Kind % 2 == 0 || Level < 10; }
  uint32_t Tool() const override { return AnyTool; }
  uint16_t PracticeSetting(uint8_t, uint8_t) const override { return 20; }
  uint8_t PanelMode() const override { return 2; }
  uint16_t MapNo() const override { return 9602; }
  std::pair<uint8_t, uint8_t> HqFacility(int) const override { return {2, 3}; }
  std::string ItemName(uint16_t Item) const override { return std::to_string(Item); }
  uint8_t ItemType(uint16_t Item) const override { return static_cast<uint8_t>(Item); }
  bool MarkedResult(uint16_t Item) const override { return Item % 3 == 0; }
  bool Undroppable(uint16_t Item) const override { return Item % 5 == 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TFep_ComPos table;
  table.Parse(bytes);
  const size_t whole = size / TFep_ComPos::kRecordSize;
  FUZZ_CHECK(table.Count() == static_cast<int32_t>(whole));
  for (int32_t i = 1; i <= table.Count(); ++i) {
    const CraftRecipe& r = table.Record(i);
    const uint8_t* at = data + static_cast<size_t>(i - 1) * TFep_ComPos::kRecordSize;
    FUZZ_CHECK(r.ResultItem == (at[0] | at[1] << 8));
    const uint16_t recipe = table.RecipeOf(r.ResultItem);
    FUZZ_CHECK(r.ResultItem == 0 ? recipe == 0 : recipe >= i && table.Record(recipe).ResultItem == r.ResultItem);
    if (i <= 64) RecipeRequirementLines(r);
  }
  TAnyGame game;
  for (const uint32_t tool : {45006u, 45292u, 45246u, 45231u, 45004u}) {
    game.AnyTool = tool;
    for (const uint16_t code : {11, 23, 25, 93, 99, 110, 201, 40145, 41001, 41010, 41037, 41262, 42115, 45011, 45205,
                                45215, 45242, 45244, 58098, 61262}) {
      const TRecipeList list = crafting::BuildRecipeList(code, table, game, "");
      FUZZ_CHECK(list.Rows.size() <= crafting::kMaxRows);
      for (const TRecipeRow& row : list.Rows) FUZZ_CHECK(row.Item != 0);
    }
  }
  return 0;
}
