#pragma once
// The game's own table of the books that fragments bind into, "Dat\BookList.dat":
// the secret books in list order, and the treasured manuals with the secret book each
// is made from. Layout, integers little-endian:
//   "BKL1"
//   u16 n (at most 245), then n secret-book item numbers (u16)
//   u16 m (at most 243), then m rows {u16 manual, u16 base secret book}
// A file that does not keep to it leaves the table empty, with a log line.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kSecretBookRows = 245;
inline constexpr size_t kManualRows = 243;

struct TManualRow {
  uint16_t Manual = 0, Base = 0;
};

bool ParseBookList(const std::string& bytes, std::string& why);
// Reads "Dat\BookList.dat" of a data folder; no file leaves the table empty.
void LoadBookList(const std::string& dataFolder);
void ClearBookList();
const std::vector<uint16_t>& SecretBooks();
const std::vector<TManualRow>& Manuals();
// The secret book a treasured manual is made from; 0 for an item that is no manual.
uint16_t GetManualBaseBook(uint16_t item);
// The secret books that cannot be bound from fragments.
bool IsExcludedSecretBook(uint16_t item);
