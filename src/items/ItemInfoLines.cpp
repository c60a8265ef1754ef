// The lines of the description pop-up that particular items carry in their value and
// tag: bonus, poison and antidote values, firearm rounds, summoning targets, house
// deeds, tickets, tokens, feeding values, countdowns, vehicle wounds, rolled
// equipment attributes, training bonuses, suit stones, inlays and applied poison; and
// the separate layout of the named and strengthened weapons. Every table indexed by a
// value that comes from data or from the server is looked up inside its bounds: a
// value outside shows no line.
#include <algorithm>
#include <cstdlib>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "engine/util/StrUtils.h"
#include "items/ItemInfoForm.h"
#include "items/ItemInfoReads.h"
#include "items/WeaponAttributeText.h"
#include "ui/MenuHandler.h"
#include "world/ControlState.h"
#include "world/PlotTable.h"

namespace {
constexpr uint16_t kRose = 0xFD55;

// Entry i (1-based) of a table, or null outside it.
template <size_t N>
const char* Entry(const char* const (&table)[N], int i) {
  // Taking i as int lets callers pass raw bytes and bit fields unchecked; 0 counts as outside, so
  // a 0-based code must be passed plus one.
  return i >= 1 && i <= static_cast<int>(N) ? table[i - 1] : nullptr;
}

constexpr const char* kBaseAttributeNames[] = {"臂力:", "胆识:", "悟性:", "福缘:", "定力:", "机敏:", "根骨:"};
constexpr const char* kTrainingBonus[] = {"4%", "8%", "12%", "16%", "20%", "24%", "28%", "36%", "44%", "60%"};
constexpr const char* kSuitBonus[] = {"攻加", "防加", "闪避加", "反击加", "爆击加"};
constexpr const char* kNamedWeapons[] = {"昊天爪", "雪饮刀", "湛蓝长矛", "天澄剑", "冷凝鞭", "神木仗"};
constexpr const char* kPoisonKinds[] = {"物品毒", "豹胎易筋丸", "七心海棠", "三尸脑神丹",
                                        "情花",   "背酥清风",   "七心海棠蜡烛", "玉蜂针"};
constexpr const char* kDoubleHours[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kAntidoteModes[] = {"可以解同级与同等级以下的毒", "只能解同级的毒", "逐量减轻同等级的毒",
                                          "可解同等级以下的毒，但只逐量减轻同等级的毒",
                                          "逐量减轻同等级与同等级以下的毒"};
constexpr const char* kHouseKinds[] = {"村庄小房子", "村庄大房子", "城镇小房子", "城镇大房子"};  // tags 2 .. 5
// The vehicle's states 0 .. 6.
constexpr const char* kVehicleStates[] = {"无", "无力", "流血", "内伤", "封穴", "麻痹", "混乱"};

// Inlay texts by index 1 .. 15 for the three stones (人, 地, 天); null: caption alone.
constexpr const char* kInlays[15][3] = {
    {"日加5", "日加5", "日加5"},
    {"月加5", "月加5", "月加5"},
    {"星加5", "星加5", "星加5"},
    {"日加15", "麻痹加10%", "胆识加3"},
    {"月加15", "流血加10%", "根骨加3"},
    {"星加15", "混乱加10%", "日攻加20、日防加100"},
    {"麻痹减10%", "麻痹减50%", "月攻加20、月防加100"},
    {"流血减10%", "流血减50%", "星攻加20、星防加100"},
    {"混乱减10%", "混乱减50%", nullptr},
    {"防加50", "攻加50", nullptr},
    {"冰加5", "防加100", "冰加5"},
    {"冰加15", "冰加5", "冰攻加20,冰防加100"},
    {"攻加30", nullptr, "防加200"},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, "攻加100"},
};

struct TBonusRange {
  uint16_t Item;
  uint16_t From;
  const char* Text;
  int Factor;
};
// A value counts from From + 1 to From + 16, and the bonus is its distance from From times Factor:
// item 20029 with value 21005 shows "悟性 +10", item 22029 with 21025 shows "机敏 +5".
constexpr TBonusRange kBonusRanges[] = {
    {20029, 21000, "悟性 +", 2}, {22029, 21020, "机敏 +", 1}, {25027, 21040, "臂力 +", 1},
    {26035, 21060, "福缘 +", 1}, {27079, 21080, "定力 +", 1}, {24034, 21100, "悟性 +", 1},
    {24035, 21120, "机敏 +", 1}, {24036, 21140, "臂力 +", 1}, {24037, 21160, "福缘 +", 1},
    {24038, 21180, "定力 +", 1},
};

// Sets no position: a line in the running layout also needs PlaceLeft or PlaceRight.
void SetLine(Twb_FixedLabel* l, const std::string& text, uint16_t colour) {
  l->SetCaption(text);
  l->SetFontColor(colour);
}

// For lines at fixed coordinates; it leaves both layout cursors alone, so later placed lines do
// not move down for it.
void SetAt(Twb_FixedLabel* l, const std::string& text, uint16_t colour, int32_t left, int32_t top) {
  SetLine(l, text, colour);
  l->SetLeft(left);
  l->SetTop(top);
}
}  // namespace

// The remainder's hundreds pick the map and its last two digits the plot, two values to a plot:
// 23105 and 23106 both give map 21001, plot 3.
std::string PlotNameOfDeed(uint16_t value) {
  int map = 0;
  if (Within(value, 23001, 23999))
    map = 21000 + value % 23000 / 100;
  else if (Within(value, 24001, 24999))
    map = 22000 + value % 24000 / 100;
  else
    return {};
  return LandPlotName(map, (value % 100 + 1) / 2);
}

// The land plots' fixed table names them: its map's name, its number and "号".
std::string LandPlotName(int map, int plot) {
  // Find's null result becomes an empty name, so callers need no check of their own.
  const TPlotRecord* r = plot_table::Find(map, plot);
  return r ? r->PlaceName : std::string();
}

// Finds the weapon's record by Value, which here is an instance id, then lays out most lines at
// fixed rows. Without a record, a named weapon is shown as it stands, while a strengthened one can
// still get the slot machine's preview.
void Twb_ItemInfoForm::ShowWeapon(const ItemRecord& r) {
  Description = r.DescriptionText();
  const bool named = Within(ItemNo, 15901, 15906);
  TItemInfoWeapon w;
  int index = 0;
  // The first match ends the search. index stays 0 when nothing matches, and otherwise is the
  // 1-based record number that the attribute texts below are asked for.
  for (int i = 1; i <= (named ? 4 : 40) && index == 0; ++i) {
    TItemInfoWeapon candidate;
    if ((named ? item_info::NamedWeapon(i, candidate) : item_info::StrengthenedWeapon(i, candidate)) &&
        candidate.InstanceId == Value) {
      w = candidate;
      index = i;
    }
  }
  SetHeight(288);
  if (index != 0) {
    if (named)
      if (const char* n = Entry(kNamedWeapons, w.NameIndex)) NameLine->SetCaption(n);
    // An attribute of kind 15 adds 50 per point to the base: base 100 with value 3 shows 250. Slot
    // A is looked at first, and B counts when A is of another kind.
    int strength = w.BaseStrength;
    if (w.KindA == 15)
      strength += 50 * w.ValueA;
    else if (w.KindB == 15)
      strength += 50 * w.ValueB;
    SetAt(DetailLines[4], "武器强度   +" + std::to_string(strength), rgb565::kYellow, 154, 130);
    std::string armour;
    if (w.KindA == 16)
      armour = "防具强度   +" + std::to_string(50 * w.ValueA);
    else if (w.KindB == 16)
      armour = "防具强度   +" + std::to_string(50 * w.ValueB);
    SetAt(DetailLines[6], armour, rgb565::kYellow, 154, 149);
    // An armour line takes row 149 and pushes the weight to 168 and the durability to 187; without
    // one they move up to 149 and 168.
    const int32_t row = armour.empty() ? 168 : 187;
    // The numbers sit in the blanks of the caption; four digits start 4 pixels left.
    SetAt(DetailLines[1], "耐久度：    /", rgb565::kCyan, 154, row);
    SetAt(DetailLines[2], std::to_string(w.Durability), rgb565::kRed, w.Durability >= 1000 ? 215 : 219, row);
    SetAt(DetailLines[3], std::to_string(w.MaxDurability), rgb565::kYellow, w.MaxDurability >= 1000 ? 258 : 262, row);
    SetAt(DetailLines[5], "重量 " + std::to_string(r.Weight), rgb565::kWhite, 154, armour.empty() ? 149 : 168);
    // This must run before the two attribute lines below, which are placed up from the bottom edge
    // and need the final Height.
    ShowUseConditions();
    WarningLine1->SetCaption(named ? GetWeaponAttributeText(index, 1) : GetWeaponAttributeText2(index, 1));
    WarningLine1->SetTop(Height - 80);
    WarningLine2->SetCaption(named ? GetWeaponAttributeText(index, 2) : GetWeaponAttributeText2(index, 2));
    WarningLine2->SetTop(Height - 60);
    std::string mark;
    if (named && (w.Flags & 2)) mark = "已使用过还原粉";
    if (!named && (w.Flags & 1)) mark = "无毁水晶效果存在";
    SetAt(DetailLines[7], mark, rgb565::kYellow, 90, 250);
  } else if (named) {
    // A named weapon without a record still pops up, but gets no strength, durability or
    // use-condition lines.
    if (wb_MenuHandler) wb_MenuHandler->SetPopup(this);
    return;
  }
  // The slot machine previews a strengthened item at its best.
  if (!named && item_info::SlotMachineOpen()) {
    // Chooses the same row as the durability above, so the preview figures replace the real ones
    // in place. With no record there is no armour line to make room for.
    const int32_t row = index != 0 && !DetailLines[6]->Caption.empty() ? 187 : 168;
    SetAt(DetailLines[4], "武器强度   +610", rgb565::kYellow, 154, 130);
    SetAt(DetailLines[2], "1000", rgb565::kRed, 215, row);
    SetAt(DetailLines[3], "1000", rgb565::kYellow, 258, row);
  }
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(this);
}

// Runs the groups in an order that matters, because they share Value, Tag and the same effect
// lines: a group that rewrites one of them changes what the later groups read.
void Twb_ItemInfoForm::ShowItemLines(const ItemRecord& r) {
  // The preview value must be set before the bonus lookup. It lies 6 above each item's range
  // start: 24036 gets 21146, which shows "臂力 +6".
  if (Within(ItemNo, 24034, 24038) && item_info::SlotMachineOpen())
    Value = static_cast<uint16_t>(21106 + 20 * (ItemNo - 24034));
  ShowBonusAndPoison(r);
  ShowByNumber(r);
  ShowTicket(r);
  ShowTokensAndTime(r);
  ShowBySpecialKind(r);
}

void Twb_ItemInfoForm::ShowBonusAndPoison(const ItemRecord& r) {
  for (const TBonusRange& b : kBonusRanges)
    if (ItemNo == b.Item && Within(Value, b.From + 1, b.From + 16)) {
      SetLine(BonusLine, b.Text + std::to_string(b.Factor * (Value - b.From)), kRose);
      PlaceRight(BonusLine);
    }
  const int64_t grade = static_cast<int32_t>(r.LevelValue);
  // The sign decides the wording: above zero is an antidote value in green, anything else a poison
  // value in red. The grade line follows for negative values with a grade other than 0.
  if (r.Effects[0].Code == 6214) {
    const int32_t v = r.Effects[0].Value;
    if (v > 0)
      SetLine(EffectLine1, "解毒值 " + std::to_string(v), rgb565::kGreen);
    else
      SetLine(EffectLine1, "毒值 " + std::to_string(v), rgb565::kRed);
    PlaceRight(EffectLine1);
    if (v < 0 && grade != 0) {
      SetLine(EffectLine2, "毒等 " + std::to_string(grade), rgb565::kGreen);
      PlaceRight(EffectLine2);
    }
  }
  if (r.Kind == 18 && grade != 0) {
    SetLine(EffectLine2, "解药等级：" + std::to_string(grade), rgb565::kGreen);
    PlaceRight(EffectLine2);
    // A mode outside 1 .. 5 leaves the caption alone. The step of 54 is three normal ones, leaving
    // room below the long mode texts.
    const char* mode = Entry(kAntidoteModes, r.KindParam);
    SetLine(EffectLine3, std::string("解毒：") + (mode ? mode : ""), rgb565::kYellow);
    PlaceRight(EffectLine3, 54);
  }
}

void Twb_ItemInfoForm::ShowByNumber(const ItemRecord& r) {
  if (Within(ItemNo, 14901, 14908)) {
    // Bits 2 .. 7 hold the loaded rounds, and the top six bits are subtracted from FullValue:
    // value 5144 with FullValue 50 gives 6 loaded and 50 - 5 + 6 = 51 shots.
    const int loaded = (Value & 0xFF) >> 2;
    SetLine(EffectLine2, "已装填:" + std::to_string(loaded) + "发", rgb565::kYellow);
    PlaceRight(EffectLine2);
    SetLine(EffectLine3, "还能发射" + std::to_string(r.FullValue - (Value >> 10) + loaded) + "次", rgb565::kYellow);
    PlaceRight(EffectLine3);
    // Cleared so that the packed round counts are not read again as something else, such as
    // applied poison, which stops at a Value of 0.
    Value = 0;
  } else if (ItemNo == 23045 || ItemNo == 23046) {
    // Value 0 with Tag 200 marks a scroll with no target yet; this has to be caught before the two
    // are joined into an id.
    if (Value == 0 && Tag == 200) {
      SetLine(EffectLine2, "尚未指定召唤对象", rgb565::kRed);
      PlaceRight(EffectLine2);
      return;
    }
    SetLine(EffectLine2, "召唤:", rgb565::kYellow);
    PlaceRight(EffectLine2);
    // Tag without its lowest bit is the high part of the character id: Tag 3 and Value 10 give
    // 65546. The largest result, 8388607, fits an int32_t. Id 0 is not looked up and gets the same
    // text as an unknown player.
    const int32_t id = (Tag >> 1) * 65536 + Value;
    std::string name;
    if (id > 0 && item_info::KnownPlayerName(id, name))
      SetLine(EffectLine3, "  " + name, rgb565::kYellow);
    else
      SetLine(EffectLine3, "被召唤人不在线上", rgb565::kRed);
    PlaceRight(EffectLine3);
  } else if (ItemNo == 40840) {
    SetLine(EffectLine2, PlotNameOfDeed(Value), rgb565::kYellow);
    PlaceRight(EffectLine2);
    // Tags 2 .. 5 map to entries 1 .. 4. Any other tag gives an empty line, which still takes its
    // row.
    const char* kind = Tag >= 2 ? Entry(kHouseKinds, Tag - 1) : nullptr;
    SetLine(EffectLine3, kind ? kind : "", rgb565::kCyan);
    PlaceRight(EffectLine3);
  }
}

void Twb_ItemInfoForm::ShowTicket(const ItemRecord& r) {
  if (r.Kind != 28 || !Within(ItemNo, 38001, 38006)) return;
  const std::vector<std::string> stations = item_info::StationNames(ItemNo - 38000);
  // Value packs the start station in bits 3 .. 7, the riders in bits 8 .. 10 and the destination
  // in bits 11 .. 15: 11024 is station 2 to station 5 with 3 riders.
  const int from = (Value & 0xFF) >> 3;
  const int to = Value >> 11;
  const int riders = (Value >> 8) & 7;
  const auto station = [&](Twb_FixedLabel* line, const char* caption, int n) {
    // A station number outside the line's list is skipped without being placed, so the following
    // line moves up into its row.
    if (n < 1 || n > static_cast<int>(stations.size())) return;
    SetLine(line, caption + stations[static_cast<size_t>(n - 1)], rgb565::kYellow);
    // The length tested includes the prefix; from 14 on, the line gets a double step.
    PlaceRight(line, line->Caption.size() >= 14 ? 36 : 18);
  };
  station(EffectLine1, "起站： ", from);
  station(EffectLine2, "讫站： ", to);
  SetLine(EffectLine3, "搭乘人数： " + std::to_string(riders), rgb565::kGreen);
  PlaceRight(EffectLine3);
}

void Twb_ItemInfoForm::ShowTokensAndTime(const ItemRecord& r) {
  struct TToken {
    uint16_t Item;
    const char* Text;
  };
  static constexpr TToken kTokens[] = {{14909, "胆识:1"}, {14910, "胆识:3"}, {14911, "胆识:5"},
                                       {58404, "根骨:1"}, {58405, "根骨:3"}, {58406, "根骨:5"}};
  for (const TToken& t : kTokens)
    if (ItemNo == t.Item) {
      SetLine(EffectLine1, t.Text, rgb565::kYellow);
      PlaceRight(EffectLine1);
    }
  if (Within(static_cast<int>(r.Effects[0].Code), 8001, 8004)) {
    // Widened to 64 bits so that abs also holds for the lowest 32-bit value. The sign is written
    // separately, after the blanks.
    const int64_t v = r.Effects[0].Value;
    SetLine(EffectLine1, std::string("喂养单位值:") + (v > 0 ? "  +" : "  -") + std::to_string(std::abs(v)), rgb565::kYellow);
    PlaceRight(EffectLine1);
    // Replaces the item's own Tag, so whatever runs later reads 200.
    Tag = 200;
  }
  if (ItemNo == 37148) {
    int32_t mx = 0, my = 0;
    // One item shows either of two countdowns: the second while the mouse is inside this screen
    // rectangle, the first elsewhere or when the position is unknown.
    const bool inside = item_info::MousePosition(mx, my) && mx >= 553 && mx < 634 && my >= 107 && my < 353;
    const TItemInfoCountdown c = item_info::Countdown(inside ? 2 : 1);
    // Elapsed milliseconds are cut to whole seconds: a duration of 600 after 125000 ms leaves 475.
    // When frozen, Duration is itself the time left. An expired countdown goes negative here, and
    // the next line raises it to 0.
    int64_t left = c.Frozen ? c.Duration : c.Duration - static_cast<int64_t>((wb_NowTime - c.Start) / 1000);
    left = std::max<int64_t>(left, 0);
    SetLine(EffectLine1, c.Frozen ? "剩余时间:(冻结)" : "剩余时间:", rgb565::kYellow);
    PlaceRight(EffectLine1);
    SetLine(EffectLine2, SecondsToText(left), rgb565::kYellow);
    PlaceRight(EffectLine2);
  }
  // The vehicles' wounds and state from the control panel; a state byte past the seven
  // names gives the caption alone.
  if ((ItemNo == 63026 || ItemNo == 63027) && wb_ControlState) {
    const TControlState& c = *wb_ControlState;
    SetAt(DetailLines[4], "受创值:    " + std::to_string(c.FWound) + "/" + std::to_string(c.FWoundLimit), rgb565::kYellow, 30,
          180);
    SetAt(DetailLines[5], "属性值:    " + std::to_string(c.FWoundAttribute), rgb565::kYellow, 30, 200);
    // States count from 0 and Entry from 1, hence the + 1: state 2 reads "流血".
    const char* state = Entry(kVehicleStates, c.FVehicleState + 1);
    SetAt(DetailLines[6], std::string("附加状态:  ") + (state ? state : ""), rgb565::kYellow, 30, 220);
  }
}

// Each special kind gives Value and Tag its own meaning. The handling class is consulted when none
// of the kinds 1, 2, 4 and 6 applies, and applied poison comes last.
void Twb_ItemInfoForm::ShowBySpecialKind(const ItemRecord& r) {
  const int kind = GetSpecialItemKind(ItemNo);
  if (kind == 1) {
    if (Value == 0) return;
    if (ItemNo == 26098 || ItemNo == 26099) {
      // For these two items the whole Value is the switch: 1000 means not enabled, any other
      // nonzero value enabled.
      AttrLines[0]->SetCaption(Value == 1000 ? "效果未启用" : "效果已启用");
    } else {
      // Two attributes, each a 4-bit kind and a 3-bit amount, fill the upper 14 bits. Value 5715
      // gives kind 1 with 3 and kind 2 with 4, shown as "臂力:+3" and "胆识:+4".
      const int a = Value >> 12, av = (Value >> 9) & 7, b = (Value >> 5) & 15, bv = (Value >> 2) & 7;
      // The switch spans both fields, its top two bits in Value and the low eight in Tag: 3 * 256
      // + 232 = 1000, not enabled.
      const int q = (Value & 3) * 256 + Tag;
      const auto attribute = [](int kindNo, int v) -> std::string {
        const char* name = Entry(kBaseAttributeNames, kindNo);
        return name ? name + std::string(v > 0 ? "+" : "-") + std::to_string(v) : std::string();
      };
      if (a != 0) AttrLines[0]->SetCaption(attribute(a, av));
      if (b != 0) AttrLines[1]->SetCaption(attribute(b, bv));
      AttrLines[2]->SetCaption(q == 1000 ? "效果未启用" : "效果已启用");
    }
    // Has to come after q, which still needs the Tag as carried by the item.
    Tag = r.FullValue;
  } else if (kind == 2) {
    // Tag 200 stands for an item without a grade of its own and becomes grade 1, "4%". An open
    // point mall then overrides any grade with 3, "12%".
    if (Tag == 200) {
      Value = 1000;
      Tag = 1;
    }
    if (item_info::PointMallShown()) {
      Value = 1000;
      Tag = 3;
    }
    if (const char* bonus = Entry(kTrainingBonus, Tag)) SkillLine->SetCaption(std::string("自修熟练度 +") + bonus);
  } else if (kind == 4) {
    const int at = FindSuitStone(ItemNo);
    // Suit stones count from 1 up to and including SuitStoneCount, so 0 is refused as well.
    if (at < 1 || at > SuitStoneCount) return;
    const SuitStoneRecord& s = SuitStoneTable[static_cast<size_t>(at)];
    if (s.MaxLevel > 15) return;
    // ☆ for a level not reached yet, ★ for one reached.
    std::string marks;
    // Value is the level reached: 2 of 4 gives "★★☆☆".
    for (int i = 1; i <= s.MaxLevel; ++i) marks += Value < i ? "☆" : "★";
    AttrLines[0]->SetCaption("等级:" + marks);
    std::string effect = "效果:";
    const char* bonus = Entry(kSuitBonus, s.AttributeKind);
    // Level 0 shows the caption alone, and the limit of 15 keeps the Value - 1 index within 0 ..
    // 14. Attribute kinds 3 .. 5 are percentages.
    if (Value != 0 && bonus && Value <= 15) {
      effect += bonus + std::to_string(s.LevelValues[Value - 1]);
      if (s.AttributeKind >= 3) effect += "%";
    }
    AttrLines[1]->SetCaption(effect);
  } else if (kind == 6) {
    if (Value != 0) SkillLine->SetCaption("自修熟练度额外+" + std::to_string(Value));
  } else if (r.HandlingClass == 11) {
    ShowInlays();
  } else if (ItemNo != 11179 && ItemNo != 12180 && ItemNo != 13104 && ItemNo != 14094 && ItemNo != 15118 &&
             ItemNo != 18119) {
    // The item numbers excluded above never have their Value read as poison.
    ShowAppliedPoison(r);
  }
}

void Twb_ItemInfoForm::ShowInlays() {
  // Bits 2 and 3 count the inlays, at most 3, which matches the three attribute lines. The indexes
  // follow from the top, four bits each: value 19208 has 2 inlays, 4 and 11, shown as "人: 日加15"
  // and "地: 防加100".
  const int n = (Value >> 2) & 3;
  const int idx[3] = {Value >> 12, (Value >> 8) & 15, (Value >> 4) & 15};
  static constexpr const char* kCaptions[3] = {"人: ", "地: ", "天: "};
  for (int i = 0; i < n; ++i) {
    const char* text = idx[i] >= 1 && idx[i] <= 15 ? kInlays[idx[i] - 1][i] : nullptr;
    AttrLines[static_cast<size_t>(i)]->SetCaption(std::string(kCaptions[i]) + (text ? text : ""));
  }
}

void Twb_ItemInfoForm::ShowAppliedPoison(const ItemRecord& r) {
  if (Value == 0) return;
  const bool weapon = Within(r.Kind, 1, 9), food = Within(r.Kind, 21, 24);
  if (!weapon && !food) return;
  // The level needed is ten times the item's, at most 100: an item of level 4 asks for 40.
  // Reaching it in either basic skill 8 or 9 is enough; below that, no poison line appears at all.
  const int64_t threshold = std::min<int64_t>(10 * static_cast<int64_t>(static_cast<int32_t>(r.LevelValue)), 100);
  if (item_info::BasicSkillLevel(8) < threshold && item_info::BasicSkillLevel(9) < threshold) return;
  // The top four bits name the poison. 0 and 9 .. 15 have no name and end here, before any line is
  // placed.
  const char* kind = Entry(kPoisonKinds, Value >> 12);
  if (!kind) return;
  // Value 5388 on a weapon reads as poison 1, 5 uses left, grade 3. The grade is shown for poison
  // 1 and no other.
  const std::string grade = "毒等级 " + std::to_string((Value & 0xFF) >> 2);
  const bool first = (Value >> 12) == 1;
  if (weapon) {
    SetLine(PoisonLines[0], std::string("抹了") + kind, rgb565::kYellow);
    PlaceLeft(PoisonLines[0]);
    SetLine(PoisonLines[1], "剩余毒 " + std::to_string((Value >> 8) & 15) + " 次", rgb565::kYellow);
    PlaceLeft(PoisonLines[1]);
    if (first) {
      SetLine(PoisonLines[2], grade, rgb565::kGreen);
      PlaceLeft(PoisonLines[2]);
    }
  } else {
    SetLine(PoisonLines[0], std::string("施了") + kind, rgb565::kYellow);
    PlaceLeft(PoisonLines[0]);
    // Food shows no remaining uses, so its grade goes in the second line and leaves no gap.
    if (first) {
      SetLine(PoisonLines[1], grade, rgb565::kGreen);
      PlaceLeft(PoisonLines[1]);
    }
  }
}

// Reads Value as it stands when called, so a change made by the line groups beforehand would show
// in the text.
std::string Twb_ItemInfoForm::DescriptionOf(const ItemRecord& r) const {
  std::string d = r.DescriptionText();
  // Three numbers share Value, six bits and twice five: 12537 reads "12 7 25".
  if (ItemNo == 40322) {
    // No message gives the own record a draw number: the ticket names no draw.
    return d + "       号码:" + std::to_string(Value >> 10) + " " + std::to_string((Value >> 5) & 31) + " " +
           std::to_string(Value & 31);
  }
  if (ItemNo == 40916) {
    // The last two digits are the double hour, 1 .. 12, and the rest the day: 1503 gives "15日 寅时".
    // An hour outside that range leaves the plain description.
    const char* hour = Entry(kDoubleHours, Value % 100);
    if (!hour) return d;
    return d + "          场次：" + std::to_string(Value / 100) + "日 " + hour + "时";
  }
  if (ItemNo == 41014 || ItemNo == 37180) return d + " (" + std::to_string(Value & 0xFF) + " 级宝藏)";
  return d;
}
