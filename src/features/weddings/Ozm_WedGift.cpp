/*
 * Lets the player choose up to three bag items as wedding gifts and sends the choice to the
 * server. Open copies the bag into one list per tab, so that dragging and placing change these
 * copies and the slots, not the bag. PlaceGift and TakeBack keep a slot and its list entry in step
 * through ViewState: 1 can be offered, 2 lies in a slot, and other values stay hidden. Drawing,
 * hovering and dragging all ask Offered, so they agree on which cells are filled. Mode 1 sends a
 * first choice, while mode 2 starts from earlier gifts and sends changes.
 */
#include "features/weddings/Ozm_WedGift.h"

#include <algorithm>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/weddings/WeddingWindow.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/requests/HomeRequests.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/weddings/WeddingsState.h"

using namespace weddings;

namespace {

// Cells of 36 px on a step of 40 leave 4 px gaps that hit nothing. Column 2, row 1 starts at Left
// + 150, Top + 224.
constexpr int32_t kCellX = 70, kCellY = 184, kCellStep = 40, kCellSize = 36;
constexpr std::array<int32_t, 3> kSlotX = {94, 162, 230};
constexpr int32_t kSlotY = 103;
// Tabs are 56 px wide on a step of 50, so neighbours overlap by 6 px. MouseDown tests them in
// rising order, which gives the overlap to the lower tab.
constexpr int32_t kTabX = 68, kTabStep = 50, kTabY = 160, kTabW = 56, kTabH = 20;
constexpr int32_t kBarX = 271, kBarY = 180, kBarW = 26, kBarH = 166;
constexpr uint16_t kCardRangeLow = 47037, kCardRangeHigh = 47072;

uint8_t KindOf(uint16_t Item) { return GetItemRecord(Item).Kind; }

}  // namespace

TOzm_WedGift::TOzm_WedGift() {
  SetBounds(210, 25, 567, 448);
  Picture = PictureOf("mag001", true);
  FOkButton = new Twb_Button(this);
  SetButtonPicture(*FOkButton, "yes001");
  FOkButton->SetBounds(112, 363, 48, 20);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = new Twb_Button(this);
  SetButtonPicture(*FCancelButton, "yes002");
  FCancelButton->SetBounds(208, 363, 48, 20);
  FCancelButton->OnPress = [this](TShiftState, int) { CancelClick(); };
  FScrollBar = new Twb_ScrollBar(this);
  FScrollBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                       .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  FScrollBar->SetBounds(kBarX, kBarY, kBarW, kBarH);
  // The track is what remains between the two 20 px arrows: 166 - 40 = 126.
  FScrollBar->TrackLength = kBarH - 2 * 20;
  FScrollBar->SetParams(0, 0, 0);
  // Each tab remembers its own scroll row. FTab counts from 1 and must stay within 1 to kTabs,
  // because it is used as an index after subtracting 1.
  FScrollBar->OnChange = [this] { FScrollRow[static_cast<size_t>(FTab - 1)] = FScrollBar->Position; };
}

TOzm_WedGift::~TOzm_WedGift() {
  ForgetSessionSlot(&TWeddingsState::wb_WedGift, this);
}

void TOzm_WedGift::Open(uint8_t Mode, const std::string& Payload) {
  FMode = Mode;
  FTab = 1;
  FGiftsBefore = {};
  FSlots = {};
  FScrollRow = {};
  if (Mode == 2) {
    // Only whole gifts are read, three at most. A payload of 12 bytes is logged and gives two
    // gifts from its first 10 bytes; one of 20 bytes is logged and gives three.
    const size_t whole = std::min<size_t>(Payload.size() / 5, 3);
    if (Payload.size() != whole * 5) WriteErrorLog("wedding gifts: " + std::to_string(Payload.size()) + " bytes, not up to three gifts of 5");
    // The payload holds the gifts alone, so 21 filler bytes stand in for the part of a wedding
    // record that comes before them and the common reader can be used.
    const TWeddingRecord r = ReadWeddingRecord(std::string(21, '\0') + Payload.substr(0, whole * 5));
    FGiftsBefore = r.Gifts;
  }
  // Every tab holds its whole bag section, then a place for each earlier gift of it.
  for (int tab = 1; tab <= kTabs; ++tab) {
    std::vector<TWedGiftEntry>& list = FEntries[static_cast<size_t>(tab - 1)];
    list.clear();
    // Without a role the bag part stays empty, and the list has only the places added for earlier
    // gifts.
    if (const Twb_Role* role = GameContext().Role()) {
      const TRoleBagSection& bag = role->Bag(tab);
      for (int32_t pos = 0; pos < UsedOf(bag); ++pos) {
        const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(pos)];
        TWedGiftEntry g;
        if (e.Item != 0) {
          // A state other than 0 and 128 gives ViewState 3, which Offered turns down, so the item
          // keeps its place in the list but its cell looks empty.
          g = {e.Item, e.Value, e.Wear, e.State, static_cast<uint8_t>(e.State != 0 && e.State != 128 ? 3 : 1)};
        }
        // Empty bag places are kept as blank entries, so the grid has the same gaps as the bag.
        list.push_back(g);
      }
    }
    // The added place guarantees room for an earlier gift even when its bag section is full.
    for (const TWeddingGiftWire& gift : FGiftsBefore)
      if (gift.Item != 0 && GiftTabOfKind(KindOf(gift.Item)) == tab) list.emplace_back();
  }
  // This runs after all the lists are built. Each earlier gift goes into the first blank entry of
  // its tab, which may be a gap in the bag, and then into the slot it had before. A gift whose
  // kind has no tab is left out of the slots.
  for (int m = 0; m < 3; ++m) {
    const TWeddingGiftWire& gift = FGiftsBefore[static_cast<size_t>(m)];
    if (gift.Item == 0) continue;
    const int tab = GiftTabOfKind(KindOf(gift.Item));
    if (tab == 0) continue;
    std::vector<TWedGiftEntry>& list = FEntries[static_cast<size_t>(tab - 1)];
    const auto free = std::find_if(list.begin(), list.end(), [](const TWedGiftEntry& e) { return e.Item == 0; });
    if (free == list.end()) continue;
    *free = {gift.Item, gift.Value, gift.Tag, 0, 0};
    PlaceGift(m, tab, static_cast<size_t>(free - list.begin()));
  }
  // The scroll ranges depend on the list sizes, so they are worked out after the places for
  // earlier gifts were added.
  for (int t = 0; t < kTabs; ++t) FLastRow[static_cast<size_t>(t)] = LastRowOf(static_cast<int32_t>(FEntries[static_cast<size_t>(t)].size()));
  SetScrollRange();
  ShowWindow(*this, false);
}

void TOzm_WedGift::SetScrollRange() {
  const size_t t = static_cast<size_t>(FTab - 1);
  FScrollBar->SetParams(0, FLastRow[t], FScrollRow[t]);
}

// Fills an empty slot from a list entry and hides that entry by ViewState 2. A bad index or an
// occupied slot changes nothing and gives no message; only a forbidden item tells the player.
void TOzm_WedGift::PlaceGift(int Slot, int Tab, size_t Entry) {
  if (Slot < 0 || Slot > 2 || Tab < 1 || Tab > kTabs) return;
  std::vector<TWedGiftEntry>& list = FEntries[static_cast<size_t>(Tab - 1)];
  if (Entry >= list.size()) return;
  TWedGiftSlot& slot = FSlots[static_cast<size_t>(Slot)];
  if (slot.Item != 0) return;
  TWedGiftEntry& e = list[Entry];
  if (RefusedAsGift(e.Item, KindOf(e.Item))) return WeddingNotice("此物品不能当奖品");
  slot = {e.Item, e.Value, e.Tag, static_cast<uint8_t>(Tab)};
  e.ViewState = 2;
}

void TOzm_WedGift::TakeBack(int Slot) {
  if (Slot < 0 || Slot > 2) return;
  TWedGiftSlot& slot = FSlots[static_cast<size_t>(Slot)];
  if (slot.Item == 0) return;
  // The slot remembers its tab because another tab may be open now. Entries equal in item, value
  // and tag are interchangeable, so freeing the first one in state 2 is enough, and the break
  // keeps its twins in their slots.
  if (slot.Tab >= 1 && slot.Tab <= kTabs)
    for (TWedGiftEntry& e : FEntries[static_cast<size_t>(slot.Tab - 1)])
      if (e.Item == slot.Item && e.Value == slot.Value && e.Tag == slot.Tag && e.ViewState == 2) {
        e.ViewState = 1;
        break;
      }
  slot = {};
}

void TOzm_WedGift::SelectTab(int Tab) {
  if (Tab < 1 || Tab > kTabs) return;
  FTab = Tab;
  for (int t = 0; t < kTabs; ++t) FLastRow[static_cast<size_t>(t)] = LastRowOf(static_cast<int32_t>(FEntries[static_cast<size_t>(t)].size()));
  int32_t& row = FScrollRow[static_cast<size_t>(Tab - 1)];
  // The remembered row is brought back into range before the scroll bar gets it.
  row = std::clamp(row, 0, FLastRow[static_cast<size_t>(Tab - 1)]);
  SetScrollRange();
}

bool TOzm_WedGift::Offered(int Tab, size_t Entry) const {
  if (Tab < 1 || Tab > kTabs) return false;
  const std::vector<TWedGiftEntry>& list = FEntries[static_cast<size_t>(Tab - 1)];
  if (Entry >= list.size()) return false;
  const TWedGiftEntry& e = list[Entry];
  // The top bit of BagState is ignored: 128 counts as 0 and passes, while 144 counts as 16 and is
  // held back.
  if (e.Item == 0 || e.ViewState != 1 || (e.BagState & 0x7F) >= 16) return false;
  return !(Tab == 3 && e.Item >= kCardRangeLow && e.Item <= kCardRangeHigh);
}

int64_t TOzm_WedGift::EntryOfCell(int Column, int Row) const {
  // The scroll position counts rows, not entries: scrolled by 2, the cell in column 3 of row 1
  // shows entry 3 * kColumns + 3. Cells past the end of the list give -1.
  const int64_t entry = static_cast<int64_t>(FScrollRow[static_cast<size_t>(FTab - 1)] + Row) * kColumns + Column;
  return entry < static_cast<int64_t>(FEntries[static_cast<size_t>(FTab - 1)].size()) ? entry : -1;
}

bool TOzm_WedGift::AllSlotsEmpty() const {
  return std::all_of(FSlots.begin(), FSlots.end(), [](const TWedGiftSlot& s) { return s.Item == 0; });
}

std::array<TWeddingGiftWire, 3> TOzm_WedGift::SlotGifts() const {
  std::array<TWeddingGiftWire, 3> gifts{};
  // Slot positions are kept, so an empty slot between two gifts stays as a zero item.
  for (size_t i = 0; i < 3; ++i) gifts[i] = {FSlots[i].Item, FSlots[i].Value, FSlots[i].Tag};
  return gifts;
}

void TOzm_WedGift::Regain() {
  if (SessionSlot(&TWeddingsState::wb_WedGift) == this && Visible) ShowWindow(*this, true);
}

// Asks whether guests shall get nothing. Yes sends an empty set and closes; no brings the player
// back to choosing. The window is looked up again in the callback, as it may be gone by then.
void TOzm_WedGift::AskNoGifts() {
  AskConfirm(0, "确定结婚当天不送任何礼品给来宾？", [](bool ok, int32_t) {
    TOzm_WedGift* w = SessionSlot(&TWeddingsState::wb_WedGift);
    if (!w) return;
    if (!ok) return w->Regain();
    if (Twb_MsgSender* rq = GameContext().Requests()) SendWeddingGifts(*rq, false, {});
    w->Close();
  });
}

void TOzm_WedGift::OkClick() {
  if (AllSlotsEmpty()) return AskNoGifts();
  if (FMode == 1) {
    if (Twb_MsgSender* rq = GameContext().Requests()) SendWeddingGifts(*rq, false, SlotGifts());
  } else if (Twb_MsgSender* rq = GameContext().Requests(); !SameGiftItems(SlotGifts(), FGiftsBefore) && rq) {
    SendWeddingGifts(*rq, true, SlotGifts());
  }
  Close();
}

void TOzm_WedGift::CancelClick() {
  // In mode 1 leaving with empty slots counts as giving nothing, so it asks the same question as
  // OK.
  if (FMode == 1 && AllSlotsEmpty()) return AskNoGifts();
  Close();
}

void TOzm_WedGift::Close() {
  if (FMode == 1) WeddingNotice("收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友");
  DismissSessionWindow(this, &TWeddingsState::wb_WedGift);
}

// Returns one number for any filled place: grid cells count row by row from 0, and the three slots
// follow from kColumns * kRows. Corner is written while searching, even when the result is -1, so
// both outputs may be used only with a result of 0 or more.
int TOzm_WedGift::FilledPlaceAt(int32_t X, int32_t Y, TWedGiftSlot& Item, TPoint& Corner) const {
  for (int s = 0; s < 3; ++s) {
    Corner = TPoint{Left + kSlotX[static_cast<size_t>(s)], Top + kSlotY};
    if (FSlots[static_cast<size_t>(s)].Item != 0 && Inside(X, Y, Corner.X, Corner.Y, kCellSize, kCellSize)) {
      Item = FSlots[static_cast<size_t>(s)];
      return kColumns * kRows + s;
    }
  }
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      Corner = TPoint{Left + kCellX + kCellStep * c, Top + kCellY + kCellStep * r};
      if (!Inside(X, Y, Corner.X, Corner.Y, kCellSize, kCellSize)) continue;
      const int64_t entry = EntryOfCell(c, r);
      // Cells do not overlap, so an empty one under the point settles the search.
      if (entry < 0 || !Offered(FTab, static_cast<size_t>(entry))) return -1;
      const TWedGiftEntry& e = FEntries[static_cast<size_t>(FTab - 1)][static_cast<size_t>(entry)];
      Item = TWedGiftSlot{e.Item, e.Value, e.Tag, static_cast<uint8_t>(FTab)};
      return r * kColumns + c;
    }
  return -1;
}

// A filled cell or slot describes its item after the mouse rested on it 400 ms; the
// leave closes the pop-up.
void TOzm_WedGift::FollowHover(int32_t X, int32_t Y) {
  TWedGiftSlot item;
  TPoint corner;
  const int place = FilledPlaceAt(X, Y, item, corner);
  if (place != FHoverPlace) {
    // The pop-up is closed only when a filled place was left, so moving over empty ground does not
    // touch a pop-up opened elsewhere. Going straight from one filled place to the next closes the
    // old one and starts the wait anew.
    if (FHoverPlace >= 0) {
      FHoverTimer.Leave();
      if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
    }
    FHoverPlace = place;
    if (place >= 0) FHoverTimer.Enter(wb_NowTime);
  }
  if (place >= 0 && FHoverTimer.Due(wb_NowTime, kDescriptionDelay) && SessionSlot(&TItemsState::wb_ItemInfoForm))
    SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item.Item, item.Value, item.Tag, corner.X, corner.Y, -1);
}

int TOzm_WedGift::SlotAt(int32_t X, int32_t Y) const {
  for (int s = 0; s < 3; ++s)
    if (Inside(X, Y, Left + kSlotX[static_cast<size_t>(s)], Top + kSlotY, kCellSize, kCellSize)) return s;
  return -1;
}

void TOzm_WedGift::MouseDown(TShiftState, int x, int y) {
  // A press ends the wait: the description shows only after the mouse comes again.
  FHoverTimer.Hover = false;
  for (int tab = 1; tab <= kTabs; ++tab)
    if (Inside(x, y, Left + kTabX + kTabStep * (tab - 1), Top + kTabY, kTabW, kTabH)) return SelectTab(tab);
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      if (!Inside(x, y, Left + kCellX + kCellStep * c, Top + kCellY + kCellStep * r, kCellSize, kCellSize)) continue;
      const int64_t entry = EntryOfCell(c, r);
      // An empty cell cannot be dragged.
      if (entry < 0 || !Offered(FTab, static_cast<size_t>(entry))) return;
      // The index refers to the list of the open tab. FDropSlot is set to 255, meaning no slot,
      // until the release finds one.
      FDragEntry = entry;
      FDropSlot = 255;
      BeginWidgetDrag(this);
      WidgetPaint().CopyItemIconToShared(FEntries[static_cast<size_t>(FTab - 1)][static_cast<size_t>(entry)].Item);
      return;
    }
}

void TOzm_WedGift::MouseUp(TShiftState, int x, int y) {
  const int slot = SlotAt(x, y);
  // A release without a drag is a plain click, and on a slot it returns the gift to its tab.
  if (FDragEntry < 0) {
    if (slot >= 0) TakeBack(slot);
    return;
  }
  // The drag is ended before any check can return, so Draw stops handing out the carried icon
  // whatever happens next.
  const size_t entry = static_cast<size_t>(std::exchange(FDragEntry, -1));
  EndWidgetDrag(this);
  if (slot >= 0) FDropSlot = static_cast<uint8_t>(slot);
  if (!Offered(FTab, entry)) return;
  if (FDropSlot != 255) {
    const int drop = std::exchange(FDropSlot, 255);
    return PlaceGift(drop, FTab, entry);
  }
  // A release away from the slots uses the first free one, so simply clicking an item places it.
  // With all three filled nothing happens.
  for (int s = 0; s < 3; ++s)
    if (FSlots[static_cast<size_t>(s)].Item == 0) return PlaceGift(s, FTab, entry);
}

void TOzm_WedGift::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TOzm_WedGift::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  for (int tab = 1; tab <= kTabs; ++tab)
    if (tab != FTab) p.DrawPicture(PictureOf("tab00" + std::to_string(tab), true), Left + kTabX + kTabStep * (tab - 1), Top + kTabY, true);
  // The open tab is drawn last, to lie on top where it overlaps its neighbours.
  p.DrawPicture(PictureOf("tab00" + std::to_string(FTab), true), Left + kTabX + kTabStep * (FTab - 1), Top + kTabY, true);
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int64_t entry = EntryOfCell(c, r);
      // Items already in a slot fail Offered, so their cell looks empty until TakeBack frees them.
      if (entry >= 0 && Offered(FTab, static_cast<size_t>(entry)))
        p.DrawItemIcon(Left + kCellX + kCellStep * c, Top + kCellY + kCellStep * r,
                       FEntries[static_cast<size_t>(FTab - 1)][static_cast<size_t>(entry)].Item);
    }
  for (size_t s = 0; s < 3; ++s)
    if (FSlots[s].Item != 0) p.DrawItemIcon(Left + kSlotX[s], Top + kSlotY, FSlots[s].Item);
  // The carried icon is drawn at the mouse by the window stack, over every window.
  if (FDragEntry >= 0 && wb_MenuHandler)
    wb_MenuHandler->DraggedItem = FEntries[static_cast<size_t>(FTab - 1)][static_cast<size_t>(FDragEntry)].Item;
  // Hover is checked on each drawn frame rather than on mouse moves, because the description must
  // appear while the mouse rests.
  FollowHover(handler.MouseX, handler.MouseY);
  HoverIfInside(handler);
  DrawChildren(handler);
}
