#pragma once
// The exchange counter's recipes, "dat\Exchange.dat": a 2-byte header (not used), a
// 16-bit count, then 47-byte records, little-endian. A recipe names up to five
// character conditions, up to four required items with their counts per unit, the
// money per unit, and the item and count received per unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TExchangeCondition {
  uint8_t Kind = 0;  // 1 online hours, 2 combat experience, 3 fame, 4 world experience, 5 a task
  uint32_t Value = 0;
};

struct TExchangeNeed {
  uint16_t Item = 0;  // 0 empty
  uint8_t Count = 0;
};

struct TExchangeRecipe {
  uint16_t RecipeNo = 0;
  uint8_t Group = 0;  // tab 1..7
  std::array<TExchangeCondition, 5> Conditions{};
  uint16_t ResultItem = 0;
  uint8_t ResultCount = 0;
  std::array<TExchangeNeed, 4> Needs{};
  uint32_t Money = 0;
};

inline constexpr size_t kExchangeRecordBytes = 47;

// The whole records of the bytes; a file shorter than its count gives the records it
// holds whole and logs the shortfall under Name.
std::vector<TExchangeRecipe> ReadExchangeRecipes(const std::string& Bytes, const std::string& Name);
// The file under the data folder; none when it is missing.
std::vector<TExchangeRecipe> LoadExchangeRecipes();
