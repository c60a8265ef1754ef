/*
 * Holds the word, prize and tool texts and decides which balls a prize takes. Pick is the centre:
 * from a prize number and the counts per word it returns the entries to hand in, or nothing.
 * CanExchange and PickBalls both answer from it, so test and selection agree for every prize and
 * tool. ExchangeBody turns such entries and a prize code into a request, while ReadCounts and
 * OfferBody translate between count tables and word entries. Words are numbered from 1, their
 * table slots from 0.
 */
#include "features/minigames/LotteryWords.h"

#include <algorithm>
#include <initializer_list>

#include "engine/util/WireBytes.h"

namespace lottery_words {

namespace {

// Words 1 to 14: the verse 春风送暖入山门，秋月随云照海天.
const std::array<std::string, kWords> kWordTexts = {"春", "风", "送", "暖", "入", "山", "门", "秋", "月", "随", "云",
                                                    "照", "海", "天", "刀", "剑", "爪", "枪", "鞭", "杖", "隐", "千"};

const std::array<std::string, kPrizes> kPrizeTexts = {
    "《易筋洗髓丹》", "《脱胎换骨丹》", "《负重袋》",   "《黄金工具组》", "《头极明符x5》",
    "《腊八粥x3》",   "《生生造化丹x3》", "《典藏百宝卷》", "《大狂暴丹x3》", "《九门诀x5》",
    "《乾坤诀x5》",   "《游龙刀》",     "《游龙剑》",   "《游龙爪》",     "《游龙枪》",
    "《游龙鞭》",     "《游龙杖》",     "《隐身丹》",   "《千里定位仪》"};

const std::array<std::string, kTools> kToolTexts = {"黄金钓竿", "黄金十字镐", "黄金斧头",
                                                    "黄金锄头", "黄金锅子",   "黄金梭子"};

const std::string kNone;

// The words in 「」 brackets, one after the other.
std::string Bracketed(std::initializer_list<int32_t> Words) {
  std::string s;
  for (int32_t w : Words) s += "「" + WordText(w) + "」";
  return s;
}

std::array<std::string, kPrizes> MakeHints() {
  std::array<std::string, kPrizes> h;
  h[0] = "收集乐透字14种各一个加不限顺序、种类(可重复)六个字";
  h[1] = "收集乐透字14种各一个";
  h[2] = h[3] = "收集" + Bracketed({6, 7, 13, 14}) + "各一个";
  h[4] = "收集" + Bracketed({1, 2, 3, 4, 5, 6, 7}) + "各一个";
  h[5] = "收集" + Bracketed({8, 9, 10, 11, 12, 13, 14}) + "各一个";
  h[6] = "收集六个" + Bracketed({4}) + "字，或三个" + Bracketed({4}) + "字加不限种类(可重复)三个字";
  h[7] = h[8] = "收集顺序相连的任意五个字，例：" + Bracketed({1, 2, 3, 4, 5}) + "或" + Bracketed({12, 13, 14, 1, 2});
  h[9] = "收集不限顺序、不同种类的四个字，例：" + Bracketed({1, 5, 9, 14});
  h[10] = "收集不限顺序、种类(可重复)四个字";
  // Prizes 11 to 18 take one ball of words 15 to 22, so prize 13 names word 17. Pick uses the same
  // formula, and the two must change together.
  for (int32_t p = 11; p < kPrizes; ++p) h[static_cast<size_t>(p)] = "收集一个「" + WordText(15 + (p - 11)) + "」字";
  return h;
}

int32_t At(const TCounts& a, int32_t Word) { return a[static_cast<size_t>(Word - 1)]; }

using TPicks = std::vector<TEntry>;

void Take(TPicks& Out, int32_t Word, int32_t Count) {
  Out.push_back({static_cast<uint8_t>(Word), static_cast<uint16_t>(Count)});
}

// One ball of each word listed; none when one of them has no ball.
std::optional<TPicks> OneEach(const TCounts& a, std::initializer_list<int32_t> Words) {
  TPicks out;
  for (int32_t w : Words) {
    if (At(a, w) < 1) return std::nullopt;
    Take(out, w, 1);
  }
  return out;
}

std::optional<TPicks> OneEachRange(const TCounts& a, int32_t First, int32_t Last) {
  TPicks out;
  for (int32_t w = First; w <= Last; ++w) {
    if (At(a, w) < 1) return std::nullopt;
    Take(out, w, 1);
  }
  return out;
}

// Need balls from the verse words in ascending order, all of a word's balls (beyond
// Kept of each) before the next, skipping Skip; false when they do not suffice.
bool TakeInOrder(const TCounts& a, int32_t Need, int32_t Kept, int32_t Skip, TPicks& Out) {
  for (int32_t w = 1; w <= kVerseWords && Need > 0; ++w) {
    if (w == Skip) continue;
    // A word holding 4 balls offers 3 when Kept is 1; a word with no more than Kept gives zero or
    // less and is passed over.
    const int32_t n = std::min(At(a, w) - Kept, Need);
    if (n <= 0) continue;
    Take(Out, w, n);
    Need -= n;
  }
  // On failure Out keeps what was taken so far; the callers in Pick discard the whole list then.
  return Need == 0;
}

// The first run of five words with balls, scanning 1 to 14 and going on with 1 to 4.
std::optional<TPicks> FiveInARow(const TCounts& a) {
  TPicks run;
  // The four extra steps let a run cross the end: i = 11 to 15 visits words 12, 13, 14, 1 and 2.
  // No word enters twice, since a run is returned at five.
  for (int32_t i = 0; i < kVerseWords + 4; ++i) {
    const int32_t w = i % kVerseWords + 1;
    if (At(a, w) < 1) {
      run.clear();
      continue;
    }
    Take(run, w, 1);
    if (run.size() == 5) return run;
  }
  return std::nullopt;
}

std::optional<TPicks> Pick(int32_t Prize, const TCounts& a) {
  switch (Prize) {
    case 0: {
      std::optional<TPicks> out = OneEachRange(a, 1, kVerseWords);
      // One of each verse word is already taken, so Kept is 1 and six more come from the surplus.
      // With 4 balls of word 1 and 5 of word 2, the extra entries are 3 and 3. A word can thus
      // appear twice in the list.
      if (!out || !TakeInOrder(a, 6, 1, 0, *out)) return std::nullopt;
      return out;
    }
    case 1: return OneEachRange(a, 1, kVerseWords);
    case 2: case 3: return OneEach(a, {6, 7, 13, 14});
    case 4: return OneEachRange(a, 1, 7);
    case 5: return OneEachRange(a, 8, kVerseWords);
    case 6: {
      TPicks out;
      if (At(a, 4) >= 6) {
        Take(out, 4, 6);
        return out;
      }
      if (At(a, 4) < 3) return std::nullopt;
      // With three to five balls of word 4 they all go in and other words fill up to six: 4 of
      // them leave 2 to find. Skipping word 4 keeps its balls from being counted twice.
      Take(out, 4, At(a, 4));
      if (!TakeInOrder(a, 6 - At(a, 4), 0, 4, out)) return std::nullopt;
      return out;
    }
    case 7: case 8: return FiveInARow(a);
    case 9: {
      TPicks out;
      for (int32_t w = 1; w <= kVerseWords && out.size() < 4; ++w)
        if (At(a, w) >= 1) Take(out, w, 1);
      if (out.size() < 4) return std::nullopt;
      return out;
    }
    case 10: {
      TPicks out;
      if (!TakeInOrder(a, 4, 0, 0, out)) return std::nullopt;
      return out;
    }
    default:
      if (Prize >= 11 && Prize < kPrizes) return OneEach(a, {15 + (Prize - 11)});
      if (Prize >= kFirstTool && Prize < kFirstTool + kTools) return OneEach(a, {6, 7, 13, 14});
      return std::nullopt;
  }
}

}  // namespace

const std::string& WordText(int32_t Word) {
  return Word >= 1 && Word <= kWords ? kWordTexts[static_cast<size_t>(Word - 1)] : kNone;
}

uint8_t WordOfText(const std::string& Text) {
  const auto it = std::find(kWordTexts.begin(), kWordTexts.end(), Text);
  return it == kWordTexts.end() ? 0 : static_cast<uint8_t>(it - kWordTexts.begin() + 1);
}

const std::string& PrizeText(int32_t Prize) {
  return Prize >= 0 && Prize < kPrizes ? kPrizeTexts[static_cast<size_t>(Prize)] : kNone;
}

const std::string& PrizeHint(int32_t Prize) {
  static const std::array<std::string, kPrizes> hints = MakeHints();
  return Prize >= 0 && Prize < kPrizes ? hints[static_cast<size_t>(Prize)] : kNone;
}

const std::string& ToolText(int32_t Tool) {
  return Tool >= 0 && Tool < kTools ? kToolTexts[static_cast<size_t>(Tool)] : kNone;
}

bool CanExchange(int32_t Prize, const TCounts& Allotted) {
  // A number that is neither prize nor tool passes here, while PickBalls gives nothing for it: for
  // 50 the answers are true and empty. A true result alone does not promise balls to send.
  if ((Prize < 0 || Prize >= kPrizes) && (Prize < kFirstTool || Prize >= kFirstTool + kTools)) return true;
  return Pick(Prize, Allotted).has_value();
}

std::optional<std::vector<TEntry>> PickBalls(int32_t Prize, const TCounts& Allotted) { return Pick(Prize, Allotted); }

uint8_t PrizeCode(int32_t Prize) {
  // Slot 3 is 0: the tool set has no code of its own, its tools 100 to 105 carry 0x0A to 0x0F.
  // Prizes 11 to 18 give 0x10 to 0x17 and prize 8 has 0x18, so no two codes collide.
  static constexpr std::array<uint8_t, 11> kCodes = {0x01, 0x02, 0x03, 0, 0x04, 0x05, 0x06, 0x07, 0x18, 0x08, 0x09};
  if (Prize >= 0 && Prize <= 10) return kCodes[static_cast<size_t>(Prize)];
  if (Prize >= 11 && Prize < kPrizes) return static_cast<uint8_t>(0x10 + (Prize - 11));
  if (Prize >= kFirstTool && Prize < kFirstTool + kTools) return static_cast<uint8_t>(0x0A + (Prize - kFirstTool));
  return 0;
}

std::string ExchangeBody(uint8_t Code, const std::vector<TEntry>& Entries) {
  std::string body(1, static_cast<char>(Code));
  for (const TEntry& e : Entries) body += static_cast<char>(e.Word) + WordToBytes(e.Count);
  return body;
}

TCounts ReadCounts(std::string_view Data) {
  TCounts c{};
  for (size_t at = 0; at + 3 <= Data.size(); at += 3) {
    const auto word = static_cast<uint8_t>(Data[at]);
    if (word == 0 || word > kWords) continue;
    // Low byte first: 2C 01 (hex) is 300. A word listed twice keeps its last count.
    c[word - 1u] = static_cast<uint8_t>(Data[at + 1]) | static_cast<uint8_t>(Data[at + 2]) << 8;
  }
  return c;
}

std::string OfferBody(const TCounts& Offer) {
  std::string body;
  for (int32_t w = 1; w <= kWords; ++w)
    if (At(Offer, w) > 0) body += static_cast<char>(w) + WordToBytes(static_cast<uint16_t>(At(Offer, w)));
  return body;
}

}  // namespace lottery_words
