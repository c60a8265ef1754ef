/*
 * Reads and edits ini files as a list of raw lines, so that an edit touches only the lines it
 * concerns. Each public call loads the file into a TIniText, finds the section's line range with
 * FindSection and then looks for keys inside it with FindKey or KeyLine. Writers change the list
 * and save it whole; nothing is kept between calls except the file name. The helpers report
 * positions as indexes into the list, which go stale as soon as lines are inserted or erased.
 */
#include "platform/IniFile.h"

#include <vector>

#include "platform/Files.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace {

// Text and Break together are the exact bytes of the line, which lets Save rebuild untouched lines
// unchanged.
struct TLine {
  std::string Text;
  std::string Break;  // "\r\n", "\r", "\n" or "" for a last line without one
};

struct TIniText {
  std::vector<TLine> Lines;
  std::string Break = "\r\n";  // used for lines we add: the file's own first break

  void Load(const std::string& fileName) {
    std::string data;
    // A file that cannot be read leaves Lines empty and Break at its default, so callers see an
    // empty file.
    if (!ReadWholeFile(fileName, data)) return;
    bool sawBreak = false;
    size_t pos = 0;
    while (pos < data.size()) {
      size_t end = pos;
      while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
      // Takes "\r\n" as one break, and a lone "\r" or "\n" as one each. For "a\r\nb" the first
      // pass has end 1 and next 3; the second ends at the end of the data with an empty break.
      size_t next = end;
      if (next < data.size() && data[next] == '\r') ++next;
      if (next < data.size() && data[next] == '\n' && (next == end || data[next - 1] == '\r')) ++next;
      Lines.push_back({data.substr(pos, end - pos), data.substr(end, next - end)});
      if (!sawBreak && next > end) {
        Break = Lines.back().Break;
        sawBreak = true;
      }
      pos = next;
    }
  }

  bool Save(const std::string& fileName) const {
    std::string data;
    for (const auto& line : Lines) data += line.Text + line.Break;
    return WriteWholeFile(fileName, data);
  }
};

// Takes the trimmed text between '[' and the first ']', so "[ Main ] x" gives "Main". Without a
// ']' the rest of the line is the name. The count is close - 1 because the name starts at index 1.
bool SectionName(const std::string& text, std::string& name) {
  const std::string t = TrimLeft(text);
  if (t.empty() || t[0] != '[') return false;
  const size_t close = t.find(']');
  name = Trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// Splits at the first '=', so "path=a=b" gives key "path" and value "a=b". The outputs mean
// something only when the result is true; key may be overwritten even on false.
bool KeyLine(const std::string& text, std::string& key, std::string& value) {
  const std::string t = TrimLeft(text);
  if (t.empty() || t[0] == ';' || t[0] == '[') return false;
  const size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(std::string_view(t).substr(0, eq));
  if (key.empty()) return false;
  value = Trim(std::string_view(t).substr(eq + 1));
  // The size check keeps a value that is a single quote character from counting as its own closing
  // quote.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  return true;
}

// Lines [first, last) of the first section with that name; false when none.
bool FindSection(const TIniText& ini, std::string_view section, size_t& first, size_t& last) {
  std::string name;
  for (size_t i = 0; i < ini.Lines.size(); ++i) {
    if (!SectionName(ini.Lines[i].Text, name) || !SameText(name, section)) continue;
    // The range leaves out the header, which is therefore at first - 1. With the lines "[A]",
    // "x=1", "[B]", section "a" gives first 1 and last 2. On a miss neither is set, so callers
    // must test the result before using them.
    first = i + 1;
    last = first;
    while (last < ini.Lines.size() && !SectionName(ini.Lines[last].Text, name)) ++last;
    return true;
  }
  return false;
}

// The line of the first matching key in [first, last), or last; its value and its
// spelling in the file.
size_t FindKey(const TIniText& ini, size_t first, size_t last, std::string_view ident, std::string* value,
               std::string* spelling = nullptr) {
  std::string key, v;
  for (size_t i = first; i < last; ++i) {
    if (KeyLine(ini.Lines[i].Text, key, v) && SameText(key, ident)) {
      if (value != nullptr) *value = v;
      if (spelling != nullptr) *spelling = key;
      return i;
    }
  }
  return last;
}

bool HasBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// A key that is present with an empty value returns the empty text, not def; def is for a missing
// section or key.
std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
  TIniText ini;
  ini.Load(FFileName);
  size_t first, last;
  std::string value;
  if (FindSection(ini, section, first, last) && FindKey(ini, first, last, ident, &value) < last) return value;
  return std::string(def);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
  const std::string s = ReadString(section, ident, "");
  // An empty value and a missing key look the same here, and both give def.
  return s.empty() ? def : StrToIntDef(s, def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::ReadSectionValues(std::string_view section, TStringList& strings) const {
  strings.Clear();
  TIniText ini;
  ini.Load(FFileName);
  size_t first, last;
  if (!FindSection(ini, section, first, last)) return;
  std::vector<std::string> seen;
  std::string key, value;
  for (size_t i = first; i < last; ++i) {
    if (!KeyLine(ini.Lines[i].Text, key, value)) continue;
    bool again = false;
    // Compares as FindKey does, so of "Key=1" and "key=2" only the first is listed, matching what
    // ReadString returns.
    for (const auto& k : seen) again = again || SameText(k, key);
    if (again) continue;
    seen.push_back(key);
    strings.Add(key + "=" + value);
  }
}

bool TIniFile::SectionExists(std::string_view section) const {
  TIniText ini;
  ini.Load(FFileName);
  size_t first, last;
  std::string key, value;
  if (!FindSection(ini, section, first, last)) return false;
  for (size_t i = first; i < last; ++i)
    if (KeyLine(ini.Lines[i].Text, key, value)) return true;
  return false;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  TIniText ini;
  ini.Load(FFileName);
  size_t first, last;
  return FindSection(ini, section, first, last) && FindKey(ini, first, last, ident, nullptr) < last;
}

// All checks come before the file is loaded, so a refused write leaves it untouched.
bool TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  // A key line that starts with ';' is a comment and one that starts with '[' a section
  // header: such a key could never be read back, and the second would take the keys
  // below it into a section of its own.
  const std::string key = Trim(ident);
  if (HasBreak(section) || HasBreak(ident) || HasBreak(value) || section.find(']') != std::string_view::npos ||
      ident.find('=') != std::string_view::npos || key.empty() || key[0] == ';' || key[0] == '[')
    return false;
  TIniText ini;
  ini.Load(FFileName);
  const std::string keyLine = std::string(ident) + "=" + std::string(value);
  size_t first, last;
  size_t at;  // where a new key line goes
  const bool haveSection = FindSection(ini, section, first, last);
  if (haveSection) {
    std::string spelling;
    const size_t k = FindKey(ini, first, last, ident, nullptr, &spelling);
    if (k < last) {
      ini.Lines[k].Text = spelling + "=" + std::string(value);  // the key keeps its spelling
      return ini.Save(FFileName);
    }
    at = last;
    while (at > first && Trim(ini.Lines[at - 1].Text).empty()) --at;
  } else {
    at = ini.Lines.size();
  }
  // The line before the insertion point may be the file's last one without a break.
  if (at > 0 && ini.Lines[at - 1].Break.empty()) ini.Lines[at - 1].Break = ini.Break;
  std::vector<TLine> added;
  if (!haveSection) added.push_back({"[" + std::string(section) + "]", ini.Break});
  added.push_back({keyLine, ini.Break});
  ini.Lines.insert(ini.Lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
  return ini.Save(FFileName);
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
  return WriteString(section, ident, IntToStr(value));
}

bool TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  return WriteString(section, ident, value ? "1" : "0");
}

bool TIniFile::EraseSection(std::string_view section) {
  TIniText ini;
  ini.Load(FFileName);
  size_t first, last;
  bool changed = false;
  // Searches again from the top after each erase, since the old indexes no longer fit. Starting at
  // first - 1 removes the header too, so the loop ends.
  while (FindSection(ini, section, first, last)) {
    ini.Lines.erase(ini.Lines.begin() + static_cast<std::ptrdiff_t>(first - 1),
                    ini.Lines.begin() + static_cast<std::ptrdiff_t>(last));
    changed = true;
  }
  // When nothing matched, the file is not written and the call counts as a success.
  return !changed || ini.Save(FFileName);
}

bool TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  TIniText ini;
  ini.Load(FFileName);
  size_t first, last;
  if (!FindSection(ini, section, first, last)) return true;
  bool changed = false;
  // Each erase shortens the section by one line, so last moves down with it; otherwise the search
  // would run into the next section's header and keys.
  for (size_t k; (k = FindKey(ini, first, last, ident, nullptr)) < last; --last) {
    ini.Lines.erase(ini.Lines.begin() + static_cast<std::ptrdiff_t>(k));
    changed = true;
  }
  return !changed || ini.Save(FFileName);
}
