// The list kinds of the activity, contest, item and weapon features (BuildQorListPop).
#include <algorithm>
#include <array>
#include <vector>

#include "engine/util/WireBytes.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "platform/Random.h"
#include "items/ListPopAsks.h"

using namespace listpop;

namespace {

// Builds a lambda without captures: it looks up wb_OzmForm when it is called, so the stored
// handler holds no pointer to the form being filled here. With the global null the pick does
// nothing.
#define HANDLER(name) [](int32_t row) { if (wb_OzmForm) wb_OzmForm->name(row); }

// Kinds 1 and 15: byte pairs (first, second) after fixed texts padded to 22 bytes.
void TreasureRows(TOzm_Form& f, TPayloadReader& r, const std::vector<const char*>& texts, bool disable) {
  // Each text uses up one byte pair, so the payload must hold its pairs in the order of the texts.
  // Rows the caller adds afterwards, such as the unlimited one, read no bytes.
  for (size_t i = 0; i < texts.size(); ++i) {
    const uint8_t first = r.U8("first");
    const uint8_t second = r.U8("second");
    f.AddOption(Pad("%-22s", texts[i]) + Num(first) + "/" + Num(second));
    if (disable && first >= second) {
      f.FUseRowDisabled = true;
      f.FRowDisabled[i] = true;
    }
  }
}

// The category of the burst attribute's art from the first table (kind 7).
int BurstCategoryFirstTable() {
  // Looks at the first two records only and takes the first whose Id is the equipped weapon.
  // Category 1 becomes 12 and the others move down by one, so 5 becomes 4.
  const uint32_t weapon = list_pop::EquippedWeaponId();
  const std::vector<TUiWeaponRecord> records = list_pop::WeaponAttributeRecords();
  for (size_t i = 0; i < records.size() && i < 2; ++i)
    if (records[i].Id == weapon) return records[i].Category == 1 ? 12 : records[i].Category - 1;
  // A weapon without a record ends as category 0, which BurstArtRows still hands to ArtInCategory
  // like any other; it does not skip the lookup.
  return 0;
}

// The same from the second table by the weapon's item number (kind 23).
int BurstCategorySecondTable() {
  const uint32_t weapon = list_pop::EquippedWeaponId();
  for (const TUiWeaponRecord& w : list_pop::SecondWeaponRecords()) {
    if (w.Id != weapon) continue;
    // The first record with the weapon's Id decides. Each range spans five item numbers: 13107
    // gives 5, while 13110 matches none and returns 0 without trying later records.
    const uint16_t n = w.ItemNo;
    if (n >= 11180 && n <= 11184) return 1;
    if (n >= 12181 && n <= 12185) return 3;
    if (n >= 13105 && n <= 13109) return 5;
    if (n >= 14095 && n <= 14099) return 2;
    if (n >= 15119 && n <= 15123) return 4;
    if (n >= 18120 && n <= 18124) return 12;
    return 0;
  }
  return 0;
}

// The learned standard arts of the category: one of their three category codes is
// the category + 1; art 2708 stands in category 12 besides.
void BurstArtRows(TOzm_Form& f, int category) {
  // Counts shown arts only, so the printed numbers run on without gaps although arts are skipped.
  // The art number goes into FRowValues together with its row, which lets a row index lead back to
  // the art.
  int n = 0;
  for (uint16_t art : list_pop::LearnedArts()) {
    if (art < 1 || art > 9999) continue;
    // The test for 2708 comes first and lets that art through in category 12 whatever
    // ArtInCategory says; in other categories it is checked like the rest.
    if (!(art == 2708 && category == 12) && !list_pop::ArtInCategory(art, category)) continue;
    f.AddOption(Num(++n) + "." + list_pop::ArtName(art));
    f.FRowValues.push_back(art);
  }
}

const char* FixedMapName(uint16_t map) {
  static constexpr std::array<std::pair<uint16_t, const char*>, 13> kNames{{{1000, "野外1"},
                                                                             {2000, "野外2"},
                                                                             {3000, "野外3"},
                                                                             {4000, "野外4"},
                                                                             {5000, "京城外"},
                                                                             {6000, "西域"},
                                                                             {7000, "野外7"},
                                                                             {8000, "扬州外"},
                                                                             {9000, "大漠"},
                                                                             {9151, "东北"},
                                                                             {9350, "西伯利亚"},
                                                                             {9351, "云南"},
                                                                             {9352, "新疆"}}};
  // Matches exact numbers only: 9350 has a name here, 9353 has not. The null result tells kind 9
  // to ask MapName instead.
  for (const auto& [no, name] : kNames)
    if (no == map) return name;
  return nullptr;
}

// Kinds 21, 27, 28: the distinct items of a bag section inside the ranges, counted.
template <typename InRange>
void CountedItemRows(TOzm_Form& f, int section, InRange inRange) {
  // Works in two passes: the first collects distinct item numbers in bag order, the second makes
  // one row for each. Three entries of item 41060 thus become a single row.
  std::vector<uint16_t> seen;
  for (const TUiBagItem& e : list_pop::BagSectionItems(section)) {
    if (!inRange(e.ItemNo) || std::find(seen.begin(), seen.end(), e.ItemNo) != seen.end()) continue;
    // Reached only by a number not seen before, so duplicates never use up the limit; the 601st
    // distinct item ends the scan.
    if (seen.size() >= 600) break;
    seen.push_back(e.ItemNo);
  }
  for (uint16_t item : seen) {
    // The amount is whatever CountFreeBagItem reports for the item number, not a tally of the
    // entries met in the first pass.
    const int32_t count = list_pop::CountFreeBagItem(item);
    const std::string name = ItemName(item);
    f.AddOption(Pad("%-18s", name) + "   X" + Num(count));
    // The three row arrays must grow with each AddOption, in the same order, because a row index
    // is used to find the name, item and count that belong together.
    f.FRowTexts.push_back(name);
    f.FRowValues.push_back(item);
    f.FRowValues2.push_back(count);
  }
}

// Indexed from 0 by the first and third stages, but numbered from 1 in the second. Skill 5 there
// is entry 4, 猎人, and skills 10 and 11 are entries 9 and 10. FRowValues keeps this difference, so
// a reader of it must know the stage.
constexpr std::array<const char*, 11> kSkillNames{"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                  "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
const char* GradeName(uint8_t grade) {
  static constexpr std::array<const char*, 3> kGrades{"日", "月", "星"};
  // A grade outside 1 to 3 falls back to the first name instead of reading past the table; grade 2
  // gives 月.
  return kGrades[grade >= 1 && grade <= 3 ? grade - 1 : 0];
}

}  // namespace

void LifeSkillRows(TOzm_Form& f, uint8_t kind, const TUiLifeSkills& s) {
  // Kinds 37, 38 and 39 show one stage each, and 40 upwards shows all three. This flag also
  // changes what FRowValues2 carries: the stage number in the combined list, the skill's level in
  // a single-stage list.
  const bool all = kind >= 40;
  const auto stage = [&](const std::array<uint16_t, 11>& levels, const char* prefix, int32_t stageNo) {
    for (size_t i = 0; i < levels.size(); ++i) {
      // Unlearned skills get no row, so the row index and the skill index drift apart. With levels
      // 0, 5 the first row is skill index 1, which is why i is stored beside it.
      if (levels[i] == 0) continue;
      f.AddOption(std::string(prefix) + kSkillNames[i] + " 等级:" + Num(levels[i]));
      f.FRowTexts.push_back(kSkillNames[i]);
      f.FRowValues.push_back(static_cast<int32_t>(i));
      f.FRowValues2.push_back(all ? stageNo : levels[i]);
      // The second stage pushes a grade for each of its rows. In the combined list the other
      // stages push 0, or the grades would line up with the wrong rows.
      if (all) f.FRowValues3.push_back(0);
    }
  };
  if (kind == 37 || all) stage(s.First, all ? "一阶  " : "", 1);
  if (kind == 38 || all) {
    for (const TUiLifeSkills::TSecond& e : s.Second) {
      if (e.Skill == 0) continue;
      // A skill number outside the table has no name to show.
      if (e.Skill > kSkillNames.size()) continue;
      const char* name = kSkillNames[e.Skill - 1];
      std::string text;
      // The combined list names the stage and shows a grade for every skill. In the list of kind
      // 38, skills 5, 10 and 11 get blanks in place of the grade, though FRowValues3 still
      // receives it.
      if (all)
        text = std::string("二阶  (") + GradeName(e.Grade) + ")" + name;
      else if (e.Skill == 5 || e.Skill == 10 || e.Skill == 11)
        text = std::string("    ") + name;
      else
        text = std::string("(") + GradeName(e.Grade) + ")" + name;
      f.AddOption(text + " 等级:" + Num(e.Level));
      f.FRowTexts.push_back(name);
      f.FRowValues.push_back(e.Skill);
      f.FRowValues2.push_back(all ? 2 : e.Level);
      f.FRowValues3.push_back(e.Grade);
    }
  }
  if (kind == 39 || all) stage(s.Third, all ? "三阶  " : "", 3);
}

namespace {

// Kind 44: ten items in 18 places, shuffled, as the activity message "s".
void LuckyDraw() {
  static constexpr std::array<uint16_t, 10> kItems{37269, 37270, 37271, 37272, 37273,
                                                   37274, 37275, 37276, 37510, 37511};
  // Holds positions in kItems counted from 1. The first ten places take one of each item, so none
  // can be missing; the other eight are drawn at random and may repeat. Both this and the swaps
  // rely on Random(n) staying within 0 to n - 1.
  std::array<int, 18> slots{};
  for (int i = 0; i < 10; ++i) slots[static_cast<size_t>(i)] = i + 1;
  for (size_t i = 10; i < slots.size(); ++i) slots[i] = Random(10) + 1;
  // Swapping only moves entries about, so each item stays present. The two places may coincide, in
  // which case that round changes nothing.
  for (int i = 0; i < 10; ++i) std::swap(slots[static_cast<size_t>(Random(18))], slots[static_cast<size_t>(Random(18))]);
  std::string msg = "s";
  // Each place becomes the item number as a word between two 0x01 bytes, and v - 1 turns the
  // stored position back into a table index: 10 picks 37511.
  for (int v : slots) msg += std::string(1, '\x01') + WordToBytes(kItems[static_cast<size_t>(v - 1)]) + '\x01';
  list_pop::HandleActivityMessage(msg);
}

void BuildKind(TOzm_Form& f, uint8_t kind, const std::string& data) {
  // Shared by the kinds whose data is binary. Others ignore the reader and take data as a decimal
  // number, as text, or not at all. Most cases go through Begin, handler and rows, and then
  // ShowList once the rows are in.
  TPayloadReader r(data, 0);
  switch (kind) {
    case 1:
    case 15: {
      Begin(f, kAmuse, kind == 1 ? "宝藏      剩余次数/总数" : "宝藏      使用次数/总数", false, 50, kBlue, kDark);
      if (kind == 1) {
        f.FOnChoose = HANDLER(PickTreasure);
        TreasureRows(f, r, {"1.任督丹", "2.生日祝福", "3.属性提升", "4.气血涌现", "5.浴火重生"}, true);
        f.AddOption("6.随机财富           不 限");
      } else {
        f.FOnChoose = HANDLER(PickTreasureUse);
        TreasureRows(f, r, {"1.人物三转", "2.属性提升"}, false);
        f.AddOption("3.随机财富           不 限");
      }
      f.ShowList(1);
      break;
    }
    case 2: {
      Begin(f, kAmuse, "请选择练功木偶", false, 30, kBlue, kDark);
      f.FContext = Decimal(data);
      f.FOnChoose = HANDLER(PickPracticeDummy);
      static constexpr std::array<const char*, 6> kLevels{"一", "二", "三", "四", "五", "六"};
      static constexpr std::array<const char*, 6> kFits{"适合实战10万玩家",  "适合实战500万玩家", "适合实战1千万玩家",
                                                        "适合实战5千万玩家", "适合实战1亿玩家",   "适合实战1亿5千万玩家"};
      for (size_t i = 0; i < kLevels.size(); ++i)
        f.AddOption(std::string(kLevels[i]) + "级" + "练功木偶" + "  (" + kFits[i] + ")");
      f.ShowList(1);
      break;
    }
    case 3: {
      Begin(f, kCwugon2, "请选择要兑换的奖品", false, 30, kBlue, kDark);
      f.FOnChoose = HANDLER(PickPrizeOfTen);
      // No item number is kept beside the rows, so the handler gets just a row index. The order of
      // this list has to agree with PickPrizeOfTen.
      for (uint16_t item : {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093})
        f.AddOption(ItemName(item));
      f.ShowList(1);
      break;
    }
    case 4:
    case 26: {
      Begin(f, {"cwugon1", 290, 115, 274, 184}, "请选择要兑换的奖品", false, 30, kBlue, kDark);
      // Both kinds offer the same two prizes; only kind 4 parses data, into FContext, and each has
      // its own handler.
      if (kind == 4) {
        f.FContext = Decimal(data);
        f.FOnChoose = HANDLER(PickPrizeOfTwo);
      } else {
        f.FOnChoose = HANDLER(PickPrizeOfTwoB);
      }
      f.AddOption(ItemName(58591));
      f.AddOption(ItemName(58592));
      f.ShowList(1);
      break;
    }
    case 5: {
      Begin(f, kAmuse, "请选择武器类别", false, 50, kBlue, kDark);
      f.FOnChoose = HANDLER(PickWeaponClass);
      static constexpr std::array<const char*, 6> kClasses{"制作『爪』类武器", "制作『刀』类武器", "制作『枪』类武器",
                                                           "制作『剑』类武器", "制作『鞭』类武器", "制作『棍』类武器"};
      for (size_t i = 0; i < kClasses.size(); ++i) f.AddOption(Num(static_cast<int64_t>(i) + 1) + "." + kClasses[i]);
      f.ShowList(1);
      break;
    }
    case 6: {
      Begin(f, kChild02, "请设定武器属性", false, 50, kBlue, kDark);
      f.FContext = Decimal(data);
      f.FOnChoose = HANDLER(PickWeaponAttribute);
      static constexpr std::array<const char*, 11> kAttrs{
          "视(战斗中才有效)", "隐(战斗中才有效)",       "召(战斗中才有效)", "唤(战斗中才有效)",
          "爆(需指定武功)",   "回(战斗与非战斗皆有效)", "吸(非战斗中无效)", "补(非战斗中无效)",
          "攻(战斗中才有效)", "防(战斗中才有效)",       "反(战斗中才有效)"};
      std::array<std::string, 11> rows;
      // The blank before numbers 1 to 9 lines them up with 10 and 11. Rows are built as strings
      // first because the weapon's levels are appended before they become options.
      for (size_t i = 0; i < rows.size(); ++i) rows[i] = (i < 9 ? " " : "") + Num(static_cast<int64_t>(i) + 1) + "." + kAttrs[i];
      const uint32_t weapon = list_pop::EquippedWeaponId();
      const std::vector<TUiWeaponRecord> records = list_pop::WeaponAttributeRecords();
      for (size_t i = 0; i < records.size() && i < 4; ++i) {
        if (records[i].Id != weapon) continue;
        for (size_t s = 0; s < 2; ++s) {
          const int code = records[i].Codes[s];
          // Attribute codes have a gap that the rows do not: 1 to 4 map to themselves, 11 to 17 to
          // rows 5 to 11, and anything else to 0, meaning no row. Code 13 gives row 7, 吸, at array
          // index 6.
          const int row = code >= 1 && code <= 4 ? code : (code >= 11 && code <= 17 ? code - 6 : 0);
          if (row > 0) rows[static_cast<size_t>(row - 1)] += "  +" + Num(records[i].Levels[s]);
        }
        break;
      }
      for (const std::string& row : rows) f.AddOption(row);
      f.ShowList(1);
      f.FTabKind = 1;
      break;
    }
    case 7:
    case 23: {
      Begin(f, kChild02, "请设定『爆』搭配的武功", false, 50, kBlue, kDark);
      if (kind == 7) {
        // No x of its own: the sub-title keeps the x of the last list that set one.
        f.FSubTitle = "  投第10点后将无法更换属性武功！";
        f.FSubTitleColor = kRed;
        f.FOnChoose = HANDLER(PickBurstArt);
      } else {
        f.FOnChoose = HANDLER(PickBurstArtB);
      }
      f.FContext = Decimal(data);
      BurstArtRows(f, kind == 7 ? BurstCategoryFirstTable() : BurstCategorySecondTable());
      f.ShowList(2);
      break;
    }
    case 8: {
      Begin(f, kCwugon1, "凌波微步", true, 30, kBlue, kDark);
      f.FOnChoose = HANDLER(PickLightStep);
      for (const char* row : {"加速行走", "记忆此地", "选择欲前往的记忆点"}) f.AddOption(row);
      // Not a label: the whole payload is kept as the single entry FRowTexts[0], whichever of the
      // three rows is picked. Kind 17 does the same.
      f.FRowTexts.push_back(data);
      f.ShowList(1);
      break;
    }
    case 9: {
      Begin(f, kCwugon2, "", true, 30, kBlue, kDark);
      // The first byte selects title and handler. With a value other than 2 or 3 the points are
      // still listed, but under an empty title and without a pick handler.
      const uint8_t choice = r.U8("choice");
      if (choice == 2) {
        f.FTitle = "记忆此地";
        f.FOnChoose = HANDLER(PickMemorySlot);
      } else if (choice == 3) {
        f.FTitle = "前往此记忆点";
        f.FOnChoose = HANDLER(PickMemoryGoal);
      }
      // Counts empty records too, so the number on a row is the record's place in the payload. All
      // remaining bytes are read as records of six; a shorter remainder still goes to Sub.
      for (int n = 1; !r.AtEnd(); ++n) {
        TPayloadReader rec = r.Sub(6, "memory point");
        const uint16_t map = rec.U16("map"), x = rec.U16("x"), y = rec.U16("y");
        const char* fixed = FixedMapName(map);
        const std::string name = fixed ? fixed : list_pop::MapName(map);
        if (name.empty()) {
          f.AddOption(Num(n) + "." + "无纪录");
          // A point without a name still gets a value, 0, which keeps FRowValues in step with the
          // rows.
          f.FRowValues.push_back(0);
        } else {
          f.AddOption(Pad("%-14s", Num(n) + "." + name) + Pad("%-8s", "X:" + Num(x)) + Pad("%-8s", "Y:" + Num(y)));
          f.FRowValues.push_back(map);
        }
      }
      f.ShowList(1);
      break;
    }
    case 10: {
      Begin(f, kChild02, "请选择要晶化的武器", false, 50, kBlue, kDark);
      f.FContext = -1;
      f.FOnChoose = HANDLER(PickWeaponToCrystallise);
      f.FOnHover = HANDLER(ShowRowItemInfo);
      int n = 0;
      for (const TUiBagItem& e : list_pop::BagSectionItems(1)) {
        // Splits the item number into its thousands, its hundreds digit and its last two digits.
        // 13625 gives 13, 6 and 25 and is listed; 13105 fails on the hundreds digit 1.
        const int head = e.ItemNo / 1000, third = e.ItemNo / 100 % 10, tail = e.ItemNo % 100;
        if (!((head >= 11 && head <= 15) || head == 18) || third < 5 || third > 7 || tail < 21 || tail > 30) continue;
        const std::string name = ItemName(e.ItemNo);
        f.AddOption(Num(++n) + "." + name);
        // Number, value and tag are stored per row because the list does not merge equal items:
        // two weapons with one item number remain two rows that only these fields tell apart.
        f.FRowTexts.push_back(name);
        f.FRowValues.push_back(e.ItemNo);
        f.FRowValues2.push_back(e.Value);
        f.FRowValues3.push_back(e.Tag);
      }
      f.ShowList(2);
      break;
    }
    case 11: {
      Begin(f, kCwugon2, "Ｑ宝商人呼叫卷", false, 30, kBlue, kDark);
      // Text before the first \"@\" is shown as the remaining uses, and the rest is parsed as the
      // context: \"12@345\" shows 12 and keeps 345.
      const size_t at = data.find('@');
      if (at == std::string::npos) throw TListRefused("no \"@\" in the merchant call data");
      SubTitle(f, "剩余使用次数:" + data.substr(0, at), kRed, 146, 50);
      f.FContext = Decimal(data.substr(at + 1));
      f.FOnChoose = HANDLER(PickPetMerchantService);
      for (const char* row : {"１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝", "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"})
        f.AddOption(row);
      f.ShowList(1);
      break;
    }
    case 12: {
      Begin(f, kCwugon1, "更改外号及名称", true, 20, kBlue, kDark);
      f.FOnChoose = HANDLER(PickRenameKind);
      f.AddOption("1.更改外号");
      f.AddOption("2.更改名称(需扣除游戏点数100点)");
      f.ShowList(1);
      break;
    }
    case 13: {
      Begin(f, {"maze", 282, 100, 464, 325}, "虚拟物品兑换", false, 50, kBlue, kDark);
      SubTitle(f, "物品名称             所需点数       剩余数量", kRed, 54);
      f.FContext = -1;
      f.FTabIndex = 1;
      f.FTabKind = 2;
      // Tab state and source data are set before the press below, since the press fills the rows
      // from the form as it stands at that moment.
      f.FSource = data;
      f.FOnChoose = HANDLER(PickVirtualItem);
      // The first tab's label: the press selects it and fills the rows.
      f.MouseDown(TShiftState{}, 418, 147);
      f.FOnHover = HANDLER(ShowRowItemInfo);
      f.ShowList(2);
      f.FTabKind = 2;
      break;
    }
    case 14: {
      Begin(f, kLote06, "请选取所要「开除」的帮众", true, 30, kDark, kBlue);
      f.FTitleTop = 24;
      f.FCloseOnChoose = false;
      f.FOnChoose = HANDLER(PickMemberToExpel);
      while (!r.AtEnd()) {
        const uint8_t rank = r.U8("rank");
        const std::string name = r.Text8("member name");
        f.AddOption("第" + Num(rank) + "位阶" + "  " + name);
        // Keeps the bare name, because the visible row also contains the rank and could not be
        // used as a name.
        f.FRowTexts.push_back(name);
      }
      f.ShowList(2);
      break;
    }
    case 16: {
      Begin(f, kAmuse, "岚霄戳戳乐", true, 20, kBlue, kDark);
      SubTitle(f, "请选择「戳戳乐」的「头奖」物品", kRed, 50);
      f.FOnChoose = HANDLER(PickPokeGrandPrize);
      for (int n = 1; !r.AtEnd(); ++n) {
        // Each record is four bytes, item and then points. The points appear in the row text only,
        // while name and item are also kept for the handler.
        TPayloadReader rec = r.Sub(4, "prize");
        const uint16_t item = rec.U16("item"), points = rec.U16("points");
        const std::string name = ItemName(item);
        f.AddOption(Num(n) + "." + name + " (" + "「每格」所需点数:" + Num(points) + "点" + ")");
        f.FRowTexts.push_back(name);
        f.FRowValues.push_back(item);
      }
      f.ShowList(2);
      break;
    }
    case 17: {
      Begin(f, kCwugon1, "请选择欲前往岛屿", true, 30, kBlue, kDark);
      f.FOnChoose = HANDLER(PickIsland);
      for (const char* row : {"神龙岛", "侠客岛", "冰火岛", "桃花岛"}) f.AddOption(row);
      f.FRowTexts.push_back(data);
      f.ShowList(1);
      break;
    }
    case 18: {
      Begin(f, kChild02, "转伺服器", true, 20, kBlue, kDark);
      SubTitle(f, "请选择即将「移民」到哪台伺服器", kRed, 16);
      f.FOnChoose = HANDLER(PickMigrationServer);
      f.LoadServerList();
      const std::string current = list_pop::CurrentServerName();
      for (size_t i = 0; i < f.FServers.size(); ++i) {
        const TOzm_Form::TServerEntry& e = f.FServers[i];
        if (e.DisplayName.empty()) continue;
        // The mark for the current server compares ServerName, not the label shown to the player.
        f.AddOption(e.DisplayName + (e.ServerName == current ? " (※目前)" : ""));
        // Stores the place in FServers counted from 1, since entries without a display name are
        // skipped. If the second of three is skipped, the rows hold 1 and 3.
        f.FRowValues.push_back(static_cast<int32_t>(i + 1));
      }
      f.ShowList(2);
      break;
    }
    case 19:
    case 46: {
      Begin(f, kAmuse, kind == 19 ? "特殊物品使用纪录" : "特殊物品领取纪录", true, 20, kBlue, kDark);
      SubTitle(f, kind == 19 ? "物品名               已用/可用" : "物品名              已领取/可领取", kRed, 50);
      // Trailing bytes of less than a record are no record.
      while (r.Has(4)) {
        const uint16_t item = r.U16("item");
        const uint8_t used = r.U8("used"), allowed = r.U8("allowed");
        // An allowance of 0 is printed as N, so three uses read 3/N instead of 3/0.
        f.AddOption("  " + Pad("%-26s", ItemName(item)) + Num(used) + "/" + (allowed == 0 ? "N" : Num(allowed)));
      }
      f.ShowList(2);
      break;
    }
    case 20: {
      Begin(f, kCwugon2, "队伍成员", true, 30, kBlue, kDark);
      while (!r.AtEnd()) {
        std::string member = r.Bytes(16, "member");
        // Cuts the 16-byte field at its first NUL. A name that fills the field has none; find then
        // returns npos, and min keeps all 16 bytes.
        member.resize(std::min(member.find('\0'), member.size()));
        f.AddOption(member);
      }
      f.ShowList(1);
      break;
    }
    case 21: {
      Begin(f, kChild02, "请选择要存放的物品", false, 50, kBlue, kDark);
      f.FContext = -1;
      f.FOnChoose = HANDLER(PickItemToStore);
      // Either range admits an item, both ends included: 41232 and 63601 are listed, 41233 is not.
      CountedItemRows(f, 3, [](uint16_t n) { return (n >= 41051 && n <= 41232) || (n >= 63601 && n <= 64000); });
      f.ShowList(2);
      break;
    }
    case 22: {
      Begin(f, kCwugon1, "原料储藏箱", true, 20, kBlue, kDark);
      f.FOnChoose = HANDLER(PickMaterialBoxAction);
      f.AddOption("1.存入");
      f.AddOption("2.领取");
      f.ShowList(1);
      break;
    }
    case 24: {
      Begin(f, kCwugon1, "请选择要遗忘的属性", true, 30, kBlue, kDark);
      f.FOnChoose = HANDLER(PickAttributeToForget);
      static constexpr std::array<const char*, 18> kNames{"",   "视", "隐", "召", "唤", "", "", "", "", "",
                                                          "",   "爆", "回", "吸", "补", "攻", "防", "反"};
      const uint32_t weapon = list_pop::EquippedWeaponId();
      for (const TUiWeaponRecord& w : list_pop::SecondWeaponRecords()) {
        if (w.Id != weapon) continue;
        for (size_t s = 0; s < 2; ++s) {
          // The code is the direct index into kNames, so the check that follows must come before
          // the lookup: it drops the unused 0 and keeps 17 as the last entry.
          const uint8_t code = w.Codes[s];
          if (code == 0 || code > 17) continue;
          f.AddOption(std::string("属性:") + kNames[code] + "  " + " 等级:" + Num(w.Levels[s]));
          f.FRowTexts.push_back(kNames[code]);
          f.FRowValues.push_back(code);
        }
        // Only the equipped weapon's record counts, with two attributes at most. If no record
        // matches, the list is shown without rows.
        break;
      }
      f.ShowList(1);
      break;
    }
    case 25: {
      // Turns the number in the data into a table index: 37122 gives 0 and 37124 gives 2. The
      // range check has to precede Begin, which already uses the index for the title.
      const int32_t box = Decimal(data) - 37122;
      if (box < 0 || box > 2) throw TListRefused("storage box " + data + " outside its table");
      static constexpr std::array<const char*, 3> kTitles{"小型置物箱", "大型置物箱", "特大型置物箱"};
      Begin(f, kCwugon1, kTitles[static_cast<size_t>(box)], true, 20, kBlue, kDark);
      f.FContext = box;
      f.FOnChoose = HANDLER(PickStorageBoxAction);
      for (const char* row : {"1.领取", "2.存入", "3.离开"}) f.AddOption(row);
      f.ShowList(1);
      break;
    }
    case 27:
    case 28:
    case 29: {
      Begin(f, kChild02, "请选择要敲打的水晶", false, 50, kBlue, kDark);
      f.FContext = Decimal(data);
      if (kind == 29) {
        f.FOnChoose = HANDLER(PickCrystalToStrikeC);
        // Kind 29 lists all eleven crystals without looking into the bag, so there are no counts
        // and FRowValues2 stays empty. Kinds 27 and 28 list only those found in section 4.
        for (uint16_t item = 44076; item <= 44086; ++item) {
          const std::string name = ItemName(item);
          f.AddOption(Pad("%-18s", name));
          f.FRowTexts.push_back(name);
          f.FRowValues.push_back(item);
        }
      } else {
        if (kind == 27)
          f.FOnChoose = HANDLER(PickCrystalToStrike);
        else
          f.FOnChoose = HANDLER(PickCrystalToStrikeB);
        CountedItemRows(f, 4, [](uint16_t n) { return n >= 44076 && n <= 44086; });
      }
      f.ShowList(2);
      break;
    }
    case 32:
    case 33: {
      Begin(f, kCwugon1, kind == 32 ? "供奉何物？" : "确定供花？", true, 30, kBlue, kDark);
      if (kind == 32) {
        f.FOnChoose = HANDLER(PickOffering);
        for (uint16_t item : {44093, 44091}) {
          f.AddOption(Pad("%-20s", ItemName(item)));
          f.FRowValues.push_back(item);
        }
      } else {
        f.FOnChoose = HANDLER(ConfirmFlowerOffering);
        const int slot = list_pop::SelectedGuardianSlot();
        TUiGuardianSlot g;
        // The slot number is tested first, so GuardianSlot is asked only about 1 or 2. Its failure
        // refuses the list as well, because g would hold no flowers to show.
        if ((slot != 1 && slot != 2) || !list_pop::GuardianSlot(slot, g))
          throw TListRefused("guardian slot " + Num(slot) + " outside 1 .. 2");
        f.AddOption(Pad("%-20s", "供花值:" + Num(g.Flowers) + "/9"));
      }
      f.ShowList(1);
      break;
    }
    case 34:
    case 35:
    case 36: {
      static constexpr std::array<const char*, 3> kTitles{"确定要寄祀守护神？", "确定要请回守护神？", "确定要送走守护神？"};
      // The case labels limit kind to 34, 35 and 36, which makes the index 0 to 2. A new kind in
      // this case needs a title here too.
      Begin(f, kCwugon1, kTitles[kind - 34u], true, 30, kBlue, kDark);
      if (kind == 34) f.FOnChoose = HANDLER(PickGuardianToEnshrine);
      if (kind == 35) f.FOnChoose = HANDLER(PickGuardianToRecall);
      if (kind == 36) f.FOnChoose = HANDLER(PickGuardianToDismiss);
      static constexpr std::array<const char*, 6> kDeities{"二郎神", "水  神", "哪  咤", "雷震子", "花  神", "土地公"};
      for (int slot = 1; slot <= 2; ++slot) {
        TUiGuardianSlot g;
        if (!list_pop::GuardianSlot(slot, g) || g.Deity == 0) continue;
        // An empty slot is skipped, but a deity above 6 refuses the whole list, as the name lookup
        // below would run past the table.
        if (g.Deity > kDeities.size()) throw TListRefused("deity " + Num(g.Deity) + " outside its table");
        // Recalling needs a Date above 0, while enshrining and dismissing need exactly 0. A
        // guardian therefore shows up either under kind 35 or under kinds 34 and 36, never under
        // both.
        if (kind == 35 ? !(g.Date > 0) : g.Date != 0) continue;
        const char* name = kDeities[g.Deity - 1u];
        f.AddOption(Pad("%-20s", name));
        f.FRowTexts.push_back(name);
        // The slot number has to be stored because a skipped slot shifts the rows: with only slot
        // 2 listed, row 0 stands for slot 2.
        f.FRowValues.push_back(slot);
      }
      f.ShowList(1);
      break;
    }
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43: {
      Begin(f, kChild02, "请选择技能", false, 50, kBlue, kDark);
      f.FContext = Decimal(data);
      f.FOnChoose = HANDLER(PickLifeSkill);
      // Kinds 40 to 43 produce identical rows here, since LifeSkillRows only tests for 40 or more.
      LifeSkillRows(f, kind, list_pop::LifeSkills());
      f.ShowList(2);
      break;
    }
    // The one kind that leaves the form alone: its result goes out as an activity message, and
    // neither Begin nor ShowList is called.
    case 44: LuckyDraw(); break;
    case 45: {
      Begin(f, kAmuse, "真武系统", true, 20, kBlue, kDark);
      SubTitle(f, "真武效果            现有值/最大值", kRed, 50);
      // This list gets a hover handler but no FOnChoose, so it is there for reading and not for
      // picking.
      f.FOnHover = HANDLER(DrawTrueMartialHover);
      static constexpr std::array<const char*, 7> kNames{"破甲霹雳式", "玉锁金钟诀", "掷象爆击篇", "御风闪避经",
                                                         "凌云反击式", "玄修天勤篇", "傲天属性诀"};
      static constexpr std::array<int, 7> kMaxima{800, 800, 650, 650, 450, 500, 250};
      // No message fills the current values: each stands at 0.
      for (size_t i = 0; i < kNames.size(); ++i)
        f.AddOption("    " + Pad("%-20s", kNames[i]) + "0/" + Num(kMaxima[i]));
      f.ShowList(2);
      break;
    }
    default: break;
  }
}

}  // namespace

void BuildQorListPop(uint8_t Flag, uint8_t Kind, const std::string& Data) {
  // Turns away other flags and the kinds BuildKind has no case for before Build is entered. A new
  // kind needs both a case there and room in this range.
  if (Flag != 0 || Kind == 0 || Kind == 30 || Kind == 31 || Kind > 46) return;
  // Kind and Data are captured by reference, so the lambda must not be kept beyond this call.
  Build("kind " + Num(Kind), [&](TOzm_Form& f) { BuildKind(f, Kind, Data); });
}
