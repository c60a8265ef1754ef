// The control panel's drawing: gauges, status icons, the map line, the clock, the hints
// and the gauge numbers.
#include <algorithm>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "hud/ControlForm.h"
#include "hud/InfoForm.h"
#include "hud/NoteForm2.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "scene/SC_SceneHandle.h"
#include "text/GlyphRender.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

std::string PanelInputMethodName() {
  TInputMethodNameAsked ask;
  RaiseGameEvent(ask);
  return ask.Name.empty() ? std::string("英数") : ask.Name.substr(0, 4);
}

bool PanelIdViewer() {
  TIdViewerAsked ask;
  // An event that nobody answers counts as no.
  return RaiseGameEvent(ask) && ask.Viewer;
}

namespace {

constexpr int kPanelLineHeight = 20, kPanelWrap = 200;

// The gauges' boxes behind their numbers.
constexpr uint16_t kGaugeColours[Twb_ControlForm::kGaugeCount] = {0x0540, 0xA800, 0xAD60, 0x0015};
// Indexed by TGauge like the other gauge tables here; a change to that enum's order must be
// carried into each of them.
const char* const kGaugeNames[Twb_ControlForm::kGaugeCount] = {"精 ", "气 ", "神 ", "内力 "};
// The long bars' tops and the short bars' lefts.
constexpr int kLongTop[Twb_ControlForm::kGaugeCount] = {-97, -74, -51, -28};
constexpr int kShortLeft[Twb_ControlForm::kGaugeCount] = {6, 46, 85, 124};
// The short bars' hover rectangles (left, right); all from -25 to -4.
constexpr int kShortHover[Twb_ControlForm::kGaugeCount][2] = {{6, 37}, {44, 76}, {83, 116}, {123, 156}};
constexpr int kStatusIconX[7] = {5, 28, 50, 71, 94, 115, 138};
// The status icons' hover ranges of x.
constexpr int kStatusHover[7][2] = {{7, 22}, {28, 45}, {50, 66}, {72, 88}, {94, 110}, {117, 132}, {138, 155}};

// Status values count from 1 and this table from 0, so value i has the name at i - 1.
const char* const kStatusNames[27] = {"醉",     "内伤",   "麻痹",   "走火入魔", "中毒",     "封穴",   "气血失调",
                                      "流血",   "昏迷",   "混乱",   "玉蜂毒",   "生死符",   "毒量",   "毒等级",
                                      "无力",   "赤炼毒", "豹胎易筋丸", "七心海棠毒", "寒冰毒", "情花毒", "冻伤",
                                      "烧伤",   "重创",   "呕血",   "血流不止", "毒气攻心", "寒毒"};
const char* const kPeriods[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

bool BattleGaugeKind(int kind) { return kind == 11 || kind == 13 || kind == 15; }

// Without a battle state this is 0, which is no battle gauge kind, so the gauges show the
// character's own pools.
int BattleKind() { return wb_FightState ? wb_FightState->FBattleKind : 0; }

void Text(int x, int y, const std::string& s, int wrap = kPanelWrap, uint16_t colour = rgb565::kWhite) {
  WidgetPaint().DrawText(0, x, y, 1, s, kPanelLineHeight, wrap, 0, colour, 0);
}

void BoxedText(int x, int y, const std::string& s, uint16_t back, int wrap) {
  WidgetPaint().DrawText(0, x, y, 0, s, kPanelLineHeight, wrap, back, rgb565::kWhite, 0);
}

// The page numbers beside the short-cut rows: smaller lines in a narrow column.
void PageNumber(int x, int y, const std::string& s) {
  WidgetPaint().DrawText(0, x, y, 1, s, 15, 16, 0, rgb565::kWhite, 0);
}

}  // namespace

// Worked through for the long bar: 50 of 200 gives 50 x 136 / 200 = 34 columns. The division
// rounds down, so 1 of 200 gives 0 columns although the value is not empty.
int32_t Twb_ControlForm::GaugeFill(int64_t c, int64_t m, int32_t W) {
  // Comes before the test for a zero maximum, so 5 of 0 is a full bar while 0 of 0 is an empty
  // one. It also covers values above their maximum.
  if (c > 0 && c >= m) return W;
  if (m == 0) return 0;
  const int64_t fill = c * W / m;
  // A negative current value would give a negative width; the clamp turns it into an empty bar.
  return static_cast<int32_t>(std::clamp<int64_t>(fill, 0, W));
}

std::array<TGaugeValue, Twb_ControlForm::kGaugeCount> Twb_ControlForm::GaugeValues() const {
  // Starts as zeros, so without an own character each gauge reads 0/0 and its bar is empty.
  std::array<TGaugeValue, kGaugeCount> v{};
  const int kind = BattleKind();
  if (BattleGaugeKind(kind)) {
    const TDZ_Fight* f = wb_DZ_Fight;
    const TGaugeValue full{1000, 1000};
    // The battle supplies no values for these two here, so they stand full at 1000 of 1000.
    v[gEssence] = v[gSpirit] = full;
    const int64_t qi = f ? f->FOwnQi : 0, qiMax = f ? f->FOwnQiMax : 0;
    const int64_t inner = f ? f->FBattleInner : 0;
    // Kind 15 shows the battle's qi only when the own qi maximum is at least 1, otherwise 0 of
    // 1000, and its inner gauge is full. Kinds 11 and 13 show the own qi against its own maximum
    // and the battle's inner value of 1000.
    if (kind == 15) {
      // Here the qi gauge reads the battle's own qi value, of 1000.
      v[gVitality] = TGaugeValue{qiMax >= 1 ? (f ? f->FBattleQi : 0) : 0, 1000};
      v[gInner] = full;
    } else {
      v[gVitality] = TGaugeValue{qi, qiMax};
      v[gInner] = TGaugeValue{inner, 1000};
    }
    return v;
  }
  if (const Twb_Role* r = wb_Role1) {
    v[gEssence] = TGaugeValue{r->FEssence, r->FEssenceMax};
    v[gVitality] = TGaugeValue{r->FVitality, r->FVitalityMax};
    v[gSpirit] = TGaugeValue{r->FSpirit, r->FSpiritMax};
    v[gInner] = TGaugeValue{r->FInnerForce, r->FInnerForceMax};
  }
  return v;
}

std::string Twb_ControlForm::GaugeText(int Gauge, const TGaugeValue& v) {
  if (Gauge < 0 || Gauge >= kGaugeCount) return std::string();
  return std::string(kGaugeNames[Gauge]) + std::to_string(v.Current) + "/" + std::to_string(v.Max);
}

std::string Twb_ControlForm::CoordText(int32_t x, int32_t y) { return Format("%5d,%5d", x, y); }

std::string Twb_ControlForm::GameDateText(int month, int day, int period, int quarter) {
  // A period outside 0..11 leaves the name blank instead of reading past the table.
  const char* name = period >= 0 && period < 12 ? kPeriods[period] : "";
  return Format("%2d月 %2d日 %s时 %d刻", month + 1, day + 1, name, quarter);
}

std::string Twb_ControlForm::GetStatusText() const {
  std::string s;
  if (const Twb_Role* r = wb_Role1)
    for (int i = 1; i <= 27; ++i)
      if (r->FStatus[static_cast<size_t>(i)] != 0) s += std::string(kStatusNames[i - 1]) + " ";
  if (const Twb_InfoForm* sheet = SessionSlot(&THudState::wb_InfoForm)) {
    // The blank between the texts is always there, so two empty texts give " " and not an empty
    // string; the test below relies on that.
    const std::string tail = sheet->FAntidoteText1 + " " + sheet->FAntidoteText2;
    // Two empty texts leave only their separating blank.
    if (tail != " ") s += tail;
  }
  return s.empty() ? std::string("无") : s;
}

bool Twb_ControlForm::HasStatusEffect() const {
  if (const Twb_Role* r = wb_Role1)
    for (int i = 1; i <= 27; ++i)
      if (r->FStatus[static_cast<size_t>(i)] != 0) return true;
  return false;
}

// ---- Paint ----

void Twb_ControlForm::PaintGauges() {
  IWidgetPaint& p = WidgetPaint();
  const int x0 = Left, y0 = Top;
  const auto values = GaugeValues();
  // The qi bar turns while a status is on: 23 before 27.
  int32_t qiLong = FPicLong[gVitality], qiShort = FPicShort[gVitality];
  if (const Twb_Role* r = wb_Role1) {
    // Status 23 wins when both are on. The same picture then serves the long and the short bar.
    if (r->FStatus[23] != 0)
      qiLong = qiShort = FPicExtra[0];
    else if (r->FStatus[27] != 0)
      qiLong = qiShort = FPicExtra[7];
  }
  for (int g = 0; g < kGaugeCount; ++g) {
    const size_t i = static_cast<size_t>(g);
    const bool qi = g == gVitality;
    if (FCollapsed) {
      // The rectangle takes the right-hand part of the picture, as wide as the fill. At 50 of 100
      // the short bar fills 31 x 50 / 100 = 15 columns, so columns 16 to 31 are drawn.
      const int32_t fill = GaugeFill(values[i].Current, values[i].Max, kShortBar);
      p.DrawPictureRect(qi ? qiShort : FPicShort[i], x0 + kShortLeft[g], y0 - 24,
                        TRect{kShortBar - fill, 0, kShortBar, 18}, true);
    } else {
      const int32_t fill = GaugeFill(values[i].Current, values[i].Max, kLongBar);
      p.DrawPictureRect(qi ? qiLong : FPicLong[i], x0 + 13, y0 + kLongTop[g], TRect{kLongBar - fill, 0, kLongBar, 15},
                        true);
    }
  }
}

void Twb_ControlForm::PaintLines() {
  IWidgetPaint& p = WidgetPaint();
  const int x0 = Left, y0 = Top;
  int lineShift = 0;
  // With the rows hidden the side picture drops from 139 to 53 above the origin, and the tag page
  // number is left out with its row.
  if (FItemBarHidden) {
    p.DrawPicture(FPicSide[1], x0 + 162, y0 - 53, true);
    p.DrawPicture(FPicSide[0], x0 + 162, y0 - 22, true);
    lineShift = 86;
  } else {
    p.DrawPicture(FPicSide[1], x0 + 162, y0 - 139, true);
    p.DrawPicture(FPicSide[2], x0 + 162, y0 - 108, true);
    p.DrawPicture(FPicSide[0], x0 + 162, y0 - 22, true);
    PageNumber(x0 + 169, y0 - 96, std::to_string(ShownTagPageNo()));
  }

  // The clock sits on the second log while that is shown.
  const TDateTimeParts now = DecodeDateTime(Now());
  // SecondLogTop is a place on the screen, as y0 is, so either can serve as the base for the
  // clock's offsets.
  const int clockTop = FLogStep == 0 ? SecondLogTop() : y0;
  p.DrawPicture(FPicClock, x0 + 548, clockTop - 66, true);
  Text(x0 + 690, clockTop - 42, Format("%.2d:%.2d", now.Hour, now.Minute));

  // The game master's lines: the map number and the element scene loaded for it.
  if (SessionValue(&TWorldState::wb_GMView) != 0 && !FItemBarHidden && PanelIdViewer()) {
    Text(x0 + 192, y0 - 90, std::to_string(wb_SceneState ? wb_SceneState->FMapNo : 0), kPanelWrap, rgb565::kRed);
    Text(x0 + 192, y0 - 70, "战:" + (wb_SceneHandle ? wb_SceneHandle->FSceneName : std::string()), kPanelWrap,
         rgb565::kRed);
  }
  // The map line: the map's name, the own place and the game date, in both views (the
  // collapsed view keeps it where the full bar has it, over the map).
  Text(x0 + 174, y0 - 130, FMapName);
  // The coordinates need the own figure on the map; until there is one, that part of the line
  // stays blank.
  if (wb_ManManager && wb_ManManager->FOwnMan) {
    const Twb_Man* own = wb_ManManager->FOwnMan;
    Text(x0 + 234, y0 - 130 + lineShift, CoordText(own->FX, own->FY));
  }
  if (const TSceneState* s = wb_SceneState) Text(x0 + 386, y0 - 130, GameDateText(s->FMonth, s->FDay, s->FHour, s->FQuarter));
}

void Twb_ControlForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int x0 = Left, y0 = Top;
  // The backgrounds go down first, because the gauges, texts and counters that follow are painted
  // over them.
  if (FCollapsed) {
    p.DrawPicture(FPicCap, x0, y0 - 66, true);
    for (int i = 0; i < 4; ++i) p.DrawPicture(FPicCell, x0 + 2 + 39 * i, y0 - 27, true);
  } else {
    p.DrawPicture(FPicBar, x0, y0 - 108, true);
    p.DrawPicture(FPicCap, x0, y0 - 174, true);
    for (size_t i = 0; i < FPicStatus.size(); ++i) p.DrawPicture(FPicStatus[i], x0 + kStatusIconX[i], y0 - 131, true);
    // The frames' tops are -100, -77, -54 and -31, each 3 pixels above its bar in kLongTop. Moving
    // one means moving the other.
    for (int i = 0; i < 4; ++i) p.DrawPicture(FPicFrame, x0 + 8, y0 - 100 + 23 * i, true);
  }
  PaintGauges();
  PaintLines();
  // Whatever changed the item-bar flag, the rows follow it here.
  ApplyItemBarLayout();
  PaintRemainLine();
  // The counters belong to a battle kind, so they are skipped while there is no battle state.
  if (wb_FightState) DrawEventCounters();
}

// ---- Draw ----

void Twb_ControlForm::Draw(Twb_MenuHandler& handler) {
  // A hidden panel draws neither its children nor its hints, and does not claim the mouse.
  if (!Visible) return;
  Paint();
  // These are screen coordinates, matching the item row only while the panel's top is 600: the
  // slots start at 600 - 62 = 538. The claim is made before the children are drawn, so that it
  // does not overwrite what they set.
  if (!FItemBarHidden && Within(handler.MouseX, 190, 518) && Within(handler.MouseY, 537, 569)) handler.Hover = this;
  DrawChildren(handler);
  // Drawn last so that the hint boxes lie over the buttons and slots.
  DrawHints(handler);
}

void Twb_ControlForm::DrawHints(const Twb_MenuHandler& handler) {
  const int x0 = Left, y0 = Top;
  // With the top at 600, a mouse at y 540 gives my = -60, the same scale as the offsets used for
  // drawing.
  const int mx = handler.MouseX - x0, my = handler.MouseY - y0;  // against the panel's origin

  if (!FItemBarHidden) {
    PageNumber(x0 + 166, y0 - 50, Format("%.2d", ShownItemPageNo()));
    struct THint {
      int L, T, R, B, Y;
      const char* Text;
    };
    static const THint kPageHints[4] = {{528, -63, 545, -42, -62, "Ctrl+←"},
                                        {528, -46, 570, -26, -41, "Ctrl+→"},
                                        {528, -105, 545, -88, -102, "Ctrl+↑"},
                                        {528, -88, 570, -68, -85, "Ctrl+↓"}};
    // The rectangles overlap a little, for instance from -46 to -42 in the item row, so the loop
    // stops at the first hit and shows one hint at most.
    for (const THint& h : kPageHints)
      if (Within(mx, h.L, h.R) && Within(my, h.T, h.B)) {
        BoxedText(x0 + 548, y0 + h.Y, h.Text, rgb565::kBlue, 120);
        break;
      }
  }

  // The date hint over the clock, with the input method beside the clock on the log.
  const int logTop = SecondLogTop();
  const bool logShown = FLogStep == 0;
  // With the log shown the clock moves with the log, so its height is tested in screen
  // coordinates; otherwise it is tested against the panel's origin.
  const bool overClock = logShown ? Within(mx, 690, 730) && Within(handler.MouseY, logTop - 42, logTop - 28)
                                  : Within(mx, 690, 730) && Within(my, -42, 1);
  if (overClock) {
    const TDateTimeParts d = DecodeDateTime(Now());
    // The stored game year counts from 0; without a scene the hint shows year 1.
    const int year = wb_SceneState ? wb_SceneState->FYear + 1 : 1;
    const std::string text = Format("%d年%d月%d日岚霄%d年", d.Year, d.Month, d.Day, year);
    Text(x0 + 580, logShown ? logTop - 42 : y0 - 42, text);
  }
  // The input method needs no hovering: it shows for as long as the second log does.
  if (logShown) {
    WidgetPaint().DrawText(0, x0 + 765, logTop - 42, 0, PanelInputMethodName(), kPanelLineHeight, kPanelWrap, 0x0841,
                           rgb565::kWhite, 0);
  }

  // The collapsed bar has no status icons, so their hints are left out with them.
  if (!FCollapsed && Within(my, -133, -115)) {
    for (int i = 0; i < 7; ++i) {
      if (!Within(mx, kStatusHover[i][0], kStatusHover[i][1])) continue;
      const Twb_Role* r = wb_Role1;
      std::string text;
      int wrap = kPanelWrap;
      switch (i) {
        case 0: text = "饮食 " + std::to_string(r ? r->FSatiety : 0); break;
        case 1: text = "饮水 " + std::to_string(r ? r->FHydration : 0); break;
        case 2: text = "金钱 " + std::to_string(r ? r->FMoney : 0u); break;
        case 3:
          text = "状态 " + GetStatusText();
          // The status line can list many names, so it gets more width before it wraps than the
          // single numbers do.
          wrap = 450;
          break;
        case 4: text = "善恶 " + std::to_string(r ? r->FGoodEvil : 0); break;
        case 5: text = "学点 " + std::to_string(r ? r->FLearnPoints : 0); break;
        default: text = "实战 " + std::to_string(r ? r->GetCombatExperience() : 0ull); break;
      }
      // The box is placed by the icon and not by the mouse, so it stays still while the mouse
      // moves across the icon.
      BoxedText(x0 + kStatusIconX[i], y0 - 149, text, rgb565::kBlue, wrap);
      break;
    }
  }

  const auto values = GaugeValues();
  const int wrap = BattleGaugeKind(BattleKind()) ? 120 : 160;
  for (int g = 0; g < kGaugeCount; ++g) {
    const size_t i = static_cast<size_t>(g);
    const std::string text = GaugeText(g, values[i]);
    if (FCollapsed) {
      if (FShowGaugeNumbers) break;
      if (Within(mx, kShortHover[g][0], kShortHover[g][1]) && Within(my, -25, -4))
        BoxedText(handler.MouseX, handler.MouseY - 15, text, kGaugeColours[g], wrap);
    } else if (FShowGaugeNumbers) {
      // With the numbers switched on, each one sits at the left end of its own long bar, wherever
      // the mouse is.
      BoxedText(x0 + 13, y0 + kLongTop[g], text, kGaugeColours[g], wrap);
    } else if (Within(mx, 13, 149) && my >= kLongTop[g] && my < kLongTop[g] + 15) {
      // Only the bar under the mouse shows its number, 15 pixels above the pointer. Bars are 15
      // high and 23 apart, so at most one matches and the 8 pixels between them show nothing.
      BoxedText(handler.MouseX, handler.MouseY - 15, text, kGaugeColours[g], wrap);
    }
  }
}
