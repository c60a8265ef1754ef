// Whatever is typed into a memo, and whatever its keys do, no double-byte character
// is ever split across lines, and the caret stays on a character boundary of its line.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "UiDriver.h"
#include "support/HostileBytes.h"
#include "ui/Fep_Memo.h"
#include "ui/Ozm_Memo.h"
#include "ui/cs_GeneralMemo.h"

namespace {

// The text is whole characters: no lead byte is left without its partner.
bool WholeCharacters(std::string_view s) {
  for (size_t q = 0; q < s.size(); ++q)
    if (static_cast<uint8_t>(s[q]) >= 0x80 && ++q >= s.size()) return false;
  return true;
}

bool OnBoundary(std::string_view s, int32_t pos) { return pos >= 0 && GbkCharStart(s, pos) == pos; }

// A valid GBK text: ASCII, characters of the GB2312 area and CRs.
std::string ValidText(THostileBytes& r, size_t n) {
  std::string s;
  while (s.size() < n) {
    switch (r.Below(5)) {
      case 0: s.push_back('\r'); break;
      case 1:
      case 2: s.push_back(static_cast<char>(0x20 + r.Below(0x5F))); break;
      default:
        s.push_back(static_cast<char>(0xB0 + r.Below(0x48)));
        s.push_back(static_cast<char>(0x40 + r.Below(0xBF)));  // trail bytes below 0x80 too
        break;
    }
  }
  return s;
}

constexpr uint16_t kKeys[] = {VK_BACK, VK_RETURN, VK_END,    VK_HOME,   VK_LEFT, VK_UP,
                              VK_RIGHT, VK_DOWN,  VK_INSERT, VK_DELETE, VK_TAB};

// One random step: a typed character (both bytes of a double-byte one), a key, or
// now and then a loaded text. False after a load by an owner, which the next key
// or character settles.
template <class TMemo>
bool Step(THostileBytes& r, TMemo& m) {
  const size_t what = r.Below(10);
  if (what < 5) {
    std::string c = ValidText(r, 1);
    if (c == "\r") c = "x";  // typed, a CR would be the Enter key
    for (const char b : c) m.InputChar(static_cast<uint8_t>(b));
  } else if (what < 9) {
    uint16_t key = kKeys[r.Below(std::size(kKeys))];
    m.KeyDown(key, 0);
  } else if constexpr (requires { m.SetText(std::string()); }) {
    // Ended by a spare byte, as the windows load their texts.
    m.SetText(ValidText(r, r.Below(80)) + " ");
  } else {
    // An owner loads whole lines and puts the caret on one of them.
    m.Lines.clear();
    for (size_t i = r.Below(6); i > 0; --i) {
      std::string line = ValidText(r, r.Below(40));
      std::erase(line, '\r');
      m.Lines.push_back(line);
    }
    m.CaretLine = r.Between(0, 6);
    m.SetLineText(m.Lines.empty() ? std::string() : m.Lines[static_cast<size_t>(r.Below(m.Lines.size()))]);
    return false;
  }
  return true;
}

class MemoLinesTest : public TUiDriverTest {};

TEST_F(MemoLinesTest, TheWrappingMemosNeverSplitACharacter) {
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    THostileBytes r(seed);
    std::unique_ptr<Twb_WrapMemo> m;
    if (seed % 2)
      m = std::make_unique<TFep_Memo>(nullptr);
    else
      m = std::make_unique<Tcs_GeneralMemo>(nullptr);
    m->SetBounds(0, 0, 8 + 8 * r.Between(1, 30), 8 + 20 * r.Between(1, 6));
    m->MaxLength = r.Between(20, 225);
    for (int i = 0; i < 400; ++i) {
      Step(r, *m);
      int32_t total = 0;
      for (const std::string& l : m->Lines) {
        ASSERT_FALSE(l.empty());
        ASSERT_TRUE(WholeCharacters(Twb_WrapMemo::Shown(l))) << "seed " << seed << " step " << i;
        total += static_cast<int32_t>(l.size());
      }
      ASSERT_EQ(total, m->TotalLength) << "seed " << seed << " step " << i;
      ASSERT_EQ(m->LineCount, static_cast<int32_t>(m->Lines.size()));
      ASSERT_GE(m->CaretLine(), 0);
      ASSERT_LT(m->CaretLine(), m->LineCount);
      ASSERT_EQ(m->CurrentLine, Twb_WrapMemo::Shown(m->Lines[static_cast<size_t>(m->CaretLine())]));
      ASSERT_TRUE(OnBoundary(m->CurrentLine, m->CaretColumn)) << "seed " << seed << " step " << i;
    }
  }
}

TEST_F(MemoLinesTest, TheFixedBoxMemoNeverSplitsACharacter) {
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    THostileBytes r(seed);
    TOzm_Memo m(nullptr);
    m.SetBounds(0, 0, 8 * r.Between(2, 40), 17 * r.Between(1, 8));
    if (r.OneIn(3)) m.SetMaxLength(0);
    for (int i = 0; i < 400; ++i) {
      if (!Step(r, m)) continue;
      for (const std::string& l : m.Lines) ASSERT_TRUE(WholeCharacters(l)) << "seed " << seed << " step " << i;
      ASSERT_LT(static_cast<size_t>(m.CaretLine), m.Lines.size()) << "seed " << seed << " step " << i;
      ASSERT_EQ(m.CurrentLength, static_cast<int32_t>(m.CurrentLine.size()));
      ASSERT_TRUE(OnBoundary(m.CurrentLine, m.CaretPos)) << "seed " << seed << " step " << i;
    }
  }
}

}  // namespace
