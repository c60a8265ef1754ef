/*
 * Loads scrambled words into an owned list and searches texts for them. Contains and Filter scan
 * the list in order, so the order of loading decides which word Filter replaces.
 */
#include "text/DirtyWord.h"

#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/TextFile.h"
#include "text/TextLog.h"

DGL_DirtyWord* wb_DirtyWord = nullptr;

void DGL_DirtyWord::Add(std::string_view Word) {
  FList.push_back(std::make_unique<DirtyWordRecord>(DirtyWordRecord{std::string(Word)}));
}

// XOR undoes itself, so the same call also scrambles a plain word.
std::string DGL_DirtyWord::Unscramble(std::string_view Line) {
  std::string out(Line);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ kDirtyWordKey);
  return out;
}

void DGL_DirtyWord::LoadFromFile(const std::string& FileName) {
  if (!FileExists(FileName)) return;
  try {
    TTextFileReader reader(FileName);
    std::string line;
    while (reader.ReadLine(line)) Add(Unscramble(line));
  } catch (const EStreamError& e) {
    TextErrorLog(std::string("DGL_DirtyWord.LoadFromFile: ") + e.what());
  }
}

bool DGL_DirtyWord::Contains(std::string_view Text) const {
  for (const auto& r : FList)
    if (!r->Word.empty() && Text.find(r->Word) != std::string_view::npos) return true;
  return false;
}

// List order counts, not position in the text: with the words "b", "a" the text "ab" becomes
// "a**".
std::string DGL_DirtyWord::Filter(std::string_view Text) const {
  for (const auto& r : FList) {
    const std::string& w = r->Word;
    // An empty word must be skipped: it would match at pos without advancing it, and the loop
    // below would not end.
    if (w.empty() || Text.find(w) == std::string_view::npos) continue;
    std::string out;
    out.reserve(Text.size());
    size_t pos = 0;
    for (size_t hit; (hit = Text.find(w, pos)) != std::string_view::npos; pos = hit + w.size()) {
      out.append(Text.substr(pos, hit - pos));
      out += "**";
    }
    out.append(Text.substr(pos));
    return out;
  }
  return std::string(Text);
}
