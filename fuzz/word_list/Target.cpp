// The word list ("Dat\DirtyWord.Dat": scrambled lines, one word each): loaded from the
// file the input gives, then texts searched and filtered, both checked against a plain
// byte-by-byte search over the lines read the plain way.
//
// Input: the file as a part, then texts as parts.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "text/DirtyWord.h"

namespace {

// The words: the file's lines, unscrambled.
std::vector<std::string> Words(const std::string& file) {
  std::vector<std::string> words = fuzz::Lines(file);
  for (std::string& w : words)
    for (char& c : w) c = static_cast<char>(c ^ kDirtyWordKey);
  return words;
}

bool At(const std::string& text, size_t i, const std::string& w) {
  if (i + w.size() > text.size()) return false;
  for (size_t k = 0; k < w.size(); ++k)
    if (text[i + k] != w[k]) return false;
  return true;
}

bool Occurs(const std::string& text, const std::string& w) {
  for (size_t i = 0; i < text.size(); ++i)
    if (At(text, i, w)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  const std::string file = in.Part();
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("Dat/DirtyWord.Dat", file);
  DGL_DirtyWord list;
  list.LoadFromFile(scratch.ClientName("Dat\\DirtyWord.Dat"));
  list.LoadFromFile(scratch.ClientName("Dat\\None.Dat"));  // a missing file adds nothing
  const std::vector<std::string> words = Words(file);
  FUZZ_CHECK(list.Count() == words.size());
  for (size_t i = 0; i < words.size(); ++i) FUZZ_CHECK(list.Word(i) == words[i]);

  for (int round = 0; round < 8 && !in.Empty(); ++round) {
    const std::string text = in.Part();
    bool hit = false;
    std::string filtered = text;
    for (const std::string& w : words) {
      if (w.empty() || !Occurs(text, w)) continue;
      if (!hit) {
        // The first listed word that occurs, every occurrence left to right.
        filtered.clear();
        for (size_t i = 0; i < text.size();) {
          if (At(text, i, w)) {
            filtered += "**";
            i += w.size();
          } else {
            filtered += text[i++];
          }
        }
      }
      hit = true;
    }
    FUZZ_CHECK(list.Contains(text) == hit);
    FUZZ_CHECK(list.Filter(text) == filtered);
  }
  return 0;
}
