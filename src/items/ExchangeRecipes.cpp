/*
 * Turns the exchange recipe file into a list of records: LoadExchangeRecipes fetches the bytes and
 * ReadExchangeRecipes cuts them up with a cursor that only moves forward. The order of the reads
 * is the file layout, and they must add up to kExchangeRecordBytes: 2 + 1 + 5 x 5 + 2 + 1 + 4 x 3
 * + 4 = 47.
 */
#include "items/ExchangeRecipes.h"

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"

namespace {

// Checks no bounds itself; the caller must limit the record count first. It refers to the bytes
// without copying them.
struct TCursor {
  const std::string& B;
  size_t At;
  uint8_t U8() { return static_cast<uint8_t>(B[At++]); }
  uint16_t U16() {
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | U8() << 8);
  }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | static_cast<uint32_t>(U16()) << 16;
  }
};

}  // namespace

std::vector<TExchangeRecipe> ReadExchangeRecipes(const std::string& Bytes, const std::string& Name) {
  std::vector<TExchangeRecipe> out;
  if (Bytes.size() < 4) {
    if (!Bytes.empty()) WriteErrorLog(Format("%s: %d bytes, no record count", Name.c_str(), static_cast<int>(Bytes.size())));
    return out;
  }
  TCursor c{Bytes, 2};
  const uint16_t count = c.U16();
  // Whole records after the 4 leading bytes: 100 bytes give 96 / 47 = 2.
  const size_t whole = (Bytes.size() - 4) / kExchangeRecordBytes;
  size_t n = count;
  if (whole < n) {
    WriteErrorLog(Format("%s: announces %d recipes but holds %d", Name.c_str(), count, static_cast<int>(whole)));
    n = whole;
  }
  out.resize(n);
  for (TExchangeRecipe& r : out) {
    r.RecipeNo = c.U16();
    r.Group = c.U8();
    for (TExchangeCondition& k : r.Conditions) {
      k.Kind = c.U8();
      k.Value = c.U32();
    }
    r.ResultItem = c.U16();
    r.ResultCount = c.U8();
    for (TExchangeNeed& need : r.Needs) {
      need.Item = c.U16();
      need.Count = c.U8();
    }
    r.Money = c.U32();
  }
  return out;
}

std::vector<TExchangeRecipe> LoadExchangeRecipes() {
  std::string bytes;
  if (!ReadWholeFile(wb_DataFolder + "dat\\Exchange.dat", bytes)) return {};
  return ReadExchangeRecipes(bytes, "Exchange.dat");
}
