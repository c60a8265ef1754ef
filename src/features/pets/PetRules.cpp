/*
 * Holds the pet windows' decisions as functions of their arguments alone: colours, animation pace,
 * figure places, feeding, naming, boarding and grid sizes. The functions keep no state and need no
 * order of calls. Some build on others: the fatigue colour is chosen from the rounded share, and
 * the boarding gains and the fee take the day count from BoardedDays, including its -1 for a clock
 * before boarding.
 */
#include "features/pets/PetRules.h"

#include <array>
#include <algorithm>
#include <initializer_list>

#include "ui/FeatureHelpers.h"

namespace pet_rules {

bool IsFodder(uint16_t Item) { return Item >= 54001 && Item <= 54017; }

uint16_t TamenessColour(int Value) { return Value <= 40 ? kRed : Value <= 50 ? kYellow : kWhite; }

uint16_t SatietyColour(int Value) { return Value <= 30 ? kRed : Value <= 50 ? kYellow : kWhite; }

int FatigueShare(int Fatigue) {
  // Fatigue x 100 / 200 is a whole or a half; a half goes to the even neighbour.
  const int whole = Fatigue / 2;
  // Fatigue 121 is 60.5 and becomes 60, while 123 is 61.5 and becomes 62.
  if (Fatigue % 2 == 0) return whole;
  return whole % 2 == 0 ? whole : whole + 1;
}

// The limits apply to the rounded share, so fatigue 121 is still white and 181, a share of 90,
// still yellow; 182 gives 91 and turns red.
uint16_t FatigueColour(int Fatigue) {
  const int p = FatigueShare(Fatigue);
  return p <= 60 ? kWhite : p <= 90 ? kYellow : kRed;
}

// Sickness outranks emotion: a sick angry pet moves at 400 ms, not 50.
uint16_t FrameInterval(uint8_t Sick, uint8_t Emotion) {
  if (Sick == 1) return 400;
  switch (Emotion) {
    case 2: return 100;
    case 3: return 50;
    case 4: return 300;
    default: return 150;
  }
}

std::string EmotionText(uint8_t Emotion) {
  switch (Emotion) {
    case 0: return "正常";
    case 2: return "高兴";
    case 3: return "愤怒";
    case 4: return "伤心";
    default: return "";
  }
}

uint16_t EmotionColour(uint8_t Emotion) { return Emotion == 3 ? kRed : Emotion == 4 ? kYellow : kWhite; }

// The table starts at figure 20500, so 20502 takes the third place, (147, 137). The range check
// keeps the index inside the table; a new figure needs both a new entry and a wider range.
TPoint FigureAnchor(int32_t Figure) {
  static constexpr std::array<TPoint, 19> kAnchors = {{
      {145, 132}, {145, 121}, {147, 137}, {153, 135}, {152, 145}, {142, 133}, {149, 135},
      {150, 125}, {146, 105}, {150, 142}, {147, 145}, {147, 163}, {148, 113}, {142, 110},
      {149, 135}, {147, 157}, {147, 108}, {150, 129}, {147, 150},
  }};
  if (Figure < 20500 || Figure > 20518) return {145, 145};
  return kAnchors[static_cast<size_t>(Figure - 20500)];
}

TPoint FigureAnchor(TFigureWindow Window, int32_t Figure) {
  // Per figure 20501..20518: the trade, shop and list places (20500 stands at the base).
  struct TPlaces {
    TPoint Trade, Shop, List;
  };
  static constexpr std::array<TPlaces, 18> kPlaces = {{
      {{182, 146}, {395, 167}, {370, 219}}, {{184, 154}, {397, 175}, {372, 227}},
      {{188, 156}, {401, 177}, {376, 229}}, {{189, 160}, {402, 181}, {377, 233}},
      {{182, 150}, {395, 171}, {370, 223}}, {{186, 151}, {399, 172}, {374, 224}},
      {{190, 139}, {403, 160}, {378, 212}}, {{186, 123}, {399, 144}, {374, 196}},
      {{187, 149}, {400, 170}, {375, 222}}, {{188, 165}, {401, 186}, {376, 238}},
      {{184, 167}, {397, 188}, {372, 245}}, {{190, 131}, {403, 149}, {378, 212}},
      {{179, 127}, {392, 147}, {367, 210}}, {{186, 139}, {399, 160}, {374, 212}},
      {{184, 167}, {397, 188}, {372, 240}}, {{184, 125}, {397, 148}, {372, 209}},
      {{187, 149}, {400, 167}, {375, 219}}, {{187, 167}, {400, 193}, {375, 232}},
  }};
  const TPlaces base{{182, 149}, {395, 170}, {370, 222}};
  // This table starts at 20501, one later than the status window's, so figure 20512 reads index
  // 11.
  const TPlaces& at = Figure >= 20501 && Figure <= 20518 ? kPlaces[static_cast<size_t>(Figure - 20501)] : base;
  return Window == TFigureWindow::Trade ? at.Trade : Window == TFigureWindow::Shop ? at.Shop : at.List;
}

namespace {

bool OneOf(int32_t Kind, std::initializer_list<int32_t> Kinds) {
  for (int32_t k : Kinds)
    if (k == Kind) return true;
  return false;
}

}  // namespace

// Three fodders feed any kind and two become requests of their own, all returning before the kind
// is looked at. The other fodders set takes, and a mismatch gives WrongKind, not Nothing, so the
// caller can tell a refusal from an item that is no fodder.
TFeed FodderRule(uint16_t Item, int32_t PetKind) {
  bool takes = false;
  switch (Item) {
    case 54001:
    case 54011:
    case 54013: return TFeed::Feed;
    case 54009: return TFeed::Request15;
    case 54010: return TFeed::Request14;
    case 54002: takes = OneOf(PetKind, {52002, 52009}); break;
    case 54003: takes = PetKind == 52003; break;
    case 54004: takes = PetKind == 52004; break;
    case 54005: takes = OneOf(PetKind, {52005, 52013}); break;
    case 54006: takes = OneOf(PetKind, {52006, 52010, 52012}); break;
    case 54007: takes = PetKind == 52007; break;
    case 54008: takes = PetKind == 52001; break;
    case 54012: takes = PetKind == 52011; break;
    case 54014: takes = PetKind == 52015; break;
    case 54015: takes = OneOf(PetKind, {52008, 52017, 52018}); break;
    case 54016: takes = OneOf(PetKind, {52016, 52019}); break;
    case 54017: takes = PetKind == 52014; break;
    default: return TFeed::Nothing;
  }
  return takes ? TFeed::Feed : TFeed::WrongKind;
}

// The size counts bytes, so characters that take several bytes reach the limit of 10 sooner.
TRename RenameRule(const std::string& Name, bool Dirty) {
  if (Dirty) return TRename::Dirty;
  if (Name.empty()) return TRename::Empty;
  return Name.size() <= 10 ? TRename::Send : TRename::TooLong;
}

// The results are the codes EmotionText and EmotionColour understand; 1 is never returned.
uint8_t EmotionOfMood(int Mood) {
  if (Mood < 25) return 3;
  if (Mood < 50) return 4;
  if (Mood <= 75) return 0;
  return Mood <= 100 ? 2 : 0;
}

// Only the dates are compared, not the time of day. Boarded on day 28 of month 3 with the clock at
// day 2 of month 4, the borrow makes it day 32 of month 3, which is 4 days.
int32_t BoardedDays(int32_t Boarded, int32_t Clock) {
  // A time the calendar cannot place counts as a clock before boarding.
  const auto split = [](int32_t v, int32_t& y, int32_t& m, int32_t& d) {
    if (v < 0 || static_cast<uint32_t>(v) >= kCalendarLimit) return false;
    uint8_t yy = 0, mm = 0, dd = 0;
    SplitGameDate(static_cast<uint32_t>(v), yy, mm, dd);
    y = yy;
    m = mm;
    d = dd;
    return true;
  };
  int32_t by = 0, bm = 0, bd = 0, cy = 0, cm = 0, cd = 0;
  if (!split(Boarded, by, bm, bd) || !split(Clock, cy, cm, cd)) return -1;
  // Borrowing the way a written date does.
  if (cd < bd) {
    cd += 30;
    --cm;
  }
  // Months come after days because a borrowed day may have lowered the month below the boarding
  // month.
  if (cm < bm) {
    cm += 12;
    --cy;
  }
  // A clock earlier in the same year, even by a single day, has borrowed its way down to the
  // previous year by now, so this one test catches every clock before boarding.
  if (cy < by) return -1;
  return (cy - by) * 360 + (cm - bm) * 30 + (cd - bd);
}

int32_t CollectFee(int32_t Days) { return Days < 0 ? -1 : Days * 10; }

namespace {
// A value at or above the cap is returned unchanged, never lowered. With a cap of 50, a stored 45
// becomes 48 after 3 days and 50 after 10. Limiting the days first and adding in 64 bits keeps a
// huge day count from overflowing.
uint8_t PetBoardedGain(uint8_t Stored, int32_t Days, int32_t Cap) {
  if (Stored >= Cap || Days < 0) return Stored;
  return static_cast<uint8_t>(std::min<int64_t>(int64_t{Stored} + std::min(Days, Cap), Cap));
}
}  // namespace

uint8_t BoardedTameness(uint8_t Stored, int32_t Days) { return PetBoardedGain(Stored, Days, 50); }
uint8_t BoardedMood(uint8_t Stored, int32_t Days) { return PetBoardedGain(Stored, Days, 65); }

bool IsPetKind(uint16_t Item) { return Item >= 52001 && Item <= 52019; }

// A partly filled row counts as a whole one: 9 entries in 4 columns with 1 blank row give 3 + 1 =
// 4. A negative count is treated as 0, which leaves just the blank rows; Columns must not be 0.
int32_t GridRows(int32_t Count, int32_t Columns, int32_t Blank) {
  return (std::max(Count, 0) + Columns - 1) / Columns + Blank;
}

}  // namespace pet_rules
