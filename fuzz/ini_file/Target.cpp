// Ini files: a file of any bytes, then reads and writes as the input says. What a write
// accepts reads back (trimmed, a pair of quotes removed), integers round-trip, a
// deleted key or erased section is gone, and every line the write did not touch stays
// byte for byte.
//
// Input: the file as a part, then steps: an operation byte and the section, key and
// value, each as a part.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace {

std::string Unquoted(std::string v) {
  v = Trim(v);
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
  return v;
}

// True when b is a with one line changed (added 0) or with `added` lines inserted in one
// place: the common head and tail cover all of a but the changed line.
bool OneEdit(const std::vector<std::string>& a, const std::vector<std::string>& b, size_t added) {
  if (b.size() != a.size() + added) return false;
  size_t head = 0, tail = 0;
  while (head < a.size() && a[head] == b[head]) ++head;
  while (tail < a.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  return head + tail + (added == 0 ? 1 : 0) >= a.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8000) return 0;
  fuzz::TInput in(data, size);
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("game.ini", in.Part());
  const std::string name = scratch.ClientName("game.ini");
  TIniFile ini(name);
  for (int step = 0; step < 12 && !in.Empty(); ++step) {
    const uint8_t op = in.Byte();
    const std::string section = in.Part(), key = in.Part(), value = in.Part();
    std::string before;
    ReadWholeFile(name, before);
    switch (op % 6) {
      case 0:
      case 1: {
        const bool ok = op % 6 == 0 ? ini.WriteString(section, key, value) : ini.WriteInteger(section, key, static_cast<int>(value.size()) - 5);
        const std::string written = op % 6 == 0 ? value : std::to_string(static_cast<int>(value.size()) - 5);
        std::string after;
        ReadWholeFile(name, after);
        if (!ok) {
          FUZZ_CHECK_MSG(after == before, "a refused write changed the file");
          break;
        }
        // Read back. Names are found as the file spells them, trimmed; a name with
        // blanks at its ends is written as given and not found again by itself.
        const std::string s = section, k = key;
        if (Trim(s) != s || Trim(k) != k) break;
        FUZZ_CHECK_MSG(ini.ReadString(s, k, "\x01-none") == Unquoted(written), "[" + s + "] " + k + " does not read back");
        FUZZ_CHECK(ini.ValueExists(s, k) && ini.SectionExists(s));
        if (op % 6 == 1) FUZZ_CHECK(ini.ReadInteger(s, k, 12345) == static_cast<int>(value.size()) - 5);
        // One line changed, or one or two added; the others are as they were, in order.
        const std::vector<std::string> a = fuzz::Lines(before), b = fuzz::Lines(after);
        FUZZ_CHECK_MSG(OneEdit(a, b, 0) || OneEdit(a, b, 1) || OneEdit(a, b, 2), "a write disturbed other lines");
        break;
      }
      case 2: {
        FUZZ_CHECK(ini.DeleteKey(section, key));
        FUZZ_CHECK(!ini.ValueExists(section, key));
        FUZZ_CHECK(ini.ReadString(section, key, "\x01-none") == "\x01-none");
        break;
      }
      case 3: {
        FUZZ_CHECK(ini.EraseSection(section));
        FUZZ_CHECK(!ini.SectionExists(section));
        break;
      }
      case 4: {
        TStringList values;
        ini.ReadSectionValues(section, values);
        // Each key once, with the value a read gives.
        for (int i = 0; i < values.Count(); ++i) {
          const std::string k = values.Names(i);
          FUZZ_CHECK(!k.empty());
          FUZZ_CHECK(values.IndexOfName(k) == i);
          FUZZ_CHECK(ini.ReadString(section, k, "\x01") == values.ValueFromIndex(i));
        }
        FUZZ_CHECK(ini.SectionExists(section) == (values.Count() > 0));
        break;
      }
      default: {
        const int v = ini.ReadInteger(section, key, -777);
        const bool b = ini.ReadBool(section, key, true);
        FUZZ_CHECK(b == (ini.ReadInteger(section, key, 1) != 0));
        if (!ini.ValueExists(section, key)) FUZZ_CHECK(v == -777);
        break;
      }
    }
  }
  return 0;
}
