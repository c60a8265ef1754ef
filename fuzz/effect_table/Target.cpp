// The effect table "dat\Effect.dat": a u32 count and 1,957-byte records whose four
// "name:value;" texts are parsed into parameter lists at load. A file that holds its
// count of records loads them byte for byte (but the lists), the lists as a plain
// parse of the texts gives them; any other file is refused and the table kept.
//
// Input: flags byte (file present), the file as a part.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/tables/EffectTBManager.h"

namespace {

int PlainInt(const std::string& t) {
  if (t.empty()) return 0;
  size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) return 0;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + (t[i] - '0');
    if (v > (1LL << 31)) return 0;
  }
  if (t[0] == '-') v = -v;
  return v > INT32_MAX ? 0 : static_cast<int>(v);
}

std::vector<std::string> Split(const std::string& t, char d) {
  std::vector<std::string> out(1);
  for (char c : t) {
    if (c == d) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// "name:value;..." into at most eight items, stopping at the first empty one.
int PlainParse(const std::string& text, EffectParam (&list)[8]) {
  std::memset(list, 0, sizeof list);
  if (text.empty()) return 0;
  const std::vector<std::string> items = Split(text, ';');
  int count = 0;
  for (size_t i = 0; i < items.size() && i < 8 && !items[i].empty(); ++i) {
    const std::vector<std::string> parts = Split(items[i], ':');
    int index = 0;
    for (size_t k = 0; k < EffectParamNames.size(); ++k)
      if (parts[0] == EffectParamNames[k]) index = static_cast<int>(k);
    list[i].NameIndex = index & 0x7F;
    list[i].Value = parts.size() > 1 ? PlainInt(parts[1]) : 0;
    count = static_cast<int>(i) + 1;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/Effect.dat", present);
  TEffectTBManager table;
  table.Records.resize(1);
  table.Records[0].EffectId = 4242;
  const bool ok = table.Load(fuzz::TScratch::Get().ClientName("dat\\Effect.dat"));
  uint32_t count = 0;
  if (file.size() >= 4) std::memcpy(&count, file.data(), 4);
  const bool fits = present && file.size() >= 4 && uint64_t{count} * sizeof(EffectRecord) <= file.size() - 4;
  FUZZ_CHECK_MSG(ok == fits, ok ? "loaded a short table" : "refused a whole table");
  if (!ok) {
    FUZZ_CHECK(table.Records.size() == 1 && table.Records[0].EffectId == 4242);
    return 0;
  }
  FUZZ_CHECK(table.Records.size() == count && table.Count == static_cast<int32_t>(count));
  for (uint32_t i = 0; i < count; ++i) {
    EffectRecord want;
    std::memcpy(&want, file.data() + 4 + size_t{i} * sizeof want, sizeof want);
    want.Count1 = PlainParse(ShortStr(want.Text1), want.List1);
    want.Count2 = PlainParse(ShortStr(want.Text2), want.List2);
    want.Count3 = PlainParse(ShortStr(want.Text3), want.List3);
    want.Count4 = PlainParse(ShortStr(want.Text4), want.List4);
    FUZZ_CHECK_MSG(std::memcmp(&want, &table.Records[i], sizeof want) == 0, "record " + std::to_string(i));
    FUZZ_CHECK(table.FindEffect(want.EffectId) != nullptr && table.FindEffect(want.EffectId)->EffectId == want.EffectId);
  }
  return 0;
}
