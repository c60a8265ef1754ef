// The exchange counter's recipes: any bytes give at most the records they hold whole
// (never more than the count announces), each read from its own 47 bytes.
#include <string>

#include "common/FuzzTarget.h"
#include "items/ExchangeRecipes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<TExchangeRecipe> recipes = ReadExchangeRecipes(bytes, "fuzz");
  const size_t whole = size >= 4 ? (size - 4) / kExchangeRecordBytes : 0;
  const size_t count = size >= 4 ? static_cast<size_t>(data[2] | data[3] << 8) : 0;
  FUZZ_CHECK(recipes.size() <= whole);
  FUZZ_CHECK(recipes.size() <= count);
  FUZZ_CHECK(recipes.size() == std::min(whole, count));
  for (size_t i = 0; i < recipes.size(); ++i) {
    const uint8_t* r = data + 4 + i * kExchangeRecordBytes;
    FUZZ_CHECK(recipes[i].RecipeNo == (r[0] | r[1] << 8));
    FUZZ_CHECK(recipes[i].Group == r[2]);
    FUZZ_CHECK(recipes[i].ResultItem == (r[28] | r[29] << 8));
    FUZZ_CHECK(recipes[i].Needs[3].Count == r[42]);
    FUZZ_CHECK(recipes[i].Money == (r[43] | r[44] << 8 | r[45] << 16 | static_cast<uint32_t>(r[46]) << 24));
  }
  return 0;
}
