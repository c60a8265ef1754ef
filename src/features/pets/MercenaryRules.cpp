/*
 * Answers questions about hired fighters, houses and prisoners from constant tables and plain
 * arithmetic, keeping no state between calls. The kind lookups go through CatalogueNumberOfKind,
 * whose 0 for an unknown kind each caller turns into its own default. Table lookups that find
 * nothing return a fixed fallback (the first row, an empty text or 0) rather than an error, so a
 * caller that must notice a bad number has to check it first. Several tables are tied together by
 * row position and must be changed together.
 */
#include "features/pets/MercenaryRules.h"

#include <array>

namespace mercenary_rules {

namespace {

// The catalogue's names and descriptions are the demo's own placeholders.
constexpr std::array<TCatalogueEntry, kCatalogueSize> kMercenaryCatalogue = {{
    {"乡勇阿大", 43001, 3000, 2, 48, 200, 10136, 300},
    {"猎户阿二", 43002, 5000, 4, 320, 300, 10020, 315},
    {"镖师阿三", 43003, 6000, 5, 600, 350, 10215, 300},
    {"刀客阿四", 43004, 7000, 7, 1568, 450, 10317, 315},
    {"剑客阿五", 43005, 8000, 10, 4400, 600, 10320, 315},
    {"枪手阿六", 43006, 10000, 12, 7488, 700, 10238, 315},
    {"拳师阿七", 43007, 13000, 16, 17408, 900, 10291, 300},
    {"侠士阿八", 43008, 14000, 18, 24624, 1000, 10078, 300},
    {"豪杰阿九", 43009, 20000, 25, 65000, 1350, 10386, 290},
    {"宗师阿十", 43010, 21000, 27, 81648, 1450, 10058, 300},
}};

// Row for row with kMercenaryCatalogue, since KindDescription uses the catalogue row as the index
// here. A row left out would leave a null pointer at the end, which must not become a std::string.
constexpr std::array<const char*, kCatalogueSize> kMercenaryDescriptions = {
    "乡里的壮丁,能挡几下拳脚",      "山中猎户,眼明手快",       "走过几趟镖的镖师,稳重可靠",
    "一把单刀闯江湖的刀客",         "剑法轻灵,出手迅捷",       "长枪在手,敌不能近",
    "拳脚功夫扎实,耐打耐战",       "行侠仗义,身经百战",       "名震一方的豪杰,攻守兼备",
    "武学宗师,罕逢敌手",
};

struct TModeRow {
  const char* Name;
  const char* Description;
};
// The row is the mode number itself, from 0, unlike the catalogue and the styles, which count from
// 1.
constexpr std::array<TModeRow, kModeCount> kMercenaryModes = {{
    {"主动攻击型", "不顾后果的攻击,先攻击最靠近的敌人,完全不管防御"},
    {"弱点攻击型", "先攻击最弱的敌人,不考虑防御"},
    {"台柱攻击型", "先攻击最强的敌人,不考虑防御"},
    {"回避攻击型", "挑落单的敌人攻击,不敌时会退后防御"},
    {"完全防御型", "战斗从始至终都在防御..."},
    {"保护雇主型", "会挡在雇主面前战斗,同时承受雇主所受的攻击"},
    {"退后防御型", "退到战线最后方战斗,通常是为了逃跑时先采取的战略"},
    {"走为上策型", "逃跑,逃跑,逃跑,三十六计走为上策"},
}};

constexpr THouseStyle kVillageBig = {"村庄大房子", 2, 4000000, 9000000, 20000, "简单的村庄民房，共有两间厢房，空间大！"};
constexpr THouseStyle kVillageSmall = {"村庄小房子", 1, 3600000, 6000000, 12500, "简陋的村庄小屋，无隔间，空间不大！"};
constexpr THouseStyle kTownBig = {"城镇大房子", 2, 6000000, 20000000, 40000, "豪华的楼房，分为两层楼，使用空间大！"};
constexpr THouseStyle kTownSmall = {"城镇小房子", 1, 5000000, 12000000, 25000, "舒适的城镇平房，无隔间，空间不大！"};
// Differs from kTownBig only in its description; price, tax and floors have to be changed in both.
constexpr THouseStyle kTownTall = {"城镇大房子", 2, 6000000, 20000000, 40000, "豪华楼房，分为上、下两层楼，使用空间大！"};
// Styles 1..20 in order.
constexpr std::array<const THouseStyle*, kLastStyle> kHouseStyles = {
    &kVillageBig,  &kVillageBig,   &kVillageSmall, &kVillageSmall, &kVillageSmall, &kVillageSmall, &kVillageBig,
    &kVillageBig,  &kVillageSmall, &kVillageSmall, &kVillageSmall, &kTownBig,      &kTownBig,      &kTownSmall,
    &kTownSmall,   &kTownSmall,    &kTownTall,     &kTownTall,     &kTownSmall,    &kTownSmall,
};

// Plot table index ranges of each group, inclusive.
struct TPlotSpan {
  int16_t From, To;
  uint8_t Group;
};
// The spans are sorted by group, not by index. Together they cover 1..384 without gap or overlap,
// so the first match is the only one and their order does not matter.
constexpr TPlotSpan kPlotSpans[] = {
    {1, 18, 1},    {24, 41, 1},   {47, 64, 1},   {70, 87, 1},   {93, 110, 1},  {116, 133, 1}, {139, 156, 1},
    {162, 179, 1}, {273, 290, 1}, {296, 313, 1}, {19, 23, 2},   {42, 46, 2},   {65, 69, 2},   {88, 92, 2},
    {111, 115, 2}, {134, 138, 2}, {157, 161, 2}, {180, 184, 2}, {291, 295, 2}, {314, 318, 2}, {185, 196, 3},
    {207, 218, 3}, {229, 240, 3}, {251, 262, 3}, {319, 330, 3}, {341, 352, 3}, {363, 374, 3}, {197, 206, 4},
    {219, 228, 4}, {241, 250, 4}, {263, 272, 4}, {331, 340, 4}, {353, 362, 4}, {375, 384, 4},
};
// Row 0 is a filler for "no group", so that a group number is its own index. The other rows split
// 1..20 without overlap, which gives each style exactly one group.
constexpr TStyleRange kGroupStyles[] = {{0, 0}, {1, 6}, {7, 11}, {12, 16}, {17, 20}};

struct TJailRow {
  int32_t Sect, Map;
};
constexpr TJailRow kJails[] = {{10, 2446}, {11, 2505}, {12, 4103}, {13, 1520}, {14, 6203}, {15, 2206}, {16, 4505},
                               {19, 2106}, {20, 3504}, {21, 10333}, {22, 6121}, {23, 4306}, {24, 3406}, {25, 4385},
                               {26, 5202}, {27, 6122}, {32, 3102}, {33, 1206}, {35, 3207}, {36, 5102}};
// Must share no code with kJails: that table is searched first, so a code in both would never give
// -1.
constexpr int32_t kJaillessSects[] = {17, 18, 28, 29, 30, 31, 34, 37, 52, 53, 54, 55};

constexpr std::array<const char*, 12> kDoubleHours = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};

// 7 gives " 7" and 12 gives "12"; longer numbers are not cut.
std::string PaddedTwo(uint32_t v) { return (v <= 9 ? " " : "") + std::to_string(v); }

}  // namespace

const TCatalogueEntry& CatalogueEntry(int Number) {
  return kMercenaryCatalogue[Number >= 1 && Number <= kCatalogueSize ? static_cast<size_t>(Number - 1) : 0];
}

// The row is returned plus one, which leaves 0 free to mean "not found": kind 43003 sits in row 2
// and gives 3.
int CatalogueNumberOfKind(int32_t Kind) {
  for (size_t i = 0; i < kMercenaryCatalogue.size(); ++i)
    if (kMercenaryCatalogue[i].Kind == Kind) return static_cast<int>(i) + 1;
  return 0;
}

std::string KindDescription(int32_t Kind) {
  const int n = CatalogueNumberOfKind(Kind);
  return kMercenaryDescriptions[n == 0 ? 0 : static_cast<size_t>(n - 1)];
}

int32_t KindSprite(int32_t Kind) {
  const int n = CatalogueNumberOfKind(Kind);
  // The 0 has to be caught here, because CatalogueEntry(0) would quietly give the first fighter's
  // figure.
  return n == 0 ? 0 : CatalogueEntry(n).Sprite;
}

int32_t KindBaseY(int32_t Kind) {
  const int n = CatalogueNumberOfKind(Kind);
  return n == 0 ? 300 : CatalogueEntry(n).BaseY;
}

std::string ModeName(int Mode) {
  if (Mode < 0 || Mode >= kModeCount) return {};
  return kMercenaryModes[static_cast<size_t>(Mode)].Name;
}

std::string ModeText(int Mode) {
  if (Mode < 0 || Mode >= kModeCount) return {};
  const TModeRow& m = kMercenaryModes[static_cast<size_t>(Mode)];
  return std::string(m.Name) + "(" + m.Description + ")";
}

std::vector<std::string> WrapBytes(const std::string& Text, size_t MaxBytes) {
  std::vector<std::string> pieces;
  // A double-byte character needs two bytes; a smaller limit could never hold one and would push
  // empty pieces.
  if (MaxBytes < 2) MaxBytes = 2;
  size_t start = 0, i = 0;
  while (i < Text.size()) {
    // A byte from 0x80 up takes the next byte with it. As the last byte of the text it counts
    // alone, so the scan never runs past the end.
    const size_t width = static_cast<uint8_t>(Text[i]) >= 0x80 && i + 1 < Text.size() ? 2 : 1;
    // The cut comes before the character that would not fit. With a limit of 5 and three
    // double-byte characters, at i = 4 the test is 4 + 2 - 0 > 5, so the pieces are 4 and 2 bytes
    // long.
    if (i + width - start > MaxBytes) {
      pieces.push_back(Text.substr(start, i - start));
      start = i;
    }
    i += width;
  }
  // The rest after the last cut; an empty text gives no pieces at all.
  if (start < Text.size()) pieces.push_back(Text.substr(start));
  return pieces;
}

const THouseStyle& HouseStyle(int Style) {
  return *kHouseStyles[Style >= kFirstStyle && Style <= kLastStyle ? static_cast<size_t>(Style - 1) : 0];
}

int PlotGroupOfIndex(int32_t TableIndex) {
  for (const TPlotSpan& s : kPlotSpans)
    if (TableIndex >= s.From && TableIndex <= s.To) return s.Group;
  return 0;
}

int GroupOfStyle(int Style) {
  for (int g = 1; g <= 4; ++g)
    if (Style >= kGroupStyles[g].First && Style <= kGroupStyles[g].Last) return g;
  return 0;
}

TStyleRange StylesOfGroup(int Group) { return Group >= 1 && Group <= 4 ? kGroupStyles[Group] : TStyleRange{}; }

// The sheet has seven pictures a row. Style 10 is row 1, column 10 - 1 - 7 = 2, so the rectangle
// is 340, 113 to 510, 226. Style must be in 1..20, as there is no fallback here.
TRect StylePicture(int Style) {
  const int row = Style <= 7 ? 0 : Style <= 14 ? 1 : 2;
  const int col = Style - 1 - 7 * row;
  return TRect{col * 170, row * 113, col * 170 + 170, row * 113 + 113};
}

// 8 quarters make a double hour, 96 a day, 2880 a month of 30 days and 34560 a year, which is
// dropped. 3000 quarters give month 2, day 2, double hour 24 / 8 = 3 and quarter 0: " 2月 2日卯时0刻".
// The double hour is at most 95 / 8 = 11, so it stays inside its table.
std::string ReleaseTimeText(uint32_t Quarters) {
  const uint32_t month = Quarters % 34560 / 2880 + 1, day = Quarters % 2880 / 96 + 1;
  const uint32_t hour = Quarters % 96 / 8, quarter = Quarters % 8;
  return PaddedTwo(month) + "月" + PaddedTwo(day) + "日" + kDoubleHours[hour] + "时" + std::to_string(quarter) + "刻";
}

// Sect 10 gives map 2446, sect 17 gives -1 and sect 40, found in neither table, gives 0.
int32_t JailMapOfSect(int32_t Sect) {
  for (const TJailRow& j : kJails)
    if (j.Sect == Sect) return j.Map;
  for (int32_t s : kJaillessSects)
    if (s == Sect) return -1;
  return 0;
}

}  // namespace mercenary_rules
