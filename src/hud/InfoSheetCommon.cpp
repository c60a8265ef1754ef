// What the two character sheets share: the ailment list and its texts, the names and
// progress of advanced skills, the official titles, the health state and the portrait.
#include <cstdio>
#include <utility>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "hud/InfoForm.h"
#include "hud/RandomPath.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"

namespace infosheet {
namespace {
// The ailment names of counters 1..27.
constexpr const char* kAilments[27] = {"醉",     "内伤",   "麻痹",       "走火入魔",   "中毒",   "封穴",   "气血失调",
                                       "流血",   "昏迷",   "混乱",       "玉蜂毒",     "生死符", "毒量",   "毒等级",
                                       "无力",   "赤炼毒", "豹胎易筋丸", "七心海棠毒", "寒冰毒", "情花毒", "冻伤",
                                       "烧伤",   "重创",   "呕血",       "血流不止",   "毒气攻心", "寒毒"};
// Indexed by kind - 1, so the order is the numbering of the kinds 1..11.
constexpr const char* kLifeSkills[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                         "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
// Entry 0 only keeps the tier number usable as index; AdvancedSkillName returns the bare name for
// tier 0.
constexpr const char* kTiers[4] = {"", "日", "月", "星"};
constexpr const char* kRanks[5] = {"无", "一阶", "二阶", "三阶", "四阶"};
// The index is also the index into FResistances, as PaintUniquePoints reads both with the same i;
// entry 0 is a filler.
constexpr const char* kUniqueSkills[6] = {"", "抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};
// Body and figure picture of each health state (indices into the state pictures).
constexpr int32_t kStatePairs[4][2] = {{1, 5}, {0, 4}, {3, 7}, {2, 6}};
constexpr const char* kTitles[10] = {"上将军", "大将军", "统军", "骁卫", "都事",
                                     "参军事", "典军",   "中郎将", "中郎", "百夫长"};

// yyyy/m/d,hh:mm
std::string DateText(double t) {
  // Only the year, hour and minute are padded: 7 March 2005, 9:05 gives "2005/3/7,09:05".
  const TDateTimeParts d = DecodeDateTime(t);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d/%d/%d,%02d:%02d", d.Year, d.Month, d.Day, d.Hour, d.Minute);
  return buf;
}
}  // namespace

// The order matters beyond display, since the merchant's sheet shows the last entry alone. A role
// with counters 3, 13 and 14 set gives {3, 14, 13}. Empty antidote texts and zero dates add
// nothing.
std::vector<int32_t> StatusCodes(const Twb_Role& role, const std::string& antidote1, const std::string& antidote2) {
  std::vector<int32_t> codes;
  for (int32_t c = 1; c <= 27; ++c)
    if (c != 13 && c != 14 && role.FStatus[static_cast<size_t>(c)] != 0) codes.push_back(c);
  if (role.FStatus[14] != 0) codes.push_back(14);
  if (role.FStatus[13] != 0) codes.push_back(13);
  if (!antidote1.empty()) codes.push_back(101);
  if (!antidote2.empty()) codes.push_back(102);
  // One date yields two entries, the state and its start, which StatusText words separately.
  if (role.FPregnancyStart != 0) {
    codes.push_back(103);
    codes.push_back(104);
  }
  if (role.FPregnancyPossible != 0) codes.push_back(105);
  return codes;
}

// Codes 13 and 14 are caught before the table because their texts carry the counter's value; their
// names in kAilments are not reached here but keep code - 1 the right index for the later ones. An
// unknown code gives an empty text.
std::string StatusText(const Twb_Role& role, int32_t code, const std::string& antidote1,
                       const std::string& antidote2) {
  switch (code) {
    case 13: return "中毒程度 " + IntToStr(role.FStatus[13]);
    case 14: return "中了物品毒 " + IntToStr(role.FStatus[14]) + " 等";
    case 101: return antidote1;
    case 102: return antidote2;
    case 103: return "怀孕中";
    case 104: return "(" + DateText(role.FPregnancyStart) + ",开始怀孕)";
    case 105: return "(可怀孕时间:" + DateText(role.FPregnancyPossible) + ")";
    default: return code >= 1 && code <= 27 ? kAilments[code - 1] : "";
  }
}

// Kind 1 gives "伐木" at tier 0 and "(星)伐木" at tier 3. The range check comes first because both
// values index tables directly.
std::string AdvancedSkillName(uint8_t tier, uint8_t kind) {
  if (kind == 0 || kind > 11 || tier > 3) return {};
  const std::string name = kLifeSkills[kind - 1];
  return tier == 0 ? name : "(" + std::string(kTiers[tier]) + ")" + name;
}

// The need is 10 * (level + 4) squared: level 6 needs 1000, so 250 experience is 25 per cent. It
// is at least 160, at level 0, so the division never meets zero. The 64-bit arithmetic keeps exp *
// 100 and the square from overflowing. The result is cut to a whole number and not capped at 100.
int64_t AdvancedSkillPercent(uint16_t level, int32_t exp) {
  const int64_t need = (int64_t{level} + 4) * (int64_t{level} + 4) * 10;
  return int64_t{exp} * 100 / need;
}

std::string OfficialTitle(int32_t rank) { return rank >= 1 && rank <= 10 ? kTitles[rank - 1] : ""; }

// Poison outranks injury, and both outrank castration: counters 2 and 5 both set give 1, not 0.
// Counters 1, 9 and 10 have no influence. The result is the row index into kStatePairs, so the
// numbers and that table must change together.
int32_t HealthState(const Twb_Role& role) {
  int32_t injured = 0, poisoned = role.FStatus[5];
  for (size_t c : {2, 3, 4, 6, 7, 8}) injured += role.FStatus[c];
  for (size_t c = 11; c <= 27; ++c) poisoned += role.FStatus[c];
  if (injured != 0 && poisoned == 0) return 0;
  if (poisoned != 0) return 1;
  if (role.FCastrated == 1) return 2;
  return 3;
}

// The two figure ranges meet on the same looks: 13..18 and 140..145 both become 11..16. For other
// figures a face look above 127 is brought down by 127, so 130 becomes 3 while 127 stays.
void PortraitKey(int32_t f, int32_t faceLook, int32_t& group, int32_t& look) {
  group = 4;
  if (f == 11 || f == 138)
    look = 2;
  else if (f == 12 || f == 139)
    look = 4;
  else if (f >= 13 && f <= 18)
    look = f - 2;
  else if (f >= 140 && f <= 145)
    look = f - 129;
  else {
    group = 1;
    look = faceLook > 127 ? faceLook - 127 : faceLook;
  }
}

std::string RankText(int32_t rank) { return rank >= 1 && rank <= 4 ? kRanks[rank] : kRanks[0]; }

const char* UniqueSkillName(int32_t skill) { return skill >= 1 && skill <= 5 ? kUniqueSkills[skill] : ""; }

// Positions are constants here, whereas PaintSheetBase adds the sheet's Left and Top to its own.
// Row i lies at 175 + 20 * i, so the five rows run from 195 to 275, above the dashed line at 335.
void PaintUniquePoints(const Twb_Role& role, int32_t RemainX) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(1, 370, 170, 1, "绝技", 30, 250, 0, rgb565::kYellow, 0);
  for (int32_t i = 1; i <= 5; ++i) {
    p.DrawText(0, 380, 175 + 20 * i, 1, kUniqueSkills[i], 30, 250, 0, rgb565::kYellow, 0);
    p.DrawText(0, 510, 175 + 20 * i, 1, IntToStr(role.FResistances[static_cast<size_t>(i)]), 30, 250, 0, rgb565::kWhite, 0);
  }
  p.DrawText(0, 380, 335, 1, "-------------------", 30, 250, 0, rgb565::kYellow, 0);
  p.DrawText(0, 380, 350, 1, "剩余点数", 30, 250, 0, rgb565::kYellow, 0);
  p.DrawText(0, RemainX, 350, 1, IntToStr(role.FResistPoints), 30, 250, 0, rgb565::kWhite, 0);
  p.DrawText(0, 530, 350, 1, role.FThirdRebirth ? "/250" : "/210", 30, 250, 0, rgb565::kYellow, 0);
}

// The page must be below the count given to MakeSheetFrame, as the index is unchecked. Labels of
// page 0 start visible, matching a sheet whose page number starts at 0. The page lists only refer
// to the labels.
Twb_FixedLabel* TPageLabels::Add(int32_t page, int32_t left, int32_t top, int32_t width, const std::string& text,
                                  uint16_t colour, uint8_t align) {
  auto* l = new Twb_FixedLabel(Sheet);
  l->SetBounds(left, top, width, 15);
  l->SetFontColor(colour);
  l->SetCaption(text);
  if (align != 0) l->SetAlignment(align);
  l->Visible = page == 0;
  Pages[static_cast<size_t>(page)].push_back(l);
  return l;
}

// Walks through all pages, so exactly one page's labels remain visible; a number outside the list
// would hide them all.
void TPageLabels::Show(int32_t page) {
  for (size_t p = 0; p < Pages.size(); ++p)
    for (Twb_FixedLabel* l : Pages[p]) l->SetVisible(static_cast<int32_t>(p) == page);
}

// The three labels must exist, as they are used without a null check. Rank and title are looked up
// in the organisation under the role's id, not read from the role.
void FillOrganisation(const Twb_Role& role, Twb_FixedLabel* name, Twb_FixedLabel* rank, Twb_FixedLabel* title) {
  const uint16_t o = role.GetOrgId();
  if (o == 0) {
    for (Twb_FixedLabel* l : {name, rank, title}) l->SetCaption("无");
    return;
  }
  const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(o) : nullptr;
  if (!org) return;
  const int32_t id = static_cast<int32_t>(role.FId);
  name->SetCaption(org->Name);
  rank->SetCaption(RankText(org->GetPosition(id)));
  const std::string text = org->GetTitle(id);
  title->SetCaption(text.empty() ? "无" : text);
}

// Fills values 0..10 only; the entries from 11 on are left to the sheet that calls it.
void MakeAttributeRows(TPageLabels& labels, std::array<Twb_FixedLabel*, 16>& values) {
  struct TRow {
    const char* Caption;
    int32_t X, Y, W, VX, VW;
    uint8_t Align;
  };
  // The row order must match the value list in FillAttributeRows, since the two are tied by index
  // alone. Rows 7..10 form the right-hand column beside rows 3..6 and share their heights, 187 to
  // 238.
  static constexpr TRow kRows[11] = {
      {"饱食度", 217, 136, 48, 277, 32, 0}, {"饮水度", 217, 153, 48, 277, 32, 0}, {"金钱", 217, 170, 32, 267, 80, 0},
      {"臂力", 217, 187, 32, 267, 80, 0},   {"胆识", 217, 204, 32, 267, 80, 0},   {"悟性", 217, 221, 32, 267, 80, 0},
      {"福缘", 217, 238, 32, 267, 80, 0},   {"定力", 300, 187, 32, 340, 72, 1},   {"机敏", 300, 204, 32, 340, 72, 1},
      {"根骨", 300, 221, 32, 340, 72, 1},   {"名声", 300, 238, 32, 340, 72, 2},
  };
  for (size_t i = 0; i < 11; ++i) {
    const TRow& r = kRows[i];
    labels.Add(1, r.X, r.Y, r.W, r.Caption, rgb565::kYellow);
    values[i] = labels.Add(1, r.VX, r.Y, r.VW, "0", rgb565::kWhite, r.Align);
  }
}

void FillAttributeRows(const std::array<Twb_FixedLabel*, 16>& values, const Twb_Role& role) {
  const int64_t v[11] = {role.FSatiety, role.FHydration, role.FMoney,     role.FArmStrength,  role.FCourage, role.FInsight,
                         role.FFortune, role.FComposure, role.FAgility,   role.FConstitution, role.FFame};
  for (size_t i = 0; i < 11; ++i) values[i]->SetCaption(IntToStr(v[i]));
}

void MakeSheetFrame(Twb_Form& sheet, int32_t pages, TPageLabels& labels, std::array<int32_t, 8>& states,
                    TVitalLabels& v, Twb_Button*& back, Twb_Button*& forward, Twb_Button*& close,
                    TSheetActions actions) {
  // Bodies come first, figures four places later: an injured role uses {1, 5}, that is "inf002"
  // with "inf005". Reordering the keys means changing kStatePairs too.
  static constexpr const char* kStateKeys[8] = {"inf001", "inf002", "inf003", "inf008",
                                                "inf004", "inf005", "inf006", "inf009"};
  // Parent and page lists must be set before the first labels.Add below, which uses both.
  labels.Sheet = &sheet;
  labels.Pages.assign(static_cast<size_t>(pages), {});
  sheet.SetBounds(150, 30, 523, 458);
  sheet.Picture = WidgetPaint().PictureNo("inf007");
  for (size_t i = 0; i < states.size(); ++i) states[i] = WidgetPaint().PictureNo(kStateKeys[i]);
  back = new Twb_Button(&sheet);
  back->SetBounds(267, 95, 36, 20);
  SetButtonPicture(*back, "arr201");
  // The arrows start as page 0 needs them: nothing to go back to, pages ahead.
  back->Visible = false;
  forward = new Twb_Button(&sheet);
  forward->SetBounds(340, 95, 36, 20);
  SetButtonPicture(*forward, "arr202");
  forward->Visible = true;
  close = AddCloseButton(&sheet, 432, 70);
  close->Visible = true;
  back->OnPress = [f = std::move(actions.Back)](TShiftState, int) { f(); };
  forward->OnPress = [f = std::move(actions.Forward)](TShiftState, int) { f(); };
  // The sheet's own action runs before the hiding. The handler keeps a reference to the sheet, so
  // the sheet must outlive any press of this button.
  close->OnPress = [f = std::move(actions.Close), &sheet](TShiftState, int) {
    f();
    sheet.SetVisible(false);
  };
  // The name is created outside the page lists, so TPageLabels::Show never hides it and it stays
  // beside every page.
  v.Name = new Twb_FixedLabel(&sheet);
  v.Name->SetBounds(71, 202, 128, 15);
  v.Name->SetFontColor(rgb565::kWhite);
  v.Name->SetAlignment(1);
  v.Name->Visible = true;

  labels.Add(0, 217, 136, 32, "性别", rgb565::kYellow);
  v.Sex = labels.Add(0, 257, 136, 16, "男", rgb565::kWhite);
  labels.Add(0, 325, 136, 32, "生日", rgb565::kYellow);
  v.Birthday = labels.Add(0, 365, 136, 64, "1月1日", rgb565::kWhite);
  labels.Add(0, 217, 153, 32, "外号", rgb565::kYellow);
  v.Nickname = labels.Add(0, 257, 153, 128, "", rgb565::kWhite);
  const char* const captions[5] = {"精/精Max", "气/气Max", "神/神Max", "内力/内力Max", "负重/负重Max"};
  // Each value sits 17 below its caption and each pair 34 below the last: i = 4 gives 306 and 323.
  // The caption order must match the pairs in FillVitals.
  for (int32_t i = 0; i < 5; ++i) {
    labels.Add(0, 217, 170 + 34 * i, i < 3 ? 64 : 128, captions[i], rgb565::kYellow);
    v.Vitals[static_cast<size_t>(i)] = labels.Add(0, 247, 187 + 34 * i, 176, "0/0", rgb565::kWhite);
  }
}

// The name prefers the own figure in the man manager and falls back to the role; the nickname has
// no such fallback and becomes empty. A sex other than 1 or 2 leaves the caption as it was.
void FillVitals(const TVitalLabels& v, Twb_Role& role) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  v.Name->SetCaption(own ? own->GetName() : role.GetName());
  v.Birthday->SetCaption(IntToStr(static_cast<int8_t>(role.FBirth[4])) + "月" +
                         IntToStr(static_cast<int8_t>(role.FBirth[5])) + "日");
  if (role.FSex == 1) v.Sex->SetCaption("男");
  if (role.FSex == 2) v.Sex->SetCaption("女");
  v.Nickname->SetCaption(own ? own->GetNickname() : "");
  // Stored before the pairs are built, so the weight row shows the load just computed and not the
  // previous one.
  role.FLoad = static_cast<uint16_t>(role.GetLoad());
  const int64_t pairs[5][2] = {{role.FEssence, role.FEssenceMax},
                               {role.FVitality, role.FVitalityMax},
                               {role.FSpirit, role.FSpiritMax},
                               {role.FInnerForce, role.FInnerForceMax},
                               {role.FLoad, role.GetMaxLoad()}};
  for (size_t i = 0; i < 5; ++i) v.Vitals[i]->SetCaption(IntToStr(pairs[i][0]) + "/" + IntToStr(pairs[i][1]));
}

// The background is drawn even without a role; everything after it needs one. Later pictures lie
// over earlier ones, so the figure must follow the body.
void PaintSheetBase(const Twb_Form& sheet, const std::array<int32_t, 8>& states, Twb_RandomPath& walker) {
  IWidgetPaint& p = WidgetPaint();
  const int32_t L = sheet.Left, T = sheet.Top;
  p.DrawPicture(sheet.Picture, L, T, true);
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The sex minus 1 is passed on as 0 or 1, so other values skip the portrait.
  if (wb_CachePicDB && (role->FSex == 1 || role->FSex == 2)) {
    int32_t group = 0, look = 0;
    PortraitKey(own ? own->GetBaseFigure() : 0, role->FFaceLook, group, look);
    p.DrawPicture(wb_CachePicDB->GetPortraitPicture(role->FSex - 1, group, look), L + 103, T + 130, false);
  }
  // Step comes before GetPos so that the figure is drawn where this paint's step has brought it.
  walker.Step();
  int32_t px = 0, py = 0;
  walker.GetPos(px, py);
  const int32_t state = HealthState(*role);
  p.DrawPicture(states[static_cast<size_t>(kStatePairs[state][0])], L + 86, T + 239, true);
  // The figure's picture holds two 12 by 12 frames side by side; frame 0 is cut at x = 0, any
  // other at 12. Subtracting 6 centres it on the path point: (20, 30) is drawn at L + 100, T +
  // 263.
  const int32_t fx = walker.FFrame == 0 ? 0 : 12;
  p.DrawPictureRect(states[static_cast<size_t>(kStatePairs[state][1])], L + 86 + px - 6, T + 239 + py - 6,
                    TRect{fx, 0, fx + 12, 12}, true);
}

// Hover is set before the children are drawn, so a child that sets it in turn has the last word.
// The mouse position is made relative to the sheet for the pixel test; over a transparent pixel
// Hover keeps its earlier value.
void DrawSheet(Twb_Form& sheet, Twb_MenuHandler& handler) {
  if (!sheet.Visible) return;
  sheet.Paint();
  if (WidgetPaint().IsOpaqueAt(sheet.Picture, handler.MouseX - sheet.Left, handler.MouseY - sheet.Top))
    handler.Hover = &sheet;
  sheet.DrawChildren(handler);
}
std::string Num(int64_t v) { return IntToStr(v); }

void SetText(Twb_FixedLabel* l, const std::string& text) {
  if (l) l->SetCaption(text);
}

}  // namespace infosheet
