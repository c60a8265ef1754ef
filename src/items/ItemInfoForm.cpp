/*
 * Fills and paints the pop-up that describes one item. ShowItem stores the item's number, value
 * and tag, empties the labels, then lets the helpers write captions from the item's record. Two
 * running tops, FLeftCursor and FRightCursor, stack the lines of the left and right columns, so
 * the order of the helper calls is the order on screen and both must be set before the first
 * helper runs. ShowUseConditions comes last, because it starts below the longer column. Paint and
 * Draw only read what was prepared, so a changed item needs a new ShowItem.
 */
#include "items/ItemInfoForm.h"

#include <algorithm>
#include <cstdio>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/Ranges.h"
#include "items/ItemInfoReads.h"
#include "text/LocaleText.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kWidth = 316, kHeight = 288;

struct TEffectName {
  uint32_t Code;
  const char* Name;
};
// Each name carries its own trailing space, as ShowEffects appends the sign and number directly:
// code 22 with value 5 reads "精 +5". Code 6205 is absent on purpose of the lookup: its wording
// depends on the sign of the value, and ShowEffects reaches that branch only while EffectName
// returns an empty string for it.
constexpr TEffectName kEffectNames[] = {
    {22, "精 "},       {24, "气 "},       {26, "神 "},         {27, "内力 "},     {28, "最大内力 "}, {30, "臂力 "},
    {31, "胆识 "},     {32, "悟性 "},     {33, "福缘 "},       {34, "定力 "},     {35, "机敏 "},     {36, "根骨 "},
    {40, "学点 "},     {41, "武器强度 "}, {47, "武器强度 "},   {42, "防具强度 "}, {48, "防具强度 "}, {44, "武攻 "},
    {45, "暗攻 "},     {52, "饱食度 "},   {54, "饮水度 "},     {55, "煞气 "},     {61, "声望 "},     {171, "读书 "},
    {6201, "酒醉 "},   {6202, "内伤 "},   {6203, "麻痹 "},     {6204, "走火入魔 "}, {6206, "封穴 "}, {6207, "气血失调 "},
    {6208, "流血 "},   {6209, "昏迷 "},   {6210, "混乱 "},     {6211, "玉蜂毒 "}, {6212, "生死符 "}, {6215, "无力 "},
    {6216, "赤炼毒 "}, {6218, "七心海棠 "}, {6220, "情花毒 "}, {10007, "照明 "},
};

// The basic skills a second requirement names, by index.
constexpr const char* kBasicSkills[15] = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                          "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                          "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

// Items whose tag counts uses: their state line reads the uses left.
bool IsUsesItem(uint16_t n) {
  static constexpr int kSingles[] = {28032, 28041, 28062, 28167, 33742, 35053, 40781, 45030, 45031, 45307,
                                     48021, 48022, 48028, 48033, 48034, 48036, 48037, 48040, 48042, 48043,
                                     58134, 58204, 58414, 58636, 63036, 63064, 63531, 63535, 63537};
  static constexpr int kRanges[][2] = {{33553, 33557}, {33624, 33635}, {33788, 33813}, {38101, 38105},
                                       {45018, 45026}, {48005, 48010}, {48012, 48019}, {48024, 48026},
                                       {56001, 57966}, {57982, 57999}, {58514, 58527}, {58536, 58538}};
  for (int s : kSingles)
    if (n == s) return true;
  for (const auto& r : kRanges)
    if (Within(n, r[0], r[1])) return true;
  return false;
}

// Items that count as one use whatever their tag holds.
bool CountsOneUse(uint16_t n) {
  // These numbers are all covered by IsUsesItem too, so in ShowState the replaced tag ends up in
  // the uses line as 1. A number added here alone would instead have its condition judged with a
  // tag of 1.
  return Within(n, 56001, 56999) || Within(n, 58523, 58525) || Within(n, 58536, 58538) || n == 63531 ||
         n == 63535 || n == 63537;
}

// The condition text of a worn item by its tag against the full count N.
void ConditionText(int tag, int n, std::string& text, uint16_t& colour) {
  // The tag is compared with fifths of n by multiplying, which avoids rounding and a division by a
  // zero n. With n = 200, a tag of 200 is the best grade, 160 gives 800 >= 800 and is the second,
  // 159 gives 795 and drops to the third, and 39 gives 195 < 200 and is the last. A tag above n
  // misses the equality and gets the second grade. The tests must stay in falling order.
  if (tag == n) {
    text = "状况：极佳";
    colour = rgb565::kCyan;
  } else if (5 * tag >= 4 * n) {
    text = "状况：佳";
    colour = rgb565::kCyan;
  } else if (5 * tag >= 3 * n) {
    text = "状况：良好";
    colour = rgb565::kGreen;
  } else if (5 * tag >= 2 * n) {
    text = "状况：普通";
    colour = rgb565::kWhite;
  } else if (5 * tag >= n) {
    text = "状况：不佳";
    colour = rgb565::kYellow;
  } else {
    text = "状况：快坏了";
    colour = rgb565::kRed;
  }
}

Twb_FixedLabel* MakeLine(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, uint16_t colour) {
  auto* l = new Twb_FixedLabel(parent);
  l->SetBounds(left, top, width, 15);
  l->SetFontColor(colour);
  l->Visible = true;
  return l;
}

void SetFlash(Twb_FixedLabel* l, uint16_t second) {
  // The label alternates with this second colour, so ClearLines has to keep ShadeColor intact.
  l->Blink = 1;
  l->ShadeColor = second;
}
}  // namespace

Twb_ItemInfoForm::Twb_ItemInfoForm() {
  SetBounds(242, 112, kWidth, kHeight);
  SetBorderWidth(8);
  LoadFrame2();
  Background = WidgetPaint().PictureNo("add014");

  // Only the name, the attribute lines and the first detail line get a meaningful top here. The
  // price, effect, weight and state lines start at 0 and receive their row from the cursors when
  // they are shown.
  NameLine = MakeLine(this, 0, 148, 160, rgb565::kWhite);
  NameLine->SetBackColor(0);
  NameLine->SetAlignment(1);
  PriceLine = MakeLine(this, 0, 0, 160, rgb565::kCyan);
  PriceLine->SetAlignment(1);
  EffectLine1 = MakeLine(this, 170, 0, 128, rgb565::kYellow);
  EffectLine2 = MakeLine(this, 170, 0, 128, rgb565::kGreen);
  EffectLine3 = MakeLine(this, 170, 0, 128, rgb565::kCyan);
  BonusLine = MakeLine(this, 170, 0, 128, rgb565::kCyan);
  ConditionLine1 = MakeLine(this, 12, 0, 276, rgb565::kGreen);
  ConditionLine2 = MakeLine(this, 12, 0, 276, rgb565::kGreen);
  for (Twb_FixedLabel*& l : PoisonLines) l = MakeLine(this, 12, 0, 276, rgb565::kGreen);
  WeightLine = MakeLine(this, 170, 0, 128, rgb565::kWhite);
  StateLine = MakeLine(this, 170, 0, 128, rgb565::kWhite);
  WarningLine1 = MakeLine(this, 12, 0, 276, rgb565::kRed);
  WarningLine1->SetAlignment(1);
  SetFlash(WarningLine1, rgb565::kGreen);
  WarningLine2 = MakeLine(this, 12, 0, 276, rgb565::kRed);
  WarningLine2->SetAlignment(1);
  SetFlash(WarningLine2, rgb565::kYellow);
  for (size_t i = 0; i < AttrLines.size(); ++i)
    AttrLines[i] = MakeLine(this, 12, 172 + 20 * static_cast<int32_t>(i), 276, rgb565::kWhite);
  DetailLines[0] = MakeLine(this, 12, 248, 256, rgb565::kGreen);
  for (size_t i = 1; i < DetailLines.size(); ++i) DetailLines[i] = MakeLine(this, 12, 0, 276, rgb565::kYellow);
  SkillLine = MakeLine(this, 170, 0, 276, rgb565::kRed);
  SetFlash(SkillLine, rgb565::kGreen);
}

std::string Twb_ItemInfoForm::EffectName(uint32_t code) {
  for (const TEffectName& e : kEffectNames)
    if (e.Code == code) return e.Name;
  return {};
}

// Sets the line at the cursor and then advances it, so a line that is never placed leaves no gap
// in the column.
void Twb_ItemInfoForm::PlaceLeft(Twb_FixedLabel* line, int32_t step) {
  line->SetTop(FLeftCursor);
  FLeftCursor += step;
}

void Twb_ItemInfoForm::PlaceRight(Twb_FixedLabel* line, int32_t step) {
  line->SetTop(FRightCursor);
  FRightCursor += step;
}

// Every showing starts from empty lines in their places and colours of creation, so
// that nothing of the item shown before stays.
void Twb_ItemInfoForm::ClearLines() {
  struct TPlace {
    Twb_FixedLabel* Line;
    int32_t Left, Top;
    uint16_t Colour;
  };
  // This table repeats the places and colours given in the constructor, and the two must change
  // together: the attribute tops 172, 192 and 212 are the constructor's 172 + 20 * i. A label
  // missing here would keep the previous item's caption. Detail lines from index 1 on share one
  // place and are reset by the loop below.
  const TPlace places[] = {
      {NameLine, 0, 148, rgb565::kWhite},       {PriceLine, 0, 0, rgb565::kCyan},          {EffectLine1, 170, 0, rgb565::kYellow},
      {EffectLine2, 170, 0, rgb565::kGreen},    {EffectLine3, 170, 0, rgb565::kCyan},      {BonusLine, 170, 0, rgb565::kCyan},
      {ConditionLine1, 12, 0, rgb565::kGreen},  {ConditionLine2, 12, 0, rgb565::kGreen},  {PoisonLines[0], 12, 0, rgb565::kGreen},
      {PoisonLines[1], 12, 0, rgb565::kGreen},  {PoisonLines[2], 12, 0, rgb565::kGreen},  {WeightLine, 170, 0, rgb565::kWhite},
      {StateLine, 170, 0, rgb565::kWhite},      {WarningLine1, 12, 0, rgb565::kRed},       {WarningLine2, 12, 0, rgb565::kRed},
      {AttrLines[0], 12, 172, rgb565::kWhite},  {AttrLines[1], 12, 192, rgb565::kWhite},  {AttrLines[2], 12, 212, rgb565::kWhite},
      {DetailLines[0], 12, 248, rgb565::kGreen}, {SkillLine, 170, 0, rgb565::kRed},
  };
  for (const TPlace& p : places) {
    p.Line->SetCaption(std::string());
    p.Line->SetLeft(p.Left);
    p.Line->SetTop(p.Top);
    // Read before SetFontColor and put back after it, so that setting the main colour cannot cost
    // a flashing line or the name its second one.
    const uint16_t shade = p.Line->ShadeColor;
    p.Line->SetFontColor(p.Colour);
    if (p.Line->Blink || p.Line == NameLine) p.Line->ShadeColor = shade;  // the second colour of creation
  }
  for (size_t i = 1; i < DetailLines.size(); ++i) {
    DetailLines[i]->SetCaption(std::string());
    DetailLines[i]->SetLeft(12);
    DetailLines[i]->SetTop(0);
    DetailLines[i]->SetFontColor(rgb565::kYellow);
  }
  Description.clear();
}

void Twb_ItemInfoForm::ShowPrice(const ItemRecord& r, int32_t price) {
  // A price of -1 means that none was given; 0 is a real price and is shown. A given price also
  // takes the place of the kind texts below.
  if (price != -1) {
    PriceLine->SetCaption("价格 " + std::to_string(price) + " 两");
    PlaceLeft(PriceLine);
    return;
  }
  const uint8_t type = r.Kind;
  if (type == 32) PriceLine->SetCaption("用毒物");
  if (type == 33) PriceLine->SetCaption("施毒物");
  if (type == 36) PriceLine->SetCaption("抹毒物");
  if (type == 51) {
    // A partly used stack sells for its share of 70 per cent of the price; 64 bits,
    // as prices above some thirty million overflow 32 bits once multiplied.
    const int64_t full = static_cast<int64_t>(r.Price) * 70 / 100;
    const int n = r.FullValue;
    // For a record price of 1000 and a full value of 50, a tag of 20 gives 700 * 20 / 50 = 280.
    // The division cannot meet a zero n, since Tag >= 1 and Tag < n together require n to be at
    // least 2. Tag 199 stands for the whole 70 per cent, here 700, and other tags show the
    // undiminished 1000.
    if (Tag >= 1 && Tag <= 198 && Tag < n)
      PriceLine->SetCaption("卖价 " + std::to_string(full * Tag / n) + " 两");
    else if (Tag == 199)
      PriceLine->SetCaption("卖价 " + std::to_string(full) + " 两");
    else
      PriceLine->SetCaption("价格 " + std::to_string(r.Price) + " 两");
  }
  // Kinds without a text take no row, so the next left line moves up into it.
  if (type == 32 || type == 33 || type == 36 || type == 51) PlaceLeft(PriceLine);
}

void Twb_ItemInfoForm::ShowEffects(const ItemRecord& r) {
  Twb_FixedLabel* lines[3] = {EffectLine1, EffectLine2, EffectLine3};
  for (int i = 0; i < 3; ++i) {
    const uint32_t code = r.Effects[i].Code;
    const int32_t v = r.Effects[i].Value;
    // Skipped effects do not reach PlaceRight, so the remaining ones close up, though each keeps
    // the label of its own index.
    if (code == 0) continue;
    const std::string name = EffectName(code);
    if (!name.empty()) {
      lines[i]->SetCaption(v >= 0 ? name + "+" + std::to_string(v) : name + " " + std::to_string(v));
      lines[i]->SetFontColor(v >= 0 ? rgb565::kYellow : rgb565::kGreen);
    } else if (code == 6205) {
      lines[i]->SetCaption((v > 0 ? "解毒 " : "中毒 ") + std::to_string(v));
      lines[i]->SetFontColor(rgb565::kYellow);
    } else {
      continue;
    }
    PlaceRight(lines[i]);
  }
}

void Twb_ItemInfoForm::ShowState(const ItemRecord& r) {
  int tag = Tag;
  // Only the local copy changes; the member Tag keeps the value ShowItem received.
  if (CountsOneUse(ItemNo)) tag = 1;
  std::string text;
  uint16_t colour = rgb565::kWhite;
  if (IsUsesItem(ItemNo)) {
    // With a price given, the count comes from the record's full value rather than from the tag,
    // even for the items that count as one use.
    text = "可使用次数 " + std::to_string(FPriceGiven ? r.FullValue : tag);
    colour = rgb565::kGreen;
  } else if (r.Kind == 51) {
    // Outside 1 to 198 the text stays empty, yet the line still takes its row at the end.
    if (tag >= 1 && tag <= 198) {
      text = "可使用次数 " + std::to_string(tag);
      colour = rgb565::kGreen;
    }
  } else if (ItemNo == 40840) {
  } else if (ItemNo == 23045 || ItemNo == 23046) {
    // A ring's value and tag are sent along with the summons in SummonWithRing, so its tag is not
    // read as wear here.
    text = "状况：极佳";
    colour = rgb565::kCyan;
  } else if (GetSpecialItemKind(ItemNo) == 2) {
    text = std::to_string(Value) + "/1000";
    // Here the state is in Value, out of 1000, with a colour step at every 200: 650 reads
    // "650/1000" in green.
    colour = Value >= 800 ? rgb565::kCyan : Value >= 600 ? rgb565::kGreen : Value >= 400 ? rgb565::kWhite : Value >= 200 ? rgb565::kYellow : rgb565::kRed;
  } else if (tag != 0) {
    // A zero tag leaves the state line empty instead of reporting the worst condition.
    ConditionText(tag, r.FullValue, text, colour);
    if (item_info::GameMasterView()) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%s(%d/200)", text.c_str(), tag);
      text = buf;
    }
  }
  StateLine->SetCaption(text);
  StateLine->SetFontColor(colour);
  PlaceRight(StateLine);
}

void Twb_ItemInfoForm::ShowItem(uint16_t itemNo, uint16_t value, uint8_t tag, int32_t x, int32_t y, int32_t price) {
  // The pop-up is centred on the point and then held 20 pixels inside an 800 by 600 area. For x =
  // 100, 100 - 158 = -58 becomes 20; for x = 700, 542 becomes 464. The subtraction runs in 64 bits
  // so that an extreme coordinate cannot overflow before the clamp.
  Left = static_cast<int32_t>(std::clamp<int64_t>(int64_t{x} - kWidth / 2, 20, 780 - kWidth));
  Top = static_cast<int32_t>(std::clamp<int64_t>(int64_t{y} - kHeight / 2, 20, 580 - kHeight));
  ItemNo = itemNo;
  Value = value;
  Tag = tag;
  // ShowState reads this flag later, so it has to be set before the helpers run.
  FPriceGiven = price != -1;
  ClearLines();

  // An item number without a record shows itself as its name and nothing else.
  if (GetItemRecordIndex(itemNo) == 0) {
    NameLine->SetCaption(std::to_string(itemNo));
    FLeftCursor = 166;
    FRightCursor = 140;
    SetHeight(kHeight);
    if (wb_MenuHandler) wb_MenuHandler->SetPopup(this);
    return;
  }
  const ItemRecord& r = GetItemRecord(itemNo);
  std::string name = r.NameText();
  if (item_info::GameMasterView())
    name += "(" + std::to_string(itemNo) + "-" + std::to_string(value) + "-" + std::to_string(tag) + ")";
  NameLine->SetCaption(name);
  // The left column begins 18 below the name's top of 148, the right one a little higher at 140,
  // beside the name.
  FLeftCursor = 166;
  FRightCursor = 140;
  ShowPrice(r, price);
  ShowEffects(r);
  const int special = GetSpecialItemKind(itemNo);
  // Reserves the row right under the effects. The caption was emptied by ClearLines and is not
  // written at this point.
  if (special == 2 || special == 6) PlaceRight(SkillLine);
  // For these pieces ShowWeapon takes over: the weight, state, description and use-condition steps
  // below are not reached.
  if (Within(itemNo, 15901, 15906) || special == 3) {
    ShowWeapon(r);
    return;
  }
  ShowItemLines(r);
  WeightLine->SetCaption("重量 " + std::to_string(r.Weight));
  PlaceRight(WeightLine);
  ShowState(r);
  Description = DescriptionOf(r);
  // This height is only a message to ShowUseConditions, which derives its first row from it and
  // then restores the fixed height. With cursors at 220 and 200 it is 246, and the conditions
  // start at 226, 6 below the longer column. Any line placed through the cursors after this call
  // would not be counted.
  SetHeight(std::max(FLeftCursor, FRightCursor) + 26);
  ShowUseConditions();
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(this);
}

void Twb_ItemInfoForm::ShowUseConditions() {
  if (GetItemRecordIndex(ItemNo) == 0) return;
  const ItemRecord& r = GetItemRecord(ItemNo);
  // Taken once, before the height is reset at the end; the rows below it are counted in h.
  const int32_t y0 = Height - 20;
  int32_t h = 0;
  const auto place = [&](Twb_FixedLabel* line) {
    line->SetTop(y0 + h);
    h += 18;
  };
  bool usable = true;

  uint16_t art = r.NeedSkill;
  uint16_t level = r.NeedSkillLevel;
  uint16_t known = 0;
  // Art 3616 can stand in for 3607, but only when 3607 is not known at level 1 or more and 3616
  // is. The requirement then becomes level 60 whatever the record says: with 3616 at 45 the line
  // names 3616 at 60 and the item counts as unusable. With neither known, the record's own
  // requirement stands.
  if (art == 3607) {
    uint16_t other = 0;
    const bool knows3607 = item_info::KnownArtLevel(3607, known) && known >= 1;
    if (!knows3607 && item_info::KnownArtLevel(3616, other) && other >= 1) {
      art = 3616;
      level = 60;
    }
  }
  if (art != 0) {
    // Looks the level up again, because known may still hold the result for 3607 after the swap.
    usable = item_info::KnownArtLevel(art, known) && known >= level;
    ConditionLine1->SetCaption("使用条件 " + item_info::ArtName(art) + " " + std::to_string(level) + "级");
    place(ConditionLine1);
  }

  const uint32_t k = r.NeedAttribute;
  const uint16_t v = r.NeedAmount;
  std::string need;
  if (k == 170) {
    need = "读书识字 " + std::to_string(v) + " 级";
    usable = usable && item_info::ReadingLevel() >= v;
  } else if (k == 172) {
    need = "交易之道 " + std::to_string(v) + " 级";
    usable = usable && item_info::TradingLevel() >= v;
  } else if (k != 0) {
    // Only the skills of the list, by level or by points; other codes name nothing.
    const uint32_t skill = k / 10 % 100;
    // The last digit picks the unit, the two before it the skill: 51 gives skill 5 and unit 1, the
    // level of 基本内功, while 52 asks for its points. A code outside the list or with another unit
    // adds no line and does not make the item unusable.
    const uint32_t unit = k % 10;
    if (skill < 15 && (unit == 1 || unit == 2)) {
      const int32_t has = unit == 1 ? item_info::BasicSkillLevel(static_cast<int>(skill))
                                    : item_info::BasicSkillPoints(static_cast<int>(skill));
      usable = usable && has >= v;
      need = std::string(kBasicSkills[skill]) + " " + std::to_string(v) + " " + (unit == 1 ? "级" : "点");
    }
  }
  if (!need.empty()) {
    ConditionLine2->SetCaption("使用条件 " + need);
    place(ConditionLine2);
  }

  // A mismatch has no condition line of its own and shows only through the general warning. Zero
  // in the record admits everyone.
  if (r.NeedSex != 0 && r.NeedSex != item_info::OwnSex()) usable = false;

  WarningLine1->SetCaption(std::string());
  WarningLine2->SetCaption(std::string());
  if (!usable) {
    WarningLine1->SetCaption("无法使用此道具");
    place(WarningLine1);
  }
  static constexpr const char* kHolyBeast[4] = {"『日系』圣兽专用", "『月系』圣兽专用", "『星系』圣兽专用",
                                                "圣兽专用"};
  // Shares WarningLine1 with the general warning, so the text set last is the one seen. The range
  // test also keeps the index into the four texts within 0 to 3.
  if (Within(static_cast<int>(r.Effects[0].Code), 8001, 8004)) {
    WarningLine1->SetCaption(kHolyBeast[r.Effects[0].Code - 8001]);
    place(WarningLine1);
  }
  // The guardian items while their god is hosted: when the hosting ends.
  if (Within(static_cast<int>(ItemNo), 37186, 37191)) {
    double end = 0;
    // The six item numbers map to 1 to 6, so 37188 asks for 3. Without a hosting end the warning
    // line stays as it was.
    if (item_info::HostingEnd(static_cast<uint8_t>(ItemNo - 37185), end)) {
      WarningLine1->SetCaption("托管结束时间" + LocalDateTimeToStr(end));
      place(WarningLine1);
    }
  }
  SetHeight(kHeight);
}

void Twb_ItemInfoForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  // An item without a record has no picture drawn, matching ShowItem, which shows just its number.
  if (GetItemRecordIndex(ItemNo) != 0) p.DrawItemPicture(Left + 28, Top + 28, ItemNo);
  p.DrawText(0, Left + TextLeft + 4, Top + TextTop + 4, 1, Description, 16, 128, 0, rgb565::kWhite, 0);
}

// The pop-up, then its lines. It never becomes the hover: it opens over the slot the
// mouse rests on, and that slot keeps the mouse (leaving it closes the pop-up).
void Twb_ItemInfoForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Children are drawn from the last to the first, so where two overlap the one with the lower
  // index ends on top.
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}
