#include "platform/StringList.h"
#include "platform/Paths.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;
  }
  return lines;
}

int TStringList::Compare(std::string_view a, std::string_view b) const {
  if (!FCaseSensitive) return AnsiCompareText(a, b);
  return a.compare(b);
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index);
  return FItems[static_cast<size_t>(index)].S;
}

void TStringList::SetString(int index, const std::string& s) {
  if (FSorted) throw EStringListError("Operation not allowed on sorted list");
  CheckIndex(index);
  FItems[static_cast<size_t>(index)].S = s;
}

intptr_t TStringList::Objects(int index) const {
  CheckIndex(index);
  return FItems[static_cast<size_t>(index)].Object;
}

void TStringList::SetObject(int index, intptr_t object) {
  CheckIndex(index);
  FItems[static_cast<size_t>(index)].Object = object;
}

int TStringList::AddObject(const std::string& s, intptr_t object) {
  int index = Count();
  if (FSorted && Find(s, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) throw EStringListError("String list does not allow duplicates");
  }
  FItems.insert(FItems.begin() + index, TItem{s, object});
  return index;
}

void TStringList::InsertObject(int index, const std::string& s, intptr_t object) {
  if (FSorted) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index > Count())
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  FItems.insert(FItems.begin() + index, TItem{s, object});
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  FItems.erase(FItems.begin() + index);
}

int TStringList::IndexOf(std::string_view s) const {
  if (FSorted) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Compare(FItems[static_cast<size_t>(i)].S, s) == 0) return i;
  return -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
  bool found = false;
  int lo = 0, hi = Count() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = Compare(FItems[static_cast<size_t>(mid)].S, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        if (FDuplicates != dupAccept) lo = mid;  // any equal one will do
      }
    }
  }
  index = lo;
  return found;
}

void TStringList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const TItem& a, const TItem& b) { return Compare(a.S, b.S) < 0; });
}

void TStringList::SetSorted(bool sorted) {
  if (sorted && !FSorted) Sort();
  FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == FCaseSensitive) return;
  FCaseSensitive = caseSensitive;
  if (FSorted) Sort();
}

std::string TStringList::Text() const {
  std::string r;
  for (const auto& item : FItems) {
    r += item.S;
    r += "\r\n";
  }
  return r;
}

void TStringList::SetText(std::string_view text) {
  Clear();
  for (auto& line : SplitTextLines(text)) Add(line);
}

void TStringList::LoadFromFile(const std::string& fileName) {
  std::string data;
  if (!ReadWholeFile(fileName, data)) throw EFOpenError("Cannot open file \"" + ShownPath(fileName) + "\"");
  SetText(data);
}

void TStringList::SaveToFile(const std::string& fileName) const {
  if (!WriteWholeFile(fileName, Text())) throw EWriteError("Cannot write \"" + ShownPath(fileName) + "\"");
}

std::string TStringList::Names(int index) const {
  const std::string& s = Strings(index);
  const size_t eq = s.find('=');
  return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& s = Strings(index);
  const size_t eq = s.find('=');
  return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

int TStringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = FItems[static_cast<size_t>(i)].S;
    const size_t eq = s.find('=');
    if (eq != std::string::npos && Compare(std::string_view(s).substr(0, eq), name) == 0) return i;
  }
  return -1;
}

std::string TStringList::Values(std::string_view name) const {
  const int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string s(name);
  s += '=';
  s += value;
  if (i < 0) {
    Add(s);
  } else if (FSorted) {
    // The new string may belong elsewhere. When the list refuses it as a duplicate of
    // another string, the old one stays where it was.
    const TItem old = FItems[static_cast<size_t>(i)];
    Delete(i);
    try {
      AddObject(s, old.Object);
    } catch (const EStringListError&) {
      FItems.insert(FItems.begin() + i, old);
      throw;
    }
  } else {
    FItems[static_cast<size_t>(i)].S = std::move(s);
  }
}
