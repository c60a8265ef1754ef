/*
 * Parses the book list into two module-level vectors and answers lookups from them. Loading
 * empties both first and fills them only after the whole file has passed its checks, so readers
 * find a complete table or an empty one, never part of one.
 */
#include "engine/tables/BookTable.h"

#include "engine/util/EngineLog.h"
#include "platform/Files.h"

namespace {

std::vector<uint16_t> Secret;
std::vector<TManualRow> ManualList;

bool U16(const std::string& b, size_t& at, uint16_t& v) {
  if (at + 2 > b.size()) return false;
  // The casts to uint8_t keep bytes above 127 from widening as negative numbers. The low byte
  // comes first: 0x34, 0x12 gives 0x1234.
  v = static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
  at += 2;
  return true;
}

}  // namespace

void ClearBookList() {
  Secret.clear();
  ManualList.clear();
}

bool ParseBookList(const std::string& bytes, std::string& why) {
  ClearBookList();
  const auto fail = [&why](const char* reason) {
    why = reason;
    ClearBookList();
    return false;
  };
  // Input shorter than four bytes compares unequal, so an empty file fails here too.
  if (bytes.compare(0, 4, "BKL1") != 0) return fail("no BKL1 mark");
  size_t at = 4;
  uint16_t n = 0, m = 0;
  if (!U16(bytes, at, n)) return fail("cut short before the secret books");
  if (n > kSecretBookRows) return fail("more secret books than the list holds");
  std::vector<uint16_t> secret(n);
  for (uint16_t& s : secret)
    if (!U16(bytes, at, s)) return fail("cut short in the secret books");
  if (!U16(bytes, at, m)) return fail("cut short before the manuals");
  if (m > kManualRows) return fail("more manuals than the list holds");
  std::vector<TManualRow> manuals(m);
  for (TManualRow& r : manuals)
    if (!U16(bytes, at, r.Manual) || !U16(bytes, at, r.Base)) return fail("cut short in the manuals");
  // The length must match exactly: two secret books and one manual take 4 + 2 + 4 + 2 + 4 = 16
  // bytes.
  if (at != bytes.size()) return fail("bytes after the manuals");
  Secret = std::move(secret);
  ManualList = std::move(manuals);
  return true;
}

void LoadBookList(const std::string& dataFolder) {
  ClearBookList();
  std::string bytes, why;
  if (!ReadWholeFile(dataFolder + "Dat\\BookList.dat", bytes)) return;
  if (!ParseBookList(bytes, why)) EngineLogError("Dat\\BookList.dat: " + why + "; no books to bind");
}

const std::vector<uint16_t>& SecretBooks() { return Secret; }
const std::vector<TManualRow>& Manuals() { return ManualList; }

uint16_t GetManualBaseBook(uint16_t item) {
  // Item 0 is refused up front, so a row whose manual is 0 cannot match.
  if (item == 0) return 0;
  for (const TManualRow& r : ManualList)
    if (r.Manual == item) return r.Base;
  return 0;
}

bool IsExcludedSecretBook(uint16_t item) {
  struct TSpan {
    uint16_t First, Last;
  };
  // Both ends of a span are excluded: 57031 and 57032 are, while 57033 lies between two spans and
  // is not.
  static constexpr TSpan kExcluded[] = {{57003, 57003}, {57027, 57027}, {57031, 57032}, {57034, 57035},
                                        {57037, 57039}, {57055, 57060}, {57087, 57089}, {57092, 57093},
                                        {57113, 57113}, {57122, 57122}, {57130, 57130}, {57137, 57137},
                                        {57159, 57160}, {57163, 57163}};
  for (const TSpan& s : kExcluded)
    if (item >= s.First && item <= s.Last) return true;
  return false;
}
