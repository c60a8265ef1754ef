#include "hud/ControlForm.h"

#include "text/DirtyWord.h"

std::string Twb_ControlForm::FilterChatText(const std::string& Shown, const std::string& Search, bool Filtering) {
  if (!Filtering || !wb_DirtyWord) return Shown;
  // A word is cut at most this often, so a list that keeps matching cannot hold the
  // frame.
  constexpr int kCutsPerWord = 101;
  std::string shown = Shown;
  std::string search = Search;
  for (size_t w = 0; w < wb_DirtyWord->Count(); ++w) {
    const std::string& word = wb_DirtyWord->Word(w);
    if (word.empty()) continue;
    for (int n = 0; n < kCutsPerWord; ++n) {
      const size_t p = search.find(word);
      if (p == std::string::npos) break;
      search.erase(p, word.size());
      // The shown text is the search text's other case: the same bytes go, as far as
      // it reaches.
      if (p < shown.size()) shown.erase(p, word.size());
    }
  }
  return shown;
}
