/*
 * Supplies recipe files that are regular, extended by stray bytes, empty, or filled with repeated
 * and extreme numbers.
 */
#include "common/Seeds.h"
#include "fixtures/RecipeFileWriter.h"

FUZZ_SEEDS(recipe_file) {
  const auto recipes = fixtures::DemoRecipes();
  const std::string demo = fixtures::BuildRecipeFile(recipes);
  seeds.Add("demo", demo);
  seeds.Add("part_record", demo + std::string(54, '\x07'));
  seeds.Add("empty", "");
  // Item 12345 comes twice, and the index must lead to its later record; item 0 must lead to none.
  seeds.Add("duplicates", fixtures::BuildRecipeFile({{12345}, {12345, {{44151, 1}}, 1, {{190020, 1}}}, {0, {{1, 1}}}}));
  seeds.Add("names_past_the_table", fixtures::BuildRecipeFile({{49001, {{65535, -1}}, 255, {{-5, 65535}, {2147483647, 1}}, 25001, 65535}}));
}
