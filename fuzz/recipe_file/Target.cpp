// The crafting recipe file: any bytes give the whole records they hold (never past the
// slots), an index that points only at records of its item, and recipe lists and
// requirement lines made from them without reading outside the records.
#include <string>

#include "common/FuzzTarget.h"
#include "engine/tables/Fep_ComPos.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/crafting/RecipeListBuilder.h"
#include "world/Role.h"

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
  // The rules read the own role's held tool (no session: crafting's state reads as
  // none, the map as 0).
  static Twb_Role role;
  wb_Role1 = &role;
  for (const uint32_t tool : {45006u, 45292u, 45246u, 45231u, 45004u}) {
    role.FWorkTool = tool;
    for (const uint16_t code : {11, 23, 25, 93, 99, 110, 201, 40145, 41001, 41010, 41037, 41262, 42115, 45011, 45205,
                                45215, 45242, 45244, 58098, 61262}) {
      const TRecipeList list = crafting::BuildRecipeList(code, table, "");
      FUZZ_CHECK(list.Rows.size() <= crafting::kMaxRows);
      for (const TRecipeRow& row : list.Rows) FUZZ_CHECK(row.Item != 0);
    }
  }
  wb_Role1 = nullptr;
  return 0;
}
