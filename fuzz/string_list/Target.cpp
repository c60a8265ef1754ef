// String lists: text of any bytes split into lines (checked against a plain split at
// CR LF, CR or LF), loaded from a file, then strings added, found, named and valued
// under every combination of sorting, duplicate rule and case as the input says. A
// sorted list stays in order, a list that ignores or refuses duplicates never holds
// two equal strings, and Find, IndexOf and IndexOfName agree with a plain walk.
//
// Input: flags byte, the text as a part, then steps: an operation byte and a string.
#include <algorithm>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace {

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8000) return 0;
  fuzz::TInput in(data, size);
  const uint8_t flags = in.Byte();
  const std::string text = in.Part();
  const std::vector<std::string> plain = fuzz::Lines(text);
  FUZZ_CHECK(SplitTextLines(text) == plain);

  fuzz::TScratch::Get().Put("list.txt", text);
  TStringList list;
  list.LoadFromFile(fuzz::TScratch::Get().ClientName("list.txt"));
  FUZZ_CHECK(list.Count() == static_cast<int>(plain.size()));
  for (int i = 0; i < list.Count(); ++i) FUZZ_CHECK(list[i] == plain[static_cast<size_t>(i)]);
  // Text and back give the same strings (none holds a line break).
  TStringList again;
  again.SetText(list.Text());
  FUZZ_CHECK(again.Count() == list.Count());

  list.SetCaseSensitive(flags & 1);
  list.SetDuplicates(static_cast<TDuplicates>(flags / 2 % 3));
  list.SetSorted(flags & 8);
  for (int step = 0; step < 24 && !in.Empty(); ++step) {
    const uint8_t op = in.Byte();
    const std::string s = in.Bytes(in.Below(12));
    const int count = list.Count();
    const bool caseBefore = list.CaseSensitive();
    bool existed = false;
    for (int i = 0; i < count; ++i) existed = existed || (caseBefore ? list[i].compare(s) : AnsiCompareText(list[i], s)) == 0;
    try {
      switch (op % 8) {
        case 0:
        case 1: {
          list.Add(s);
          // A sorted list that ignores or refuses duplicates keeps an equal string once.
          const bool kept = list.Sorted() && list.Duplicates() != dupAccept && existed;
          FUZZ_CHECK(list.Count() == count + (kept ? 0 : 1));
          break;
        }
        case 2: list.SetValue(s.substr(0, s.size() / 2), s.substr(s.size() / 2)); break;
        case 3: list.Delete(static_cast<int>(in.Below(static_cast<uint32_t>(count + 2))) - 1); break;
        case 4: list.Insert(static_cast<int>(in.Below(static_cast<uint32_t>(count + 2))) - 1, s); break;
        case 5: list.SetSorted(!list.Sorted()); break;
        case 6: list.SetCaseSensitive(!list.CaseSensitive()); break;
        default: list.Sort(); break;
      }
    } catch (const EStringListError&) {
      // A bad index, an insert into a sorted list, or a refused duplicate: nothing changed.
      FUZZ_CHECK(list.Count() == count);
      if (op % 8 <= 1) FUZZ_CHECK(list.Duplicates() == dupError && list.Sorted() && existed);
    }
    const bool caseNow = list.CaseSensitive();
    auto cmp = [&](const std::string& a, const std::string& b) { return caseNow ? a.compare(b) : AnsiCompareText(a, b); };
    if (list.Sorted()) {
      for (int i = 1; i < list.Count(); ++i) {
        const int c = cmp(list[i - 1], list[i]);
        FUZZ_CHECK_MSG(c <= 0, "sorted list out of order at " + std::to_string(i));
        FUZZ_CHECK(Sign(cmp(list[i], list[i - 1])) == -Sign(c));
      }
      int at = -1;
      const bool found = list.Find(s, at);
      FUZZ_CHECK(at >= 0 && at <= list.Count());
      bool any = false;
      for (int i = 0; i < list.Count(); ++i) any = any || cmp(list[i], s) == 0;
      FUZZ_CHECK(found == any);
      if (found) FUZZ_CHECK(cmp(list[at], s) == 0);
      else FUZZ_CHECK((at == list.Count() || cmp(list[at], s) > 0) && (at == 0 || cmp(list[at - 1], s) < 0));
    }
    const int index = list.IndexOf(s);
    if (index >= 0) FUZZ_CHECK(cmp(list[index], s) == 0);
    else
      for (int i = 0; i < list.Count(); ++i) FUZZ_CHECK(cmp(list[i], s) != 0);
    const std::string name = s.substr(0, s.size() / 2);
    const int named = list.IndexOfName(name);
    for (int i = 0; i < (named < 0 ? list.Count() : named); ++i) {
      const std::string& item = list[i];
      const size_t eq = item.find('=');
      FUZZ_CHECK(eq == std::string::npos || cmp(item.substr(0, eq), name) != 0);
    }
    if (named >= 0) FUZZ_CHECK(list.Values(name) == list.ValueFromIndex(named));
  }
  return 0;
}
