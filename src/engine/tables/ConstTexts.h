#pragma once
// Fixed texts that the interface picks by number. Each array keeps the bounds its
// readers index it with; an index outside them is the reader's error and raises
// std::out_of_range, which the event guard contains. The content arrays of the
// features (place names, dialogue, descriptions) live with the features that
// index them.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <int Low, size_t N>
class TTextArray {
 public:
  static constexpr int LowBound = Low;
  static constexpr int HighBound = Low + static_cast<int>(N) - 1;

  constexpr explicit TTextArray(const std::array<const char*, N>& texts) : FTexts(texts) {}
  const char* operator[](int index) const {
    if (index < LowBound || index > HighBound)
      throw std::out_of_range("text array index " + std::to_string(index) + " outside " +
                              std::to_string(LowBound) + ".." + std::to_string(HighBound));
    return FTexts[static_cast<size_t>(index - Low)];
  }
  static constexpr size_t size() { return N; }

 private:
  std::array<const char*, N> FTexts;
};

// The special options window: switch n's label when on and when off (n = 1 .. 32).
extern const TTextArray<1, 32> SpecialOptionOnLabels;
extern const TTextArray<1, 32> SpecialOptionOffLabels;
// The picture viewer's page titles, 0 .. 13.
extern const TTextArray<0, 14> HelpPageTitles;
// The chat channels 0 .. 7.
extern const TTextArray<0, 8> ChatChannelNames;
// The refusal of an action the current map forbids: SceneActionRefusal followed by
// the action's name (0 grouping, 1 PK, 2 sparring, 3 trade, 4 the mover device, 5 the
// light-step art, 6 arrests, 7 challenges).
extern const char* const SceneActionRefusal;
extern const TTextArray<0, 8> SceneActionNames;
// Indexed by the lower-case letters: the upper-case form of the index.
extern const TTextArray<'a', 26> UpperLetters;

// The pass-code challenge: 100 rows of 100 four-character codes of letters and
// digits, compared exactly. Row and column count from 1.
const std::string& PassCodeAt(int row, int column);

// The fifteen basic skills by category 0..14 (basic skill 8001 + category); they are
// the weapon categories of the martial arts too.
extern const TTextArray<0, 15> BasicSkillNames;
