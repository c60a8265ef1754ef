/*
 * Lets the player spend war gold in two modal windows, one hiring a fighter and one buying an
 * item. RunFamousService is the way in: it opens a window through its session slot or sends a bare
 * request itself. In both windows MouseDown stores the choice in FChosen, Draw shows it, and the
 * button handlers check the range and the shared FamousWarGold total before they send a request
 * and close. Rows and entries count from 1, and the hit tests repeat the offsets used for drawing,
 * so the two must change together.
 */
#include "features/contests/FamousHire.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "features/contests/FamousFight.h"
#include "items/ItemMapHelpers.h"
#include "net/requests/OtherRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace famous {

namespace {
// The names and arts are placeholders of this client's own; the numbers are the war's.
constexpr TFighter kFighterTable[kFighterCount] = {
    {"铁臂刀客", "开山斩", 30000, 200, 10023, 2316},   {"青衫剑客", "流云剑", 30000, 200, 10179, 2606},
    {"白眉僧人", "金刚掌", 30000, 200, 10416, 2106},   {"红袖女侠", "落英指", 30000, 200, 10558, 2812},
    {"黑衣刺客", "影杀", 30000, 200, 10102, 2708},     {"醉拳老丐", "醉八仙", 25000, 150, 10534, 3867},
    {"飞燕女", "燕回旋", 25000, 150, 10562, 2709},      {"铁枪将", "破阵枪", 30000, 200, 10166, 3869},
    {"巨斧力士", "裂地斧", 30000, 200, 10140, 3967},   {"药王弟子", "百草针", 20000, 120, 10086, 3865},
    {"琴师", "断弦音", 20000, 120, 10216, 2508},        {"书生", "笔判官", 20000, 120, 10217, 3831},
    {"道长", "太极拳", 30000, 200, 10070, 3607},       {"镖头", "连环镖", 30000, 200, 10532, 3800},
    {"猎户", "穿云箭", 30000, 200, 10221, 3606},       {"渔翁", "钓月钩", 25000, 150, 10554, 2901},
    {"铸剑师", "炉火剑", 30000, 200, 10235, 3202},     {"少林武僧", "罗汉拳", 30000, 200, 10049, 1107},
    {"大侠", "天下无双", 35000, 250, 10178, 3913},     {"神秘客", "无影脚", 25000, 150, 10134, 2205},
};
// The order is the layout: ShopPlace puts the first four entries in the left column and the last
// four in the right.
constexpr TShopEntry kShop[kShopEntries] = {{28055, 50},  {28056, 50},  {28168, 150}, {28173, 150},
                                            {28170, 200}, {28202, 300}, {28171, 150}, {28172, 100}};
}  // namespace

// Rows count from 1 and are clamped, so row 0 yields the first fighter and row 21 the last. A
// caller that must tell "none" from row 1 has to check the range first, as HireClick and Draw do.
const TFighter& Fighter(int32_t Row) { return kFighterTable[std::clamp(Row, 1, kFighterCount) - 1]; }
const TShopEntry& ShopEntry(int32_t Entry) { return kShop[std::clamp(Entry, 1, kShopEntries) - 1]; }

// The code goes out low byte first: row 1 gives 58000, 0xE290, sent as 90 E2. The string is built
// from a character list, so a zero byte would be kept and not end it.
std::string HireRequest(int32_t Row) {
  const int32_t code = 57999 + Row;
  return std::string{'\x31', '\x1C', '\x02', static_cast<char>(code & 0xFF), static_cast<char>((code >> 8) & 0xFF)};
}

// Low byte first as well: item 28055 is 0x6D97 and goes out as 97 6D.
std::string BuyRequest(uint16_t Item) {
  return std::string{'\x31', '\x1C', '\x03', static_cast<char>(Item & 0xFF), static_cast<char>(Item >> 8)};
}

int32_t FirstRowOfPage(int32_t Page) { return 9 * (Page - 1) + 1; }
// The last page holds what is left over: 20 - 9 * 2 = 2 rows. RowAt and Draw both loop to this
// count, so no row past the table is reached.
int32_t RowsOnPage(int32_t Page) { return Page == kFighterPages ? kFighterCount - 9 * (kFighterPages - 1) : 9; }

}  // namespace famous

namespace {

using namespace famous;

// 16-bit colours with five bits of red, six of green and five of blue: 0xF800 is full red, 0xFFE0
// red and green together. kHirePlain is close to black but not zero.
constexpr uint16_t kHireRed = 0xF800, kHireYellow = 0xFFE0, kHireWhite = 0xFFFF, kHireGreen = 0x07E0;
constexpr uint16_t kHireSalmon = 0xFD55, kHireBlue = 0x001F, kHireOrange = 0xFC00, kHirePlain = 0x0841;
constexpr const char* kNoWarGold = "战利金金额不足";

// Style 0 plain, 1 outlined.
void HireText(int Size, int32_t X, int32_t Y, const std::string& S, int Line, int Wrap, uint16_t Back, uint16_t Fore,
              uint8_t Style = 0) {
  WidgetPaint().DrawText(Size, X, Y, 1, S, Line, Wrap, Back, Fore, Style);
}

// Counts bytes, not characters, so the text widths and press areas computed from it grow with the
// encoded length of a name.
int32_t ByteLength(const std::string& S) { return static_cast<int32_t>(S.size()); }

// Click is copied into the button's handler. The callers' lambdas capture their window's this, so
// a button must not be pressed after its window is gone.
Twb_Button* HireButton(Twb_GrBasic* Owner, const char* Picture, int32_t X, int32_t Y, std::function<void()> Click) {
  auto* b = new Twb_Button(Owner);
  SetButtonPicture(*b, Picture);
  b->SetBounds(X, Y, 56, 30);
  b->Visible = true;
  b->OnPress = [Click](TShiftState, int) { Click(); };
  return b;
}

// All four edges count as inside, so 640..665 accepts 26 pixel columns.
bool Within(int32_t X, int32_t Y, int32_t L, int32_t T, int32_t R, int32_t B) {
  return X >= L && X <= R && Y >= T && Y <= B;
}

// The shop's entry i: its column (0 left, 1 right) and its place in it (1..4).
struct TShopPlace {
  int32_t Column, Place;
};
// Entry 4 is column 0, place 4; entry 5 starts the right column at place 1.
TShopPlace ShopPlace(int32_t Entry) { return {Entry > 4 ? 1 : 0, Entry > 4 ? Entry - 4 : Entry}; }

}  // namespace

// ---- The fighter hire ----

Tqor_FamousSelNpc::Tqor_FamousSelNpc() {
  SetBounds(100, 60, 599, 422);
  Picture = WidgetPaint().PictureNo("merc02");
  HireButton(this, "saf001", 165, 350, [this] { HireClick(); });
  HireButton(this, "saf002", 365, 350, [this] { Close(); });
}

// RunFamousService opens this window only while its slot is empty, so a slot still naming a
// destroyed window would keep it from being opened again.
Tqor_FamousSelNpc::~Tqor_FamousSelNpc() {
  ForgetSessionWindow(this, &TContestsState::wb_FamousSelNpc);
}

void Tqor_FamousSelNpc::Activate() { famous::KeepModal(this); }

// Tests the names of the shown page only. On page 2, a point 135 below Top falls in the second
// line (130..146), which is row 10 + 2 - 1 = 11. Lines are 25 apart and 16 high, so a point in the
// gap between two gives 0.
int32_t Tqor_FamousSelNpc::RowAt(int32_t X, int32_t Y) const {
  for (int32_t i = 1; i <= RowsOnPage(FPage); ++i) {
    const int32_t row = FirstRowOfPage(FPage) + i - 1;
    const int32_t top = Top + 80 + 25 * i;
    if (Within(X, Y, Left + 80, top, Left + 80 + 16 * ByteLength(Fighter(row).Name), top + 16)) return row;
  }
  return 0;
}

void Tqor_FamousSelNpc::HireClick() {
  if (FChosen < 1 || FChosen > kFighterCount) return;
  // An amount equal to the cost is enough. When it falls short the window stays open, so another
  // fighter can be picked.
  if (FamousWarGold() < Fighter(FChosen).Cost) return AddNotice(kNoWarGold);
  SendRaw(HireRequest(FChosen));
  Close();
}

void Tqor_FamousSelNpc::Close() { famous::CloseWindow(this); }

void Tqor_FamousSelNpc::MouseDown(TShiftState, int x, int y) {
  // The arrows are tested at the fixed screen coordinates where Paint draws them, not relative to
  // Left and Top. Paging wraps both ways: 3 % 3 + 1 = 1 going forward, and page 1 goes back to 3.
  if (Within(x, y, 640, 380, 665, 405)) FPage = FPage % kFighterPages + 1;
  else if (Within(x, y, 640, 140, 665, 165)) FPage = FPage == 1 ? kFighterPages : FPage - 1;
  // Runs after the paging, so it tests the rows of the new page. A press beside the names keeps
  // the earlier choice, which also survives a page change.
  if (const int32_t row = RowAt(x, y)) FChosen = row;
}

void Tqor_FamousSelNpc::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(p.PictureNo("map013"), 640, 140, TRect{0, 0, 25, 25}, true);
  p.DrawPictureRect(p.PictureNo("map014"), 640, 380, TRect{0, 0, 25, 25}, true);
  // The page total is written out here, so a change of kFighterPages has to be repeated in this
  // text.
  HireText(0, 586, 155, std::to_string(FPage) + "/3", 12, 40, 0, kHireWhite);
  HireText(0, 540, 420, "累计战利金:" + std::to_string(FamousWarGold()), 12, 100, 0, kHireGreen);
}

void Tqor_FamousSelNpc::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HireText(2, Left + 240, Top + 50, "名 门 之 战", 20, 132, 0, kHireYellow);
  // Guards every use of FChosen below, because Fighter would turn an unset choice into row 1.
  const bool chosen = FChosen >= 1 && FChosen <= kFighterCount;
  if (chosen) {
    const TFighter& f = Fighter(FChosen);
    HireText(2, 390, 170, f.Name, 20, 12 * ByteLength(f.Name), 0, kHireGreen);
    HireText(2, 460, 340, f.Art, 20, 12 * ByteLength(f.Art), 0, kHireSalmon);
    HireText(0, 400, 320, "比武特技", 20, 96, 0, kHireSalmon);
  }
  const int32_t under = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 1; i <= RowsOnPage(FPage); ++i) {
    const int32_t row = FirstRowOfPage(FPage) + i - 1;
    const TFighter& f = Fighter(row);
    const int32_t y = Top + 80 + 25 * i;
    // The chosen row stays red while the pointer is elsewhere, so two rows can be red at once.
    const bool red = row == under || row == FChosen;
    HireText(0, Left + 80, y, f.Name, 12, 16 * ByteLength(f.Name), 0, red ? kHireRed : kHireYellow);
    HireText(0, Left + 190, y, std::to_string(f.Cost), 12, 100, 0, kHireWhite);
  }
  HireText(0, Left + 170, Top + 92, "所需战利金:", 12, 176, 0, kHireSalmon);
  if (chosen) {
    // Moves one frame on when more than 150 has passed on the frame clock, running 0 to 6 and back
    // to 0. A slow redraw advances a single frame and does not catch up.
    if (wb_NowTime - FFrameAt > 150) {
      FFrame = FFrame >= 6 ? 0 : FFrame + 1;
      FFrameAt = wb_NowTime;
    }
    const TFighter& f = Fighter(FChosen);
    // The main role only lends its sprite drawing; the picture comes from the fighter's Sprite.
    // Without a back buffer or a main role the figure is left out and the rest is still drawn.
    if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole)
      wb_MainRole->DrawNpcSpriteInWindow(525, 300, nullptr, f.Sprite, 1, 4, FFrame, *back, TRect{}, 0);
    HireText(0, 460, 370, "HP:" + std::to_string(f.Hp), 20, 200, 0, kHireWhite);
  }
  // The buttons are children and are drawn last, over the background and texts painted above.
  HoverIfInside(handler);
  DrawChildren(handler);
}

// ---- The war-gold shop ----

Tqor_Famous_BuyItem::Tqor_Famous_BuyItem() {
  // The area is the 417 x 382 frame it draws (its picture is 357 x 217): the buy and
  // close buttons below the picture's height can be pressed while it is modal.
  SetBounds(220, 80, 417, 382);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("amuse21");
  HireButton(this, "saf001", 110, 315, [this] { BuyClick(); });
  HireButton(this, "saf002", 265, 315, [this] { Close(); });
  // The names are looked up and cut to at most 30 bytes once. EntryAt and Draw both read FNames,
  // so the pressable width matches the name shown.
  for (int32_t i = 1; i <= kShopEntries; ++i)
    FNames[static_cast<size_t>(i - 1)] = CutGbk(KnownItemName(ShopEntry(i).Item), 30);
}

Tqor_Famous_BuyItem::~Tqor_Famous_BuyItem() {
  ForgetSessionWindow(this, &TContestsState::wb_FamousBuyItem);
}

void Tqor_Famous_BuyItem::Activate() { famous::KeepModal(this); }

// Entry 6 is column 1, place 2: its area starts at Left + 268 and runs from Top + 123 to Top +
// 140. Should two areas overlap, the lower entry wins.
int32_t Tqor_Famous_BuyItem::EntryAt(int32_t X, int32_t Y) const {
  for (int32_t i = 1; i <= kShopEntries; ++i) {
    const TShopPlace at = ShopPlace(i);
    const int32_t left = Left + 68 + 200 * at.Column, top = Top + 35 * at.Place + 53;
    // The whole name can be pressed: 16 pixels a byte from where it is drawn.
    if (Within(X, Y, left, top, left + 16 * ByteLength(FNames[static_cast<size_t>(i - 1)]), Top + 35 * at.Place + 70))
      return i;
  }
  return 0;
}

void Tqor_Famous_BuyItem::BuyClick() {
  // FChosen starts at -1, so the buy button does nothing until a name has been pressed.
  if (FChosen < 1 || FChosen > kShopEntries) return;
  const TShopEntry& e = ShopEntry(FChosen);
  if (FamousWarGold() < e.Price) return AddNotice(kNoWarGold);
  // The item is put on the own bar before the request goes out, without waiting for an answer. The
  // war gold total is not lowered here.
  PutOnItemBar(e.Item, 0, ItemStackByte(e.Item));
  SendRaw(BuyRequest(e.Item));
  Close();
}

void Tqor_Famous_BuyItem::Close() { famous::CloseWindow(this); }

void Tqor_Famous_BuyItem::MouseDown(TShiftState, int x, int y) {
  if (const int32_t entry = EntryAt(x, y)) FChosen = entry;
}

void Tqor_Famous_BuyItem::Paint() {
  IWidgetPaint& p = WidgetPaint();
  constexpr int32_t W = 357, H = 217;
  // Six overlapping pieces stretch the 357 x 217 picture to 417 x 382: the right ones end at 260 +
  // 157 = 417, the bottom ones at 220 + 162 = 382. The middle band comes first because the bottom
  // and top pieces must cover its edges.
  p.DrawPictureRect(Picture, Left, Top + 160, TRect{0, 55, W - 70, H - 55}, true);
  p.DrawPictureRect(Picture, Left + 260, Top + 160, TRect{200, 55, W, H - 55}, true);
  p.DrawPictureRect(Picture, Left, Top + 220, TRect{0, 55, W - 70, H}, true);
  p.DrawPictureRect(Picture, Left + 260, Top + 220, TRect{200, 55, W, H}, true);
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, W - 70, H - 55}, true);
  p.DrawPictureRect(Picture, Left + 260, Top, TRect{200, 0, W, H - 55}, true);
}

void Tqor_Famous_BuyItem::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Activation is repeated with each drawn frame; the hire window's Draw does not do this.
  Activate();
  IWidgetPaint& p = WidgetPaint();
  HireText(2, Left + 140, Top + 25, "名 门 之 战", 12, 242, 0, kHireOrange, 1);
  HireText(0, Left + 50, Top + 60, "物品:", 16, 200, 0, kHireSalmon, 1);
  HireText(0, Left + 130, Top + 60, "所需战利金:", 16, 200, 0, kHireSalmon, 1);
  HireText(0, Left + 270, Top + 300, "剩余战利金:" + std::to_string(FamousWarGold()), 16, 200, kHireGreen, kHireBlue);
  const int32_t under = EntryAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 1; i <= kShopEntries; ++i) {
    const TShopPlace at = ShopPlace(i);
    const TShopEntry& e = ShopEntry(i);
    const std::string& name = FNames[static_cast<size_t>(i - 1)];
    // Icons step by 36 a place and names by 35, and the right column's icons sit 3 pixels lower,
    // so the icon position can't be derived from the text position.
    p.DrawItemIcon(Left + 20 + 200 * at.Column, Top + 36 * at.Place + 35 + 3 * at.Column, e.Item);
    const int32_t x = Left + 68 + 200 * at.Column, y = Top + 35 * at.Place + 53;
    // The choice is tested before the pointer, so a chosen entry keeps its colours while hovered.
    const uint16_t back = i == FChosen ? kHireRed : i == under ? kHireGreen : 0;
    const uint16_t fore = i == FChosen ? kHireGreen : i == under ? kHireBlue : kHirePlain;
    HireText(0, x, y, name, 16, 16 * ByteLength(name), back, fore);
    HireText(0, Left + 158 + 200 * at.Column, y, std::to_string(e.Price), 16, 100, 0, kHireWhite);
  }
  // Before a choice the description follows the pointer; after one it stays with the chosen entry.
  // With neither, the value is 0 and no description is drawn.
  const int32_t described = FChosen >= 1 ? FChosen : under;
  if (described >= 1) {
    HireText(0, Left + 50, Top + 220, "物品说明:", 16, 200, 0, kHireBlue);
    HireText(0, Left + 100, Top + 250, GetItemRecord(ShopEntry(described).Item).DescriptionText(), 16, 200, 0,
             kHireBlue);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

// Parameters 1 and 4 send three fixed bytes without looking at the session. Parameters 2 and 3
// need wb_GameSession and do nothing without it; other values are ignored.
void RunFamousService(int32_t Parameter) {
  switch (Parameter) {
    case 1: return SendRaw(std::string{'\x31', '\x1C', '\x01'});
    case 4: return SendRaw(std::string{'\x31', '\x1C', '\x06'});
    case 2:
      if (!SessionSlot(&TContestsState::wb_FamousBuyItem) && wb_GameSession) wb_GameSession->Open(&TContestsState::wb_FamousBuyItem).Activate();
      return;
    case 3:
      if (!SessionSlot(&TContestsState::wb_FamousSelNpc) && wb_GameSession) wb_GameSession->Open(&TContestsState::wb_FamousSelNpc).Activate();
      return;
    default: return;
  }
}
