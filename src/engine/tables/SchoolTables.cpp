/*
 * Answers small lookups from constant tables: school codes to positions and names, items to the
 * books synthesised from them, books left out of the exchange, and number ranges. The functions
 * keep no state and report an unknown input as 0, an empty string or false, so callers can pass
 * unchecked values.
 */
#include "engine/tables/SchoolTables.h"

#include <algorithm>

const std::array<TSchoolEntry, 18> SchoolTable = {{
    {0, ""},
    {25, "古墓派"},
    {36, "灵鹫宫"},
    {32, "血刀门"},
    {26, "丐帮"},
    {33, "星宿派"},
    {21, "桃花岛"},
    {22, "明教"},
    {10, "少林派"},
    {11, "武当派"},
    {12, "峨嵋派"},
    {15, "华山派"},
    {19, "恒山派"},
    {23, "全真教"},
    {27, "大理段氏"},
    {14, "昆仑派"},
    {13, "逍遥派"},
    {101, "江湖武学"},
}};

// The position is not the code: code 10 gives index 8. Codes are compared as ints, so 266 does not
// wrap round to 10.
int SchoolIndex(int32_t code) {
  if (code == 0) return 0;
  for (int i = 1; i < static_cast<int>(SchoolTable.size()); ++i)
    if (SchoolTable[i].Code == code) return i;
  return 0;
}

std::string SchoolName(int32_t code) {
  const int i = SchoolIndex(code);
  return i == 0 ? std::string() : std::string(SchoolTable[i].Name);
}

namespace {

// Runs a..b -> c..(c + b - a), sorted by a.
struct TSynthesisRun {
  // Both ends are inclusive; an item's distance from From is also its book's distance from Book.
  uint16_t From, To, Book;
};

// The search needs ascending runs that do not overlap; a new run must go in at its place by From.
// Gaps between runs are allowed and mean no book.
constexpr TSynthesisRun SynthesisRuns[] = {
    {33553, 33557, 57237}, {33624, 33635, 57242}, {33742, 33742, 57254}, {33788, 33813, 57255},
    {57701, 57701, 57001}, {57702, 57702, 57004}, {57703, 57714, 57007}, {57715, 57720, 57021},
    {57721, 57721, 57040}, {57722, 57722, 57043}, {57723, 57724, 57045}, {57725, 57726, 57048},
    {57727, 57729, 57051}, {57730, 57730, 57062}, {57731, 57732, 57065}, {57733, 57734, 57068},
    {57735, 57735, 57071}, {57736, 57736, 57074}, {57737, 57737, 57169}, {57738, 57745, 57075},
    {57746, 57748, 57084}, {57749, 57750, 57094}, {57751, 57752, 57097}, {57753, 57754, 57101},
    {57755, 57759, 57104}, {57760, 57761, 57111}, {57762, 57765, 57114}, {57766, 57768, 57119},
    {57769, 57769, 57123}, {57770, 57772, 57170}, {57773, 57777, 57124}, {57778, 57781, 57131},
    {57782, 57782, 57136}, {57783, 57783, 57138}, {57784, 57785, 57140}, {57786, 57791, 57143},
    {57792, 57792, 57150}, {57793, 57797, 57152}, {57798, 57798, 57158}, {57799, 57800, 57161},
    {57801, 57802, 57164}, {57803, 57803, 57168}, {57804, 57804, 57002}, {57805, 57806, 57005},
    {57807, 57808, 57019}, {57809, 57811, 57028}, {57812, 57812, 57033}, {57813, 57813, 57036},
    {57814, 57815, 57041}, {57816, 57816, 57044}, {57817, 57817, 57047}, {57818, 57818, 57050},
    {57819, 57819, 57064}, {57820, 57820, 57067}, {57821, 57821, 57070}, {57822, 57823, 57072},
    {57824, 57825, 57090}, {57826, 57826, 57173}, {57827, 57827, 57096}, {57828, 57828, 57103},
    {57829, 57830, 57109}, {57831, 57835, 57174}, {57836, 57836, 57129}, {57837, 57837, 57139},
    {57838, 57838, 57142}, {57839, 57839, 57149}, {57840, 57854, 57179}, {57855, 57855, 57151},
    {57856, 57856, 57157}, {57858, 57860, 57194}, {57862, 57900, 57198},
};

// Searched from front to back, so the order does not matter here.
constexpr uint16_t ExchangeExcluded[] = {57003, 57027, 57031, 57032, 57034, 57035, 57037, 57038, 57039,
                                         57055, 57056, 57057, 57058, 57059, 57060, 57087, 57088, 57089,
                                         57092, 57093, 57113, 57122, 57130, 57137, 57159, 57160, 57163};

}  // namespace

uint16_t GetSynthesisResult(uint16_t itemNo) {
  const auto* end = std::end(SynthesisRuns);
  // Finds the first run that starts after the item; the one before it is the only run that can
  // contain it. If there is none before it, the item lies below the whole table.
  const auto* run = std::upper_bound(std::begin(SynthesisRuns), end, itemNo,
                                     [](uint16_t n, const TSynthesisRun& r) { return n < r.From; });
  if (run == std::begin(SynthesisRuns)) return 0;
  --run;
  // The item may fall in a gap: 57857 lands on the run 57856..57856 and gives 0.
  if (itemNo > run->To) return 0;
  // For 33626 the run starts at 33624 with book 57242, so the result is 57244.
  return static_cast<uint16_t>(run->Book + (itemNo - run->From));
}

int SynthesisEntryCount() {
  int n = 0;
  // Counts items, not runs; the + 1 includes To, so 33553..33557 adds 5.
  for (const auto& r : SynthesisRuns) n += r.To - r.From + 1;
  return n;
}

bool IsExchangeExcluded(uint16_t itemNo) {
  return std::find(std::begin(ExchangeExcluded), std::end(ExchangeExcluded), itemNo) != std::end(ExchangeExcluded);
}

int GetLevelBand(int32_t level) {
  if (level < 1 || level > 400) return 0;
  // Taking 1 off first keeps each round hundred in the lower band: 100 gives 1, 101 gives 2 and
  // 400 gives 4.
  return (level - 1) / 100 + 1;
}

bool InRange1To9(int32_t value) { return value >= 1 && value <= 9; }
