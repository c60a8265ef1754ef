/*
 * Runs a slot machine whose prize is known before the reels turn: ShowResult is handed the won
 * item and only works out where each reel must stop. Opening picks the variant, loads nine prize
 * cells and shuffles the reels. A press on the lever asks for a spin, or shows a win already
 * waiting in FPending. Paint then drives the reels frame by frame until all have stopped, and
 * Announce names the prize. FSpinning, FIdle and FAnnounced together decide whether reels are
 * drawn, which way the lever moves and whether clicks count.
 */
#include "features/mall/Ozm_Laba.h"

#include <algorithm>

#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/PlainPic.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/Commute.h"
#include "net/requests/ItemsRequests.h"
#include "platform/Random.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

namespace {

using TPrizeRow = std::array<uint16_t, 9>;

// Indexed by variant, as are the tables below, so entry 0 is unused. Variants 4 and 9 have no
// ticket here because their lever sends a message of its own instead of using an item.
constexpr std::array<uint16_t, 10> kLabaTicketItems = {0, 58216, 58240, 63055, 0, 37279, 37287, 37293, 58988, 0};

constexpr std::array<TPrizeRow, 10> kLabaPrizeItems = {{
    {},
    {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008},
    {48022, 28166, 28055, 28056, 40270, 48008, 28172, 48016, 28165},
    {48022, 31081, 28170, 40270, 28172, 48015, 58264, 28199, 44025},
    {28283, 28284, 31081, 63537, 28055, 28056, 63523, 58181, 28273},
    {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37277},
    {40270, 37150, 28304, 28256, 63064, 28205, 58535, 58419, 28287},
    {63035, 58264, 37149, 58595, 63064, 37294, 28313, 63523, 58181},
    {28199, 28285, 28291, 58181, 28170, 48018, 40759, 58265, 31087},
    {28295, 28302, 28291, 31122, 58265, 28281, 63524, 28314, 58182},
}};

// Prizes shown as three mixed pictures instead of a line. Short rows are filled up with zeros,
// which IsNonLinePrize must not take for an item.
constexpr std::array<std::array<uint16_t, 6>, 10> kLabaNonLinePrizes = {{
    {},
    {40332, 40759},
    {58117, 58118},
    {48014},
    {37294, 63018, 63019, 63020, 63021, 63022},
    {37268},
    {37199},
    {28291, 28295, 28302},
    {40332},
    {28280},
}};

// Variant 5 shows other items on its reels than it gives. Cell j stands for the prize at place j
// here: 37125 is at places 1 and 2, so a win of it shows 37270 or 37271.
constexpr TPrizeRow kLabaVariant5Map = {58643, 37125, 37125, 37130, 37130, 37267, 63010, 63010, 40774};
constexpr TPrizeRow kLabaBonusPrizes = {28312, 28313, 37285, 37286, 58535, 48040, 37175, 37174, 28311};

constexpr const char* kTitles[10] = {"",         "欢喜拉霸",   "欢乐拉霸送", "欢喜中秋大连线", "欢乐拉霸送",
                                     "鼠来宝拉霸送", "金采拉霸送", "天神拉霸送", "怀旧拉霸送",     "一路发拉霸"};
constexpr const char* kDrawing = "开奖中...";
// Each reel passes this many symbols more than the position it stops on.
constexpr uint8_t kReelRun = 45;
// Found positions run from 1 to 9, so this value cannot be mistaken for one.
constexpr uint8_t kNowhere = 255;

TOzm_Laba::TCell CellOf(uint16_t Item) {
  const ItemRecord& r = GetItemRecord(Item);
  return {Item, r.FullValue, r.NameText()};
}

void AddWonItem(uint16_t Item) {
  if (GameContext().Role()) GameContext().Role()->AddBagItem(Item, 0, GetItemRecord(Item).FullValue, 0);
}

}  // namespace

TOzm_Laba::TOzm_Laba() {
  SetBounds(75, 50, kWidth, kHeight);
  // Its close button frees it; the button must not hide it afterwards.
  ClosesItself = true;
  SetPictures(false);
  FCloseButton = AddCloseButton(this, 592, 13);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  for (auto& pic : FPictures) {
    pic = std::make_unique<Twb_PlainPic>();
    pic->SetSize(TLabaReel::kSymbolHeight, TLabaReel::kSymbolHeight);
  }
  FStatus = kDrawing;
}

TOzm_Laba::~TOzm_Laba() {
  ForgetSessionWindow(this, &TMallState::wb_OzmLaba);
}

void TOzm_Laba::SetPictures(bool Night) {
  IWidgetPaint& p = WidgetPaint();
  FBackground = p.PictureNo(Night ? "Laba01n" : "Laba01");
  FLeverPic = p.PictureNo(Night ? "Laba02n" : "Laba02");
}

void TOzm_Laba::Open(int32_t VariantOrItem) {
  if (!wb_GameSession) return;
  TOzm_Laba& w = wb_GameSession->Open(&TMallState::wb_OzmLaba);
  w.OpenVariant(VariantOrItem);
  w.SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(&w, true);
}

// Numbers 1 to 9 choose a fixed machine, and any other value is taken as the item number that
// defines one. So 3 opens variant 3 with ticket 63055, while 40000 opens variant 10 with item
// 40000 as its ticket.
void TOzm_Laba::OpenVariant(int32_t VariantOrItem) {
  if (VariantOrItem >= 1 && VariantOrItem <= 9) {
    FVariant = VariantOrItem;
    SetupVariant(kLabaTicketItems[static_cast<size_t>(VariantOrItem)]);
  } else {
    // An item-defined machine, even in a window that held a fixed one.
    FVariant = 10;
    SetupVariant(static_cast<uint16_t>(VariantOrItem));
  }
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_Laba::SetupVariant(uint16_t Item) {
  // The order matters: LoadPrizes reads the ticket's record for variant 10, and Shuffle loads the
  // pictures of the cells LoadPrizes has filled.
  FTicket = Item;
  if (FVariant >= 1 && FVariant <= 9) {
    FTitle = kTitles[FVariant];
    SetPictures(FVariant == 9);
  } else {
    FVariant = 10;
    FTitle = GetItemRecord(Item).NameText();
  }
  LoadPrizes();
  Shuffle();
}

void TOzm_Laba::LoadPrizes() {
  TPrizeRow items{};
  if (FVariant >= 1 && FVariant <= 9) {
    items = kLabaPrizeItems[static_cast<size_t>(FVariant)];
  } else {
    const ItemRecord& r = GetItemRecord(FTicket);
    // An item-defined machine takes its nine cells from the first nine slot values of its ticket;
    // the tenth is its one prize that makes no line.
    std::copy_n(r.SlotValues, items.size(), items.begin());
    FNonLine = r.SlotValues[9];
  }
  for (size_t i = 0; i < items.size(); ++i) FCells[i] = CellOf(items[i]);
}

void TOzm_Laba::Shuffle() {
  for (TLabaReel& reel : FReels) {
    std::array<bool, 9> present{};
    size_t n = 0;
    // Numbers already used are drawn again until each reel holds every cell from 0 to 8 once.
    // FindPosition relies on this to find any cell's item on any reel.
    while (n < reel.Order.size()) {
      const int v = Random(9);
      if (present[static_cast<size_t>(v)]) continue;
      present[static_cast<size_t>(v)] = true;
      reel.Order[n++] = static_cast<uint8_t>(v);
    }
  }
  if (wb_ItemPicDB)
    for (size_t i = 0; i < FCells.size(); ++i) wb_ItemPicDB->LoadItemPicture(FCells[i].Item, *FPictures[i]);
  for (TLabaReel& reel : FReels) reel.Reset();
}

bool TOzm_Laba::IsNonLinePrize(uint16_t Item) const {
  if (FVariant == 10) return Item == FNonLine;
  if (FVariant < 1 || FVariant > 9) return true;
  const auto& row = kLabaNonLinePrizes[static_cast<size_t>(FVariant)];
  return Item != 0 && std::find(row.begin(), row.end(), Item) != row.end();
}

uint8_t TOzm_Laba::FindPosition(int R, uint16_t Item) {
  // Several cells may stand for one variant 5 prize. The first match is taken, and a second
  // replaces it when Random(100) exceeds 50, roughly an even chance. The choice stays in FPick for
  // reels 1 and 2, so reel 0 must be asked first or the three would not agree.
  if (FVariant == 5 && R == 0) {
    int m = 0;
    for (size_t j = 0; j < kLabaVariant5Map.size(); ++j) {
      if (kLabaVariant5Map[j] != Item) continue;
      if (m == 0 || Random(100 / m) > 50 / m) FPick = FCells[j].Item;
      ++m;
    }
  }
  if (FVariant == 5 && FPick != 0) Item = FPick;
  const TLabaReel& reel = FReels[static_cast<size_t>(R)];
  for (size_t i = 0; i < reel.Order.size(); ++i)
    if (FCells[reel.Order[i]].Item == Item) return static_cast<uint8_t>(i + 1);
  return kNowhere;
}

void TOzm_Laba::ShowResult(uint16_t Item) {
  FWonName = GetItemRecord(Item).NameText();
  // Fixed machines put the prize in the bag now, before the reels have stopped. An item-defined
  // one only keeps it in FKept below.
  if (FVariant < 10) AddWonItem(Item);
  std::array<uint8_t, 3> at{};
  bool line = !IsNonLinePrize(Item);
  if (line) {
    for (int k = 0; k < 3; ++k) at[static_cast<size_t>(k)] = FindPosition(k, Item);
    // A prize the reels do not carry cannot make a line: it shows as a mixed one.
    line = std::find(at.begin(), at.end(), kNowhere) == at.end();
  }
  if (!line) {
    // Three different cells are drawn, one for each reel, by drawing again on a repeat.
    std::array<int, 3> c{};
    c[0] = Random(9);
    do c[1] = Random(9);
    while (c[1] == c[0]);
    do c[2] = Random(9);
    while (c[2] == c[0] || c[2] == c[1]);
    for (int k = 0; k < 3; ++k)
      at[static_cast<size_t>(k)] = FindPosition(k, FCells[static_cast<size_t>(c[static_cast<size_t>(k)])].Item);
  }
  for (size_t k = 0; k < 3; ++k) {
    // The target counts from a freshly reset reel, with Count 1 and Symbol 0. Position 3 gives 48,
    // so 47 symbols pass; 47 modulo 9 is 2, and Order[2] is position 3.
    FReels[k].Target = static_cast<uint8_t>(at[k] + kReelRun);
    // Starting the clock here makes the first step wait a full interval.
    FReels[k].LastStep = wb_NowTime;
  }
  FSpinning = true;
  FIdle = false;
  // An item-defined machine can be closed in mid-spin, since Close still names the kept prize. The
  // others lose their close button until Announce brings it back.
  if (FVariant == 10) FKept = Item;
  else FCloseButton->SetVisible(false);
}

void TOzm_Laba::Announce() {
  AddNotice("获得" + FWonName, 0);
  FStatus = "获得" + FWonName;
  FAnnounced = true;
  FCloseButton->SetVisible(true);
  // With nothing kept or pending the machine stays on its result: FSpinning is still set and FIdle
  // is not, so MouseDown ignores the lever and closing is what remains.
  if (FKept != 0 || FPending != 0) AfterSpin();
}

void TOzm_Laba::AfterSpin() {
  // Variant 4 turns into its bonus round, with the night pictures and the bonus prizes. The cells
  // are replaced before Shuffle because it loads their pictures.
  if (FVariant == 4) {
    SetPictures(true);
    for (size_t i = 0; i < FCells.size(); ++i) FCells[i] = CellOf(kLabaBonusPrizes[i]);
    FTitle = "拉霸加码送";
    Shuffle();
  }
  if (FVariant == 10) LoadPrizes();
  // An item-defined machine skips this, so its result stays in view until the next click clears it
  // in MouseDown.
  if (FVariant != 10) {
    for (TLabaReel& reel : FReels) reel.Stopped = false;
    FAnnounced = false;
    FLever.Done = false;
    FSpinning = false;
    FStatus = kDrawing;
  }
  FIdle = true;
  FLever.Reset();
}

TRect TOzm_Laba::LeverRect() const {
  return TRect{Left + Width + 4, Top + 30, Left + Width + 48, Top + 70};
}

void TOzm_Laba::MouseDown(TShiftState, int X, int Y) {
  // Clicks are ignored while the reels turn. After AfterSpin has set FIdle they count again, even
  // with a result still on show.
  if (FSpinning && !FIdle) return;
  const TRect lever = LeverRect();
  const bool onLever = X >= lever.Left && X < lever.Right && Y >= lever.Top && Y < lever.Bottom;
  if (onLever && FPending != 0) {
    const uint16_t pending = FPending;
    FPending = 0;
    return ShowResult(pending);
  }
  // Any click clears the last result of an item-defined machine, and one on the lever goes on to
  // ask for the next spin.
  if (FKept != 0) {
    Shuffle();
    FAnnounced = false;
    FLever.Done = false;
    FSpinning = false;
    FStatus = kDrawing;
    FKept = 0;
  }
  if (!onLever) return;
  if (FVariant == 4) return CommuteSend("\x31\x88");
  if (FVariant == 9) return CommuteSend("\x31\xB7");
  if (FVariant == 10) {
    if (GameContext().Role() && GameContext().Role()->CheckItemCount(FTicket, 0, 1)) return CommuteSend("\xA2\x32" + WordToBytes(FTicket));
    return AddNotice("拉霸券不足!", 0);
  }
  if (FVariant == 5 && GameContext().Role() && GameContext().Role()->FPetOut != 0) return Close();
  UseTicket();
}

void TOzm_Laba::UseTicket() {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!GameContext().Role() || !rq) return;
  const TRoleBagSection& bag = GameContext().Role()->Bag(3);
  // Uses the first bag entry that matches the ticket and returns, so one press spends one ticket
  // at most. A ticket number of 0 matches nothing, and without a match nothing is sent.
  for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != FTicket || FTicket == 0) continue;
    if (e.State == 20) GameContext().Role()->ReleaseShortcutFor(e.Item, e.Value, i, e.Wear);
    return SendUseItem(*rq, e.Item, e.Value, e.Wear, 1, 0);
  }
}

void TOzm_Laba::Close() {
  // A win not yet shown is settled on closing. A pending one comes first, and on a fixed machine
  // it goes into the bag here, as ShowResult has not run for it. A kept one counts only if
  // Announce has not named it already.
  uint16_t settle = FPending;
  if (settle == 0 && !FAnnounced) settle = FKept;
  if (settle != 0) {
    FWonName = GetItemRecord(settle).NameText();
    AddNotice("获得" + FWonName, 0);
    if (FVariant < 10) AddWonItem(settle);
  }
  FPending = FKept = 0;
  // The slot is emptied before the delayed freeing, so nothing reaches the dying window through
  // it.
  ForgetSessionSlot(&TMallState::wb_OzmLaba, this);
  FreeFormLater(this);
}

void TOzm_Laba::StepReels(uint32_t Now) {
  for (TLabaReel& reel : FReels) reel.Step(Now);
  const bool stopped = std::all_of(FReels.begin(), FReels.end(), [](const TLabaReel& r) { return r.Stopped; });
  if (stopped && !FAnnounced) Announce();
}

void TOzm_Laba::DrawReels() {
  if (!wb_ItemPicDB) return;
  constexpr int32_t h = TLabaReel::kSymbolHeight;
  for (size_t k = 0; k < FReels.size(); ++k) {
    const TLabaReel& reel = FReels[k];
    const int32_t x = Left + 40 + 210 * static_cast<int32_t>(k), y = Top + 80;
    // Two slices fill the 120 pixel window. At offset 30 the current picture's top 90 rows are
    // drawn 30 pixels down, and the next picture's bottom 30 rows fill the gap above.
    wb_ItemPicDB->DrawPlainPicRect(x, y + reel.Offset, *FPictures[reel.Cell()], TRect{0, 0, h, h - reel.Offset});
    if (reel.Offset > 0)
      wb_ItemPicDB->DrawPlainPicRect(x, y, *FPictures[reel.NextCell()], TRect{0, h - reel.Offset, h, h});
  }
}

void TOzm_Laba::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, false);
  // Text is centred by reckoning 8 pixels a byte: an 8-byte title is 64 wide and starts 78 pixels
  // into its 220 pixel band.
  const auto width = [](const std::string& s) { return 8 * static_cast<int32_t>(s.size()); };
  p.DrawText(0, Left + 200 + (220 - width(FTitle)) / 2, Top + 35, 1, FTitle, 30, 192, 0, 0xFFE0, 0);
  if (FSpinning) {
    StepReels(wb_NowTime);
    DrawReels();
    p.DrawText(0, Left + (kWidth - width(FStatus)) / 2, Top + 236, 1, FStatus, 30, 192, 0, 0xFFE0, 0);
  }
  for (size_t i = 0; i < FCells.size(); ++i) {
    // Cells run down each column first: cell 4 is column 1, row 1, with its icon at Left + 220,
    // Top + 331.
    const auto c = static_cast<int32_t>(i / 3), r = static_cast<int32_t>(i % 3);
    p.DrawItemIcon(Left + 20 + 200 * c, Top + 275 + 56 * r, FCells[i].Item);
    p.DrawText(0, Left + 75 + 200 * c, Top + 288 + 56 * r, 1, FCells[i].Name, 30, 192, 0, 0xFFFF, 0);
  }
  const uint8_t frame = FIdle ? FLever.TickIdle(wb_NowTime) : FLever.TickActive(wb_NowTime);
  p.DrawPictureRect(FLeverPic, Left + Width, Top + 30, TRect{49 * frame, 0, 49 * frame + 49, 257}, true);
}

void TOzm_Laba::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  int32_t hit = -1;
  for (int32_t i = 0; i < 9 && hit < 0; ++i) {
    const int32_t x = 25 + 200 * (i / 3), y = 280 + 56 * (i % 3);
    if (mx >= x && mx < x + 40 && my >= y && my < y + 40) hit = i;
  }
  // The item pop-up is touched only when the cell under the mouse changes, not in every frame. The
  // boxes tested above follow the icon grid of Paint, 5 pixels in.
  if (hit != FHovered && SessionSlot(&TItemsState::wb_ItemInfoForm)) {
    if (hit >= 0) {
      const TCell& cell = FCells[static_cast<size_t>(hit)];
      SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(cell.Item, 0, cell.State, Left + 200 * (hit / 3) - 35, Top + 220 + 56 * (hit % 3), -1);
    } else {
      SessionSlot(&TItemsState::wb_ItemInfoForm)->SetVisible(false);
    }
  }
  FHovered = hit;
  const TRect lever = LeverRect();
  const bool onLever = handler.MouseX >= lever.Left && handler.MouseX < lever.Right && handler.MouseY >= lever.Top &&
                       handler.MouseY < lever.Bottom;
  if (onLever && !FSpinning) WidgetPaint().DrawText(0, Left + Width + 6, Top + 75, 0, "开始!", 30, 192, 0xFFE0, 2113, 0);
  // The hover area reaches 49 pixels past the window's right edge to take in the lever, which is
  // drawn outside the window's width.
  if (handler.MouseX >= Left && handler.MouseX < Left + Width + 49 && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hover = this;
  DrawChildren(handler);
}
