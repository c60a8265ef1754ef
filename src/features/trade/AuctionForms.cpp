/*
 * Draws and drives the auction windows, while channels and the current selection live in the
 * controller behind wb_SellsHandle. A batch button stores its channel in FCurrent and opens the
 * selection window; bag entries then join the selection by drop or through the right-click
 * quantity prompt, both ending in AddBagEntry. OK asks for a price and hands it to the controller.
 * Rank lines in FRankLines are flattened into FRankList and copied to the pop-up. Windows and
 * controller find one another through session slots that may be empty, so handlers look them up at
 * the time of use. Closing the main window frees the controller.
 */
#include "features/trade/AuctionForms.h"

#include <algorithm>
#include <stdexcept>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "items/ItemActivation.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/NoteForm.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/ItemTransfer.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/TradeRequests.h"
#include "text/ChineseType.h"
#include "ui/kits/BagStrip.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

// A 36 pixel slot on a 40 pixel step leaves 4 pixels between neighbours.
constexpr int32_t kAuctionSlotSize = 36, kAuctionSlotStep = 40;
constexpr int32_t kAuctionBagLeft = 66, kAuctionBagTop = 210, kAuctionPlaceLeft = 320, kAuctionPlaceTop = 80;
constexpr int32_t kAuctionRankQueryKind = 19;
// While the role's pouch still holds items, this item is refused in section 3 by both AddBagEntry
// and AskQuantity.
constexpr uint16_t kAuctionBeltPouch = 40943;
// In RGB565, 2047 is 0x07FF: no red, full green and full blue. It marks the header rows of the
// rank pop-up.
constexpr uint16_t kAuctionCyan = 2047;
// The rank query's text and its hot rectangle on the main window.
constexpr int32_t kAuctionQueryLeft = 113, kAuctionQueryTop = 460, kAuctionQueryRight = 257, kAuctionQueryBottom = 476;
// The steps between channels are uneven (116 to 283 is 167, 283 to 449 is 166), so the positions
// are listed and not computed.
constexpr std::array<int32_t, 4> kAuctionBidX = {116, 283, 449, 616}, kAuctionBatchX = {193, 361, 526, 694};
constexpr int32_t kAuctionPopRowTop = 22, kAuctionPopRowStep = 20;

const char* AuctionPick(const char* Simplified, const char* Other) {
  return IsSimplifiedChinese(false) ? Simplified : Other;
}

void AuctionNotice(const std::string& Text) { note_form::Notice(Text, 0); }

// The own role's filled entry of a section the window offers, null for none.
TRoleBagEntry* AuctionBagEntry(int32_t Section, int32_t Index) {
  Twb_Role* role = GameContext().Role();
  return role ? role->FilledEntry(Section, Index) : nullptr;
}

// The price is tested as a signed number, so a stored 0xFFFFFFFF counts as -1 and is below zero.
// An item without a table record gives false and is not refused on this ground.
bool AuctionPriceBelowZero(uint16_t Item) {
  return GetItemRecordIndex(Item) && static_cast<int32_t>(GetItemRecord(Item).Price) < 0;
}

void AuctionDrawText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, Text, 15, 800, 0, Colour, 0);
}

}  // namespace

// --- item slots -----------------------------------------------------------------

TSC_SellsItemImage::TSC_SellsItemImage(Twb_GrBasic* Parent, uint8_t Kind, int32_t Column, int32_t Row)
    : Twb_RestingImage(Parent), FKind(Kind), FColumn(Column), FRow(Row) {
  // Bag slots and selection places sit on the 40 pixel grid, while channel slots follow the main
  // window's columns: column 2 (channel 3) lands at x = 168 + 334 = 502. Kind 2 ignores Row.
  if (Kind == 0)
    SetBounds(kAuctionBagLeft + kAuctionSlotStep * Column, kAuctionBagTop + kAuctionSlotStep * Row, kAuctionSlotSize,
              kAuctionSlotSize);
  else if (Kind == 1)
    SetBounds(kAuctionPlaceLeft + kAuctionSlotStep * Column, kAuctionPlaceTop + kAuctionSlotStep * Row,
              kAuctionSlotSize, kAuctionSlotSize);
  else
    SetBounds(168 + 167 * Column, 98, kAuctionSlotSize, kAuctionSlotSize);
  Empty = 1;
  Visible = true;
}

// Looks the entry up afresh and keeps no copy, so a slot follows scrolling, tab changes and
// controller updates by itself. A missing controller or window, or an unavailable bag entry, gives
// Item 0, which the other methods treat as an empty slot.
TSC_SellsItemImage::TEntry TSC_SellsItemImage::CurrentEntry() const {
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  if (!sells) return {};
  if (FKind == 0) {
    const TSC_SellsSelectObjForm* w = SessionSlot(&TTradeState::wb_SellsSelectObjForm);
    if (!w) return {};
    const int32_t index = w->BagIndexOf(*this);
    if (!TSC_SellsHandle::IsBagEntryAvailable(w->FTab, index)) return {};
    const TRoleBagEntry* e = AuctionBagEntry(w->FTab, index);
    return e ? TEntry{e->Item, e->Value, e->Wear} : TEntry{};
  }
  if (FKind == 1) {
    // Places are numbered down the columns, six to a column: column 2, row 3 is place 15.
    // SlotDropped uses the same formula for TakeOut, so the two must change together.
    const TAuctionPlace& p = sells->FPlaces[static_cast<size_t>(FColumn * 6 + FRow)];
    return {p.Item, p.Value, p.Tag};
  }
  // Columns count from 0 and channels from 1.
  const TAuctionChannel& c = sells->Channel(FColumn + 1);
  return {c.Item, c.Value, c.Tag};
}

void TSC_SellsItemImage::Paint() {
  // Skipping the whole body during a drag also leaves Empty and Picture as they were when the drag
  // began.
  if (Dragging) return;
  const TEntry e = CurrentEntry();
  Empty = e.Item == 0 ? 1 : 0;
  if (e.Item == 0) return;
  Picture = e.Item;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, e.Item);
  if (InfoDue() && SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e.Item, e.Value, e.Tag, o.X, o.Y, -1);
}

void TSC_SellsItemImage::MouseDown(TShiftState shift, int x, int y) {
  // Channel slots and empty slots never reach the base class's press handling, so they start no
  // drag from here.
  if (FKind > 1 || CurrentEntry().Item == 0) return;
  Twb_Image::MouseDown(shift, x, y);
  // Cleared after the base call, so a hover noted before or during the press does not stay
  // pending.
  HoverPending = 0;
}

void TSC_SellsItemImage::RightMouseDown(TShiftState, int, int) {
  TSC_SellsSelectObjForm* w = SessionSlot(&TTradeState::wb_SellsSelectObjForm);
  // The quantity question exists for bag slots alone; a selected place is emptied through
  // SlotDropped.
  if (FKind != 0 || !w || CurrentEntry().Item == 0) return;
  w->AskQuantity(w->FTab, w->BagIndexOf(*this));
}

// --- the rank pop-up ------------------------------------------------------------

TOzm_MySellPop::TOzm_MySellPop() {
  SetBounds(327, 253, 250, 180);
  Picture = WidgetPaint().PictureNo("add012");
  // A virtual call made in a constructor resolves to this class's own version, so the track
  // picture is set here too.
  CreateScroller();
  SetVisible(false);
}

void TOzm_MySellPop::CreateScroller() {
  TOzm_PopForm::CreateScroller();
  FTrackPicture = UseCwugonScroller();
}

// Tests screen coordinates against 20 pixel bands that start 22 below the top: a point 65 below it
// falls in row 2 (62 to 81). The right 16 pixels belong to the scroll track and give -1. The
// result counts from the first visible row, so callers add TopRow.
int32_t TOzm_MySellPop::RowAt(int x, int y) const {
  for (int32_t k = 0; k < VisibleRows; ++k) {
    const int32_t top = Top + kAuctionPopRowTop + kAuctionPopRowStep * k;
    if (x >= Left + 5 && x < Left + Width - 16 && y >= top && y < top + kAuctionPopRowStep) return k;
  }
  return -1;
}

void TOzm_MySellPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(FTrackPicture, Left + Width - 16, Top + 20, TRect{0, 0, 15, Height - 49}, true);
  for (int32_t k = 0; k < VisibleRows; ++k) {
    const auto row = static_cast<size_t>(TopRow + k);
    // The list may be shorter than the visible rows, and the remaining rows stay blank.
    if (row >= FRows.size()) break;
    // FHeaders holds row numbers of the whole list, so the comparison uses the scrolled index and
    // not k. An unused entry is -1 and matches no row.
    const bool header = SessionSlot(&TTradeState::wb_SellsMainForm) &&
                        std::find(SessionSlot(&TTradeState::wb_SellsMainForm)->FHeaders.begin(), SessionSlot(&TTradeState::wb_SellsMainForm)->FHeaders.end(),
                                  static_cast<int16_t>(row)) != SessionSlot(&TTradeState::wb_SellsMainForm)->FHeaders.end();
    AuctionDrawText(Left + 8, Top + kAuctionPopRowTop + kAuctionPopRowStep * k, FRows[row],
                    header ? kAuctionCyan : rgb565::kWhite);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TOzm_MySellPop::MouseDown(TShiftState, int x, int y) {
  const int32_t k = RowAt(x, y);
  // A click on a blank row below the last line keeps the earlier selection.
  if (k >= 0 && TopRow + k < static_cast<int32_t>(FRows.size())) Selected = TopRow + k;
}

// --- the main window ------------------------------------------------------------

TSC_SellsMainForm::TSC_SellsMainForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(0, 0, 800, 548);
  Picture = p.PictureNo(AuctionPick("Frm008s", "Frm008"));
  FCloseButton = AddCloseButton(this, 776, 8);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  for (int i = 0; i < 4; ++i) {
    auto* bid = new Twb_Button(this);
    bid->SetBounds(kAuctionBidX[static_cast<size_t>(i)], 422, 60, 24);
    SetButtonPicture(*bid, AuctionPick("saf003s", "saf003"));
    // The controller is looked up at the click, since it can be freed while the window object
    // lives on. The index is captured by value because the loop variable is gone by then.
    bid->OnPress = [i](TShiftState, int) {
      if (SessionSlot(&TTradeState::wb_SellsHandle)) SessionSlot(&TTradeState::wb_SellsHandle)->AskBid(i + 1);
    };
    FBidButtons[static_cast<size_t>(i)] = bid;
    auto* batch = new Twb_Button(this);
    batch->SetBounds(kAuctionBatchX[static_cast<size_t>(i)], 422, 60, 24);
    SetButtonPicture(*batch, AuctionPick("saf004s", "saf004"));
    batch->OnPress = [this, i](TShiftState, int) { OpenSelection(i + 1); };
    FBatchButtons[static_cast<size_t>(i)] = batch;
    FChannelPictures[static_cast<size_t>(i)] = new TSC_SellsItemImage(this, 2, i, 0);
  }
  SetVisible(false);
}

TSC_SellsMainForm::~TSC_SellsMainForm() {
  // The slot is cleared first, so code reached from the steps below no longer finds this
  // half-destroyed window.
  ForgetSessionSlot(&TTradeState::wb_SellsMainForm, this);
  // The auction ends with the stay in the world that showed it: the next stay opens
  // a fresh one (the set-aside entries given back while the role is still there).
  FreeSellsHandle();
  if (wb_GameSession) wb_GameSession->Release(this);
}

void TSC_SellsMainForm::Show() {
  for (std::vector<std::string>& lines : FRankLines) lines.clear();
  FRankList.clear();
  FHeaders.fill(-1);
  // Resetting the flag lets the first query after opening go out at once, even if the last one was
  // sent less than the gap ago.
  FRankQueried = false;
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Gives up the modal state and the prompt, sends the leave request, puts the dependent windows
// away and frees the controller last. With a menu handler the window is hidden later, so it may
// still be painted without a controller; Paint then stops after the background and the query text.
void TSC_SellsMainForm::Close() {
  if (wb_MenuHandler) {
    wb_MenuHandler->SetModal(0, nullptr);
    if (wb_TextInputForm && wb_TextInputForm->Visible) wb_MenuHandler->HideLater(wb_TextInputForm);
  }
  GameContext().Send(SendSalesClose);
  if (TSC_SellsSelectObjForm* s = SessionSlot(&TTradeState::wb_SellsSelectObjForm); s && s->Visible) {
    if (wb_MenuHandler) wb_MenuHandler->HideLater(s);
    else s->SetVisible(false);
  }
  if (TOzm_MySellPop* pop = SessionSlot(&TTradeState::wb_MySellPop); pop && pop->Visible) {
    // The handler's pop-up reference is dropped first, so it does not go on pointing at a hidden
    // form.
    if (wb_MenuHandler && wb_MenuHandler->PopList == pop) wb_MenuHandler->SetPopForm(nullptr);
    pop->SetVisible(false);
  }
  for (std::vector<std::string>& lines : FRankLines) lines.clear();
  FRankList.clear();
  FHeaders.fill(-1);
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  else SetVisible(false);
  FreeSellsHandle();
}

void TSC_SellsMainForm::QueryRanks() {
  // The time is compared only once a query has been sent, because FLastRankQuery means nothing
  // before that. A click inside the gap is dropped and not queued.
  if (FRankQueried && !TimePassed(FLastRankQuery, auction::kRankQueryGapMs)) return;
  FRankQueried = true;
  FLastRankQuery = wb_NowTime;
  GameContext().Send(SendTypedRequest, kAuctionRankQueryKind, 0, 0, std::string());
}

// Rebuilds the flat list and the header rows together from the per-channel lines. If the pop-up
// exists, it gets a copy of the rows, and its scroller is matched to the new length.
void TSC_SellsMainForm::BuildRankList() {
  FRankList = auction::BuildRankList(FRankLines, FHeaders);
  if (TOzm_MySellPop* pop = SessionSlot(&TTradeState::wb_MySellPop)) {
    pop->FRows = FRankList;
    pop->SetItemCount(static_cast<int32_t>(FRankList.size()));
    pop->SyncThumb();
  }
}

void TSC_SellsMainForm::ShowRanks() {
  if (!wb_GameSession) return;
  // Opened before BuildRankList, which fills the pop-up only when its slot is set.
  TOzm_MySellPop& pop = wb_GameSession->Open(&TTradeState::wb_MySellPop);
  BuildRankList();
  pop.SetVisible(true);
  pop.PopupAt(270, 410);
}

void TSC_SellsMainForm::UpdateRanks(int Channel, const std::string& Name) {
  // A channel without a header row is left alone. Show and Close set the headers to -1, so updates
  // arriving before a list has been built change nothing.
  if (Channel < 1 || Channel > auction::kChannels || FHeaders[static_cast<size_t>(Channel - 1)] < 0) return;
  std::vector<std::string>& lines = FRankLines[static_cast<size_t>(Channel - 1)];
  // A name means one of the player's batches moved up; the list is rebuilt only if RankNamedNext
  // reports a change.
  if (!Name.empty()) {
    if (auction::RankNamedNext(lines, Name)) BuildRankList();
    return;
  }
  // The names of the channel's five waiting batches, in queue order. Without a controller they
  // stay empty strings.
  std::array<std::string, 5> queue;
  if (TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle))
    for (size_t j = 0; j < queue.size(); ++j) queue[j] = sells->Channel(Channel).Extras[j].Name;
  int unreadable = 0;
  if (auction::RankShift(lines, queue, &unreadable)) BuildRankList();
  if (unreadable > 0)
    WriteLog("auction: " + std::to_string(unreadable) + " rank line(s) of channel " + std::to_string(Channel) +
             " carry no rank and stay as they are");
}

void TSC_SellsMainForm::OpenSelection(int ChannelNo) {
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  if (!sells || !wb_GameSession) return;
  // The main window gives up the modal state here; the selection window takes it in its own Open,
  // and CloseClick hands it back.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  TSC_SellsSelectObjForm& w = wb_GameSession->Open(&TTradeState::wb_SellsSelectObjForm);
  // FCurrent counts from 0 while ChannelNo counts from 1, so channel 3 is stored as 2.
  sells->FCurrent = static_cast<uint8_t>(ChannelNo - 1);
  w.Open();
}

void TSC_SellsMainForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The mouse position is compared without subtracting Left and Top, which works because the
  // window is placed at 0,0. MouseDown tests the same rectangle, so the highlight and the
  // clickable area agree.
  const bool over = wb_MenuHandler && wb_MenuHandler->MouseX >= kAuctionQueryLeft &&
                    wb_MenuHandler->MouseX <= kAuctionQueryRight && wb_MenuHandler->MouseY >= kAuctionQueryTop &&
                    wb_MenuHandler->MouseY <= kAuctionQueryBottom;
  AuctionDrawText(kAuctionQueryLeft, kAuctionQueryTop, "查询自拍物品的顺位", over ? rgb565::kYellow : rgb565::kWhite);
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  if (!sells) return;
  for (int i = 0; i < auction::kChannels; ++i) {
    const TAuctionChannel& c = sells->Channel(i + 1);
    AuctionDrawText(113 + 167 * i, 162, c.Name, rgb565::kWhite);
    AuctionDrawText(132 + 168 * i, 187, std::to_string(c.Sold), rgb565::kWhite);
    AuctionDrawText(123 + 170 * i, 213, c.Seller, rgb565::kWhite);
    AuctionDrawText(150 + 165 * i, 238, std::to_string(c.State), rgb565::kRed);
    const std::string price = std::to_string(c.Price);
    // Right-aligns the price at 8 pixels a digit: in the first channel "1500" starts at 258 - 32 =
    // 226, and longer prices grow to the left.
    AuctionDrawText(108 + 167 * i + 150 - 8 * static_cast<int32_t>(price.size()), 262, price, rgb565::kYellow);
    for (int j = 0; j < 5; ++j)
      AuctionDrawText(113 + 167 * i, 287 + 25 * j, c.Extras[static_cast<size_t>(j)].Name, rgb565::kWhite);
  }
}

void TSC_SellsMainForm::MouseDown(TShiftState, int x, int y) {
  if (x >= kAuctionQueryLeft && x <= kAuctionQueryRight && y >= kAuctionQueryTop && y <= kAuctionQueryBottom)
    QueryRanks();
}

// --- the batch selection window -------------------------------------------------

TSC_SellsSelectObjForm::TSC_SellsSelectObjForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(100, 30, 549, 435);
  Picture = p.PictureNo("ivt001");
  ClosesItself = true;
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(484, 38, 16, 20);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->OnPress = [this](TShiftState, int) { CloseClick(); };
  FOk = new Twb_Button(this);
  FOk->SetBounds(333, 342, 56, 30);
  SetButtonPicture(*FOk, "saf001");
  FOk->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(405, 342, 56, 30);
  SetButtonPicture(*FCancel, "saf002");
  FCancel->OnPress = [this](TShiftState, int) { CancelClick(); };
  FTabs = MakeBagSectionTabs(
      this, 16, 187, [](const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; },
      [this](int32_t t) { TabClick(t); });
  FScrollBar = MakeBagStripScrollBar(this, 269, 205);
  // The scroll position is stored per tab, so going back to a tab returns to the rows last seen
  // there.
  FScrollBar->OnChange = [this] { FTopRows[static_cast<size_t>(FTab - 1)] = FScrollBar->Position; };
  // Both slot grids share this handler; SlotDropped tells them apart by FKind. The cast relies on
  // the handler being set on TSC_SellsItemImage objects alone.
  const auto onDrop = [this](Twb_Image* Source, TObject*) { SlotDropped(static_cast<TSC_SellsItemImage*>(Source)); };
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      // Bag slots are stored row by row, five to a row, matching the index arithmetic of
      // BagIndexOf.
      auto* s = new TSC_SellsItemImage(this, 0, c, r);
      s->OnDrop = onDrop;
      FBagSlots[static_cast<size_t>(r * 5 + c)] = s;
    }
  // Places are taken column by column, top to bottom.
  for (int32_t c = 0; c < 4; ++c)
    for (int32_t r = 0; r < 6; ++r) {
      auto* s = new TSC_SellsItemImage(this, 1, c, r);
      s->OnDrop = onDrop;
      FPlaceSlots[static_cast<size_t>(c * 6 + r)] = s;
    }
  // Must follow the creation of the tabs and the scroll bar, since TabClick marks the tabs and
  // CountRows sets the bar.
  TabClick(1);
  SetVisible(false);
}

TSC_SellsSelectObjForm::~TSC_SellsSelectObjForm() {
  ForgetSessionWindow(this, &TTradeState::wb_SellsSelectObjForm);
}

void TSC_SellsSelectObjForm::Open() {
  CountRows();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TSC_SellsSelectObjForm::CountRows() {
  for (int32_t s = 1; s <= 4; ++s) {
    const int32_t used = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(s)) : 0;
    // Rounds up to full rows of five and lets the last one scroll to the top: 12 entries make 3
    // rows and a highest top row of 2. An empty bag would give -1 and is held at 0.
    FMaxTopRows[static_cast<size_t>(s - 1)] = std::max(0, (used + 4) / 5 - 1);
  }
  FScrollBar->SetParams(0, FMaxTopRows[static_cast<size_t>(FTab - 1)], FTopRows[static_cast<size_t>(FTab - 1)]);
}

void TSC_SellsSelectObjForm::TabClick(int32_t Tab) {
  if (Tab < 1 || Tab > 4) return;
  // Set before CountRows, which loads the scroll bar with the limit and position of FTab.
  FTab = Tab;
  for (int32_t t = 1; t <= 4; ++t) FTabs[static_cast<size_t>(t - 1)]->SetSelected(t == Tab ? 1 : 0);
  CountRows();
}

int32_t TSC_SellsSelectObjForm::BagIndexOf(const TSC_SellsItemImage& Slot) const {
  // With top row 2, the slot in row 1, column 3 shows entry (2 + 1) * 5 + 3 = 18. The result can
  // lie past the used entries, so callers must check the entry itself.
  return (FTopRows[static_cast<size_t>(FTab - 1)] + Slot.FRow) * 5 + Slot.FColumn;
}

bool TSC_SellsSelectObjForm::AddBagEntry(int32_t Section, int32_t Index) {
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  TRoleBagEntry* e = AuctionBagEntry(Section, Index);
  if (!sells || !e || !TSC_SellsHandle::IsBagEntryAvailable(Section, Index)) return false;
  // The checks below run left to right and stop at the first failure, so their order in each
  // section decides which notice the player sees. Transferability and matching explain a refusal;
  // an active item or a price below zero is refused silently.
  const auto transferable = [&] {
    if (IsItemTransferable(e->Item, kItemTransferGive)) return true;
    AuctionNotice("此物品不可拍卖");
    return false;
  };
  const auto matches = [&] {
    if (sells->MatchesSelection(e->Item, e->Value, e->Wear)) return true;
    AuctionNotice("同一批之拍卖物品必须完全相同");
    return false;
  };
  const auto resting = [&] { return !CheckItemActivated(e->Item, e->Value, e->Wear); };
  const auto priced = [&] { return !AuctionPriceBelowZero(e->Item); };
  bool pass = false;
  switch (Section) {
    case 1:
    case 2: pass = transferable() && priced() && matches() && resting(); break;
    case 3:
      if (e->Item == kAuctionBeltPouch && GameContext().Role() && GameContext().Role()->PouchHasItems()) {
        AuctionNotice("请先卸下霹雳腰包上的东西");
        return false;
      }
      pass = transferable() && resting() && matches();
      break;
    default: pass = transferable() && resting() && priced() && matches(); break;
  }
  if (!pass || !sells->AddToSelection(e->Item, e->Value, e->Wear)) return false;
  // Marked only after the controller has accepted the entry, so a refused one stays free in the
  // bag.
  e->State = kBagStateSetAside;
  return true;
}

// Scans the section from the start, so the clicked entry gets no priority: with equal free entries
// at 2, 7 and 9, a click on 7 gives 2, 7, 9. Item, value and wear must all match, and the list
// stops at the number of selection places.
std::vector<int32_t> TSC_SellsSelectObjForm::ListIdenticalEntries(int32_t Section, int32_t Index) const {
  std::vector<int32_t> out;
  const TRoleBagEntry* first = AuctionBagEntry(Section, Index);
  if (!first || !GameContext().Role()) return out;
  const TRoleBagSection& bag = GameContext().Role()->Bag(Section);
  for (int32_t i = 0; i < UsedOf(bag) && out.size() < TSC_SellsHandle::kPlaces; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item == first->Item && e.Value == first->Value && e.Wear == first->Wear && e.State != 20 &&
        e.State != kBagStateSetAside)
      out.push_back(i);
  }
  return out;
}

void TSC_SellsSelectObjForm::AskQuantity(int32_t Section, int32_t Index) {
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  const TRoleBagEntry* e = AuctionBagEntry(Section, Index);
  if (!sells || !e) return;
  if (Section == 3 && e->Item == kAuctionBeltPouch && GameContext().Role() && GameContext().Role()->PouchHasItems())
    return AuctionNotice("请先卸下霹雳腰包上的东西");
  if (!IsItemTransferable(e->Item, kItemTransferGive)) return AuctionNotice("此物品不可拍卖");
  FQuantityEntries = ListIdenticalEntries(Section, Index);
  if (sells->FSelected >= TSC_SellsHandle::kPlaces) return;
  FQuantitySection = Section;
  // Bounded by both the matching entries and the free places: 10 matches with 20 of 24 places
  // taken give a limit of 4.
  FQuantityLimit = std::min<int32_t>(static_cast<int32_t>(FQuantityEntries.size()),
                                     TSC_SellsHandle::kPlaces - sells->FSelected);
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskNumber(
      "请输入要拍卖" + KnownItemName(e->Item) + "的数量" + "(1.." + std::to_string(FQuantityLimit) + ")", 0,
      [](bool ok, int32_t n) {
        if (TSC_SellsSelectObjForm* w = SessionSlot(&TTradeState::wb_SellsSelectObjForm)) w->OnQuantity(ok, n);
      });
}

void TSC_SellsSelectObjForm::OnQuantity(bool Ok, int64_t Count) {
  if (!Ok) return;
  // An answer above the limit is cut down and not refused: 30 with a limit of 5 adds 5. Zero or
  // less adds nothing.
  const int64_t n = std::min<int64_t>(Count, FQuantityLimit);
  if (n <= 0) return;
  const std::vector<int32_t> entries = FQuantityEntries;
  // AddBagEntry checks every entry again, so one that is no longer available since the question is
  // skipped and fewer than n may be added.
  for (int64_t i = 0; i < n && i < static_cast<int64_t>(entries.size()); ++i)
    AddBagEntry(FQuantitySection, entries[static_cast<size_t>(i)]);
  // The prompt took the modal state; the selection window gets it back.
  if (Visible && wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

// The selection is kept, unlike in CancelClick and CloseClick, because OnLotPrice still needs it
// once the price is entered.
void TSC_SellsSelectObjForm::OkClick() {
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("请输入拍卖金额", 0, [](bool ok, int32_t price) {
      if (SessionSlot(&TTradeState::wb_SellsHandle)) SessionSlot(&TTradeState::wb_SellsHandle)->OnLotPrice(ok, price);
    });
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  else SetVisible(false);
}

// Empties the selection but leaves the window open for a new choice.
void TSC_SellsSelectObjForm::CancelClick() {
  if (SessionSlot(&TTradeState::wb_SellsHandle)) SessionSlot(&TTradeState::wb_SellsHandle)->ClearSelection();
}

void TSC_SellsSelectObjForm::CloseClick() {
  if (TSC_SellsMainForm* main = SessionSlot(&TTradeState::wb_SellsMainForm); main && wb_MenuHandler) {
    // The main window is shown and made modal before this one is hidden, so input passes straight
    // back to it.
    wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(main, true);
    wb_MenuHandler->SetFocus(main);
    wb_MenuHandler->SetModal(1, main);
  }
  if (SessionSlot(&TTradeState::wb_SellsHandle)) SessionSlot(&TTradeState::wb_SellsHandle)->ClearSelection();
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  else SetVisible(false);
}

void TSC_SellsSelectObjForm::SlotDropped(TSC_SellsItemImage* Slot) {
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  if (!Slot || !sells) return;
  if (Slot->FKind == 0) {
    // A full selection is ignored without a notice. The slot's index is worked out at the drop,
    // using the current tab and scroll position.
    if (sells->FSelected < TSC_SellsHandle::kPlaces) AddBagEntry(FTab, BagIndexOf(*Slot));
  } else if (Slot->FKind == 1) {
    sells->TakeOut(Slot->FColumn * 6 + Slot->FRow);
  }
}

void TSC_SellsSelectObjForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
