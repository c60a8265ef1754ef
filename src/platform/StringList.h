#pragma once
// A list of byte strings with an integer tag each, in the manner of the class
// library's string list: optionally kept sorted (then Add finds the place by
// bisection and the Duplicates rule decides about equal strings), compared without
// ASCII case unless CaseSensitive is set, and read from text split at CR LF, CR or LF.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class EStringListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

// Lines of a text: a line ends at CR LF, CR or LF; a break at the very end adds no
// line, two breaks in a row add an empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

class TStringList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // Bad indexes throw EStringListError.
  const std::string& operator[](int index) const { return Strings(index); }
  const std::string& Strings(int index) const;
  // Replaces a string; not allowed on a sorted list.
  void SetString(int index, const std::string& s);
  intptr_t Objects(int index) const;
  void SetObject(int index, intptr_t object);

  // The index of the new string; in a sorted list an equal string is ignored
  // (dupIgnore: its index is returned), added before its equals (dupAccept) or
  // refused with EStringListError (dupError).
  int Add(const std::string& s) { return AddObject(s, 0); }
  int AddObject(const std::string& s, intptr_t object);
  // Not allowed on a sorted list; index may be Count().
  void Insert(int index, const std::string& s) { InsertObject(index, s, 0); }
  void InsertObject(int index, const std::string& s, intptr_t object);
  void Delete(int index);
  void Clear() { FItems.clear(); }

  // -1 when absent; a sorted list is searched by bisection.
  int IndexOf(std::string_view s) const;
  // Bisection (the list must be sorted): true when found; index is the position of
  // the string (the first of equal ones under dupAccept) or where it would go.
  bool Find(std::string_view s, int& index) const;
  void Sort();

  bool Sorted() const { return FSorted; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates d) { FDuplicates = d; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool caseSensitive);

  // Every string followed by CR LF.
  std::string Text() const;
  // Replaces the content with the lines of text (added one by one, so a sorted list
  // applies its Duplicates rule).
  void SetText(std::string_view text);
  void LoadFromString(std::string_view text) { SetText(text); }
  // Throws EFOpenError (platform/Streams.h) when the file cannot be read.
  void LoadFromFile(const std::string& fileName);
  // Whole or not at all (WriteWholeFile, platform/Files.h); throws EWriteError.
  void SaveToFile(const std::string& fileName) const;

  // name=value strings: the name is the text before the first '=' ("" without one).
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  int IndexOfName(std::string_view name) const;
  // The value of the first string with that name, "" when none.
  std::string Values(std::string_view name) const;
  // Sets the value of the first string with that name or adds name=value; an empty
  // value deletes the string.
  void SetValue(std::string_view name, std::string_view value);

 private:
  struct TItem {
    std::string S;
    intptr_t Object = 0;
  };
  int Compare(std::string_view a, std::string_view b) const;
  void CheckIndex(int index) const;

  std::vector<TItem> FItems;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
  bool FCaseSensitive = false;
};
