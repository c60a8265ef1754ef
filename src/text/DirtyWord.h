#pragma once
// The list of forbidden words that comes with the client ("Dat\DirtyWord.Dat": one
// word per line, every byte of a line combined with 0x6D). Matching is a byte-wise,
// case-sensitive substring search without regard to character boundaries; an empty
// word never matches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DirtyWordRecord {
  std::string Word;  // GBK bytes
};

class DGL_DirtyWord {
 public:
  DGL_DirtyWord() = default;
  DGL_DirtyWord(const DGL_DirtyWord&) = delete;
  DGL_DirtyWord& operator=(const DGL_DirtyWord&) = delete;

  // Appends the file's words; a missing file changes nothing.
  void LoadFromFile(const std::string& FileName);
  void Add(std::string_view Word);
  static std::string Unscramble(std::string_view Line);

  // True when any listed word occurs in Text.
  bool Contains(std::string_view Text) const;
  // Text with every occurrence (left to right, not overlapping) of the first listed
  // word that occurs replaced by "**"; later words are not applied.
  std::string Filter(std::string_view Text) const;

  size_t Count() const { return FList.size(); }
  const std::string& Word(size_t Index) const { return FList[Index]->Word; }

 private:
  std::vector<std::unique_ptr<DirtyWordRecord>> FList;
};

constexpr unsigned char kDirtyWordKey = 0x6D;

// The one instance, from the unit set-up to its finalisation; null otherwise.
extern DGL_DirtyWord* wb_DirtyWord;
