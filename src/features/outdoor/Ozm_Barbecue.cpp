/*
 * Runs the window in which bag items are dragged to a campfire and taken back. Open loads the
 * grill list and ties the window to a campfire id; ScanBag copies the grillable bag entries, which
 * the cells then read through the current scroll row at each paint. A drop marks its entry and
 * sends a request, but the grill list itself waits for SetGrillList, AddGrillItem or
 * RemoveGrillItem. Draw checks for the campfire before anything else, and losing it leads to
 * Close.
 */
#include "features/outdoor/Ozm_Barbecue.h"

#include <algorithm>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "hud/CommandForm.h"
#include "engine/util/GameNotice.h"
#include "net/requests/GameHallRequests.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/ManProcs.h"
#include "world/session/GameSession.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/outdoor/OutdoorState.h"

namespace {

// Cells are laid out at a pitch of 40, so the 4 pixels between neighbours belong to no cell.
constexpr int32_t kCellSize = 36;
// The fire in the middle of the ring, in screen terms while the window stands at its
// place (110, 50).
constexpr TRect kFireRect{241, 186, 347, 329};
// The item grid, relative to the window.
constexpr TRect kGridRect{297, 127, 501, 295};

constexpr uint8_t kCloseSub = 19, kGrillSub = 20, kTakeSub = 21;

// This table is indexed by the campfire's FValue and the next by FVariant - 1. Paint checks both
// ranges first, so a longer table needs its check widened too.
const char* const kFirePictures[] = {"bfire", "mfire", "sfire"};
const char* const kFoodPictures[] = {"gempty", "gother", "gfish", "gchick", "gpig"};

// Low byte first: 258 becomes 02 01 00 00. The shifts work on the unsigned value, so a negative
// number keeps its bit pattern.
std::string Le32(int32_t V) {
  const auto u = static_cast<uint32_t>(V);
  return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                     static_cast<char>(u >> 24)};
}

// Right and bottom edges are outside, so rectangles that share an edge never both claim a point.
bool Inside(const TRect& R, int32_t X, int32_t Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

}  // namespace

// ---- The placed-object table's grilling rule ----

bool TOzm_ItemNpcManager::IsGrillable(uint16_t Item) {
  // Both ends of each range count: 44067 passes, 44068 does not. ScanBag and RequestGrill share
  // this test, so the grid offers nothing that the request would refuse.
  return (Item >= 44051 && Item <= 44067) || Item == 44212 || (Item >= 44252 && Item <= 44270) || Item == 44354 ||
         Item == 44355;
}

void TOzm_ItemNpcManager::RequestGrill(int32_t CampfireId, uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!IsGrillable(Item)) {
    AddNotice("此物品不能烤");
    return;
  }
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendGameHallMsg(*rq, kGrillSub, Le32(CampfireId) + WordToBytes(Item) +
                    WordToBytes(Value) + std::string(1, static_cast<char>(Tag)));
}

// ---- The item cells ----

TOzm_BarbeImage::TOzm_BarbeImage(TOzm_Barbecue* Owner, int32_t Column, int32_t Row)
    : Twb_Image(Owner), FColumn(Column), FRow(Row), FOwner(Owner) {}

// With first row 2, the cell in row 1, column 3 stands for entry (2 + 1) * 5 + 3 = 18. The result
// may lie past the end of the list; EntryShown and PutOnGrill check it.
int32_t TOzm_BarbeImage::EntryIndex() const {
  return (FOwner->FFirstRows[TOzm_Barbecue::kBagSection] + FRow) * TOzm_Barbecue::kColumns + FColumn;
}

void TOzm_BarbeImage::Paint() {
  // A dragged cell leaves before Empty is touched, so the flag of its last normal paint stays and
  // MouseUp still sees a filled cell.
  if (Dragging) return;
  // Empty until an entry has really been drawn: the early return below then leaves a blank cell
  // that MouseUp ignores.
  SetEmpty(1);
  const int32_t i = EntryIndex();
  if (!FOwner->EntryShown(i)) return;
  const TOzm_Barbecue::TEntry& e = FOwner->FEntries[static_cast<size_t>(i)];
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, e.Item);
  SetEmpty(0);
  Picture = e.Item;
  // Clearing FHover asks for the description once per rest, not at every paint. Entered at 1000,
  // the cell shows it at the first paint after 1400.
  if (FHover && wb_NowTime - FEnterTime > kInfoDelayMs) {
    FHover = 0;
    UiGame().ShowItemInfo(e.Item, e.Value, e.Tag, o.X, o.Y, -1);
  }
}

void TOzm_BarbeImage::MouseEnter(int32_t a, int32_t b) {
  Twb_Image::MouseEnter(a, b);
  // A repeated enter must not restart the wait.
  if (FHover) return;
  FHover = 1;
  FEnterTime = wb_NowTime;
}

void TOzm_BarbeImage::MouseLeave(int32_t a, int32_t b) {
  Twb_Image::MouseLeave(a, b);
  FHover = 0;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
}

void TOzm_BarbeImage::MouseDown(TShiftState shift, int x, int y) {
  Twb_Image::MouseDown(shift, x, y);
  FHover = 0;
}

void TOzm_BarbeImage::MouseUp(TShiftState shift, int x, int y) {
  // Read before the base handler runs, so nothing it does to the cell can change the answer.
  const bool filled = !Empty;
  Twb_Image::MouseUp(shift, x, y);
  if (!filled) return;
  // DropAt compares screen points, so the handler's mouse position is preferred to the event's own
  // coordinates.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : x;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : y;
  FOwner->DropAt(EntryIndex(), mx, my);
}

// ---- The window ----

const std::array<TOzm_Barbecue::TPlace, TOzm_Barbecue::kPlaces> TOzm_Barbecue::kPlaceAt{
    {{132, 92}, {192, 92}, {237, 136}, {253, 186}, {237, 235}, {192, 280}, {132, 280}, {87, 235}, {70, 186}, {87, 136}}};

TOzm_Barbecue::TOzm_Barbecue() {
  IWidgetPaint& p = WidgetPaint();
  // kFireRect and the fire's drawing positions in Paint are screen coordinates that assume this
  // place; moving the window means moving them as well.
  SetBounds(110, 50, 599, 422);
  Picture = p.PictureNo("merc02");
  for (int32_t j = 0; j < kRows; ++j)
    for (int32_t i = 0; i < kColumns; ++i) {
      auto* cell = new TOzm_BarbeImage(this, i, j);
      cell->SetBounds(300 + 40 * i, 130 + 40 * j, kCellSize, kCellSize);
      // Stored row by row, in the same order in which EntryIndex counts the entries.
      FCells[static_cast<size_t>(j * kColumns + i)] = cell;
    }
  FScrollBar = new Twb_ScrollBar(this);
  FScrollBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                       .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  FScrollBar->SetBounds(501, 128, 26, 166);
  // The two 20-pixel arrows leave 126 of the 166 pixels for the track.
  FScrollBar->TrackLength = 166 - 2 * 20;
  FScrollBar->SetParams(0, 0, 0);
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  FCloseButton = AddCloseButton(this, 555, 28);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

void TOzm_Barbecue::Open(const std::string& Payload) {
  SetGrillList(Payload);
  Twb_CommandForm* panel = wb_CommandForm;
  // The target id is taken over once and then zeroed in the panel, so a later opening cannot pick
  // up an old campfire.
  FCampfireId = panel ? panel->FPendingTarget : 0;
  FCampfireSlot = SessionSlot(&TWorldState::wb_ItemNpcManager) ? SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(FCampfireId, TOzm_ItemNpc::kCampfire) : -1;
  if (panel) panel->FPendingTarget = 0;
  // The scan comes before UpdateScroll, which counts the entries it finds.
  ScanBag();
  UpdateScroll();
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // A window without its campfire has nothing to grill on.
  KeepCampfire();
}

void TOzm_Barbecue::SetGrillList(const std::string& Payload) {
  FGrillItems.clear();
  FGrillNames.clear();
  // A trailing odd byte is no item number.
  for (size_t i = 0; i + 1 < Payload.size(); i += 2) {
    // Bytes 13 AC give 44051. Without the casts to uint8_t a signed char would spread its sign bit
    // over the high byte.
    const auto item = static_cast<uint16_t>(static_cast<uint8_t>(Payload[i]) | static_cast<uint8_t>(Payload[i + 1]) << 8);
    FGrillItems.push_back(item);
    FGrillNames.push_back(ShortStr(GetItemRecord(item).Name));
  }
}

void TOzm_Barbecue::AddGrillItem(uint16_t Item) {
  FGrillItems.push_back(Item);
  FGrillNames.push_back(ShortStr(GetItemRecord(Item).Name));
  // The rescan builds the marks anew, so an entry hidden by PutOnGrill shows again if the bag
  // still holds it in a free state.
  ScanBag();
}

// Of several equal items the first goes, and an item not on the grill changes nothing. Both
// vectors lose the same index to stay parallel, and later items move up one place.
void TOzm_Barbecue::RemoveGrillItem(uint16_t Item) {
  const auto it = std::find(FGrillItems.begin(), FGrillItems.end(), Item);
  if (it == FGrillItems.end()) return;
  const auto at = it - FGrillItems.begin();
  FGrillItems.erase(it);
  FGrillNames.erase(FGrillNames.begin() + at);
}

void TOzm_Barbecue::ScanBag() {
  FEntries.clear();
  if (Twb_Role* role = GameContext().Role()) {
    const TRoleBagSection& bag = role->Bag(kBagSection);
    // The clamp keeps the loop inside the Entries array whatever count the bag reports.
    const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
    for (int32_t i = 0; i < used && static_cast<int32_t>(FEntries.size()) < kMaxEntries; ++i) {
      const TRoleBagEntry& b = bag.Entries[static_cast<size_t>(i)];
      if (!TOzm_ItemNpcManager::IsGrillable(b.Item)) continue;
      // States 0 and 128 are free; any other, such as 1 or 129, makes the entry busy and keeps it
      // out of the grid.
      FEntries.push_back({b.Item, b.Value, b.Wear, b.State, b.State != 0 && b.State != 128 ? kBusy : kFree});
    }
  }
}

void TOzm_Barbecue::UpdateScroll() {
  const auto count = static_cast<int32_t>(FEntries.size());
  // Rows are rounded up, less one, so the last row can be scrolled to the top: 23 entries make 5
  // rows and a maximum of 4. An empty list would give -1, hence the floor of 0.
  FMaxFirstRow = std::max((count + 4) / 5 - 1, 0);
  FScrollBar->SetMax(FMaxFirstRow);
  FScrollBar->SetPosition(FFirstRows[kBagSection]);
}

void TOzm_Barbecue::ScrollChanged() { FFirstRows[kBagSection] = FScrollBar->Position; }

bool TOzm_Barbecue::EntryShown(int32_t Entry) const {
  if (Entry < 0 || Entry >= kMaxEntries || Entry >= static_cast<int32_t>(FEntries.size())) return false;
  const TEntry& e = FEntries[static_cast<size_t>(Entry)];
  // The top bit of the state is masked off, so 128 counts like 0.
  return e.Item != 0 && (e.State & 0x7F) < 16 && e.Mark == kFree;
}

int32_t TOzm_Barbecue::PlaceAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < kPlaces; ++i) {
    const TPlace& p = kPlaceAt[static_cast<size_t>(i)];
    // With the window at (110, 50), place 1 covers x 242 to 285 and y 142 to 185. Places count
    // from 1, so callers subtract one to index the list.
    if (Inside(TRect{Left + p.X, Top + p.Y, Left + p.X + kPlaceSize, Top + p.Y + kPlaceSize}, X, Y)) return i + 1;
  }
  return -1;
}

void TOzm_Barbecue::PutOnGrill(int32_t Entry) {
  // A full grill ignores the drop without a request.
  if (FGrillItems.size() >= static_cast<size_t>(kPlaces)) return;
  if (Entry < 0 || Entry >= static_cast<int32_t>(FEntries.size())) return;
  TEntry& e = FEntries[static_cast<size_t>(Entry)];
  // The mark hides the entry from the grid until the next ScanBag, so it cannot be dragged a
  // second time meanwhile.
  e.Mark = kOnGrill;
  TOzm_ItemNpcManager::RequestGrill(FCampfireId, e.Item, e.Value, e.Tag);
}

void TOzm_Barbecue::DropAt(int32_t Entry, int32_t X, int32_t Y) {
  // Which place was hit does not matter: the request carries no place number.
  if (PlaceAt(X, Y) != -1 || Inside(kFireRect, X, Y)) PutOnGrill(Entry);
}

bool TOzm_Barbecue::KeepCampfire() {
  if (FClosed) return false;
  // Looked up by id each time, because Paint needs the current slot. After a false result the
  // window is closed and the caller must stop.
  const int32_t slot = SessionSlot(&TWorldState::wb_ItemNpcManager) ? SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(FCampfireId, TOzm_ItemNpc::kCampfire) : -1;
  if (slot >= 0) {
    FCampfireSlot = slot;
    return true;
  }
  Close();
  return false;
}

TOzm_Barbecue::~TOzm_Barbecue() {
  ForgetSessionWindow(this, &TOutdoorState::wb_Barbecue);
}

void TOzm_Barbecue::Close() {
  if (FClosed) return;
  // Set before anything else, so a second call returns at once and the server is told once.
  FClosed = true;
  if (wb_CommandForm) wb_CommandForm->FPendingItemNo = 0;
  GameContext().Send(SendGameHallMsg, kCloseSub, std::string());
  FGrillItems.clear();
  FGrillNames.clear();
  FEntries.clear();
  ForgetSessionSlot(&TOutdoorState::wb_Barbecue, this);
  // Last, since the window is given up here and its members must not be used afterwards.
  DismissForm(this);
}

void TOzm_Barbecue::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The live campfire, straight onto the screen.
  const TOzm_ItemNpc* fire =
      SessionSlot(&TWorldState::wb_ItemNpcManager) && FCampfireSlot >= 0 ? SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(FCampfireSlot) : nullptr;
  if (fire && wb_ScreenPic) {
    // A value above 2 draws no fire. The food is drawn after the fire and so lies over it.
    if (fire->FValue <= 2)
      if (const Twb_Mem8bit* pic = SessionSlot(&TWorldState::wb_ItemNpcManager)->Picture(kFirePictures[fire->FValue]))
        wb_ScreenPic->DrawRect(250, fire->FValue == 0 ? 210 : 258, *pic, fire->FFrameRect, 1);
    if (fire->FVariant >= 1 && fire->FVariant <= 5)
      if (const Twb_Mem8bit* pic = SessionSlot(&TWorldState::wb_ItemNpcManager)->Picture(kFoodPictures[fire->FVariant - 1]))
        wb_ScreenPic->DrawRect(230, 180, *pic, fire->FSecondRect, 1);
  }
  // The source piece is 204 by 168 pixels, exactly the size of kGridRect.
  p.DrawPictureRect(p.PictureNo("merc08"), Left + kGridRect.Left, Top + kGridRect.Top, TRect{188, 32, 392, 200}, true);
  p.DrawPicture(p.PictureNo("itmscrl"), Left + 500, Top + 127, true);
  const int cell = p.PictureNo("itmcell");
  for (const TPlace& place : kPlaceAt) p.DrawPicture(cell, Left + place.X, Top + place.Y, true);
  for (size_t i = 0; i < FGrillItems.size() && i < kPlaceAt.size(); ++i)
    p.DrawItemIcon(Left + kPlaceAt[i].X + 3, Top + kPlaceAt[i].Y + 3, FGrillItems[i]);
}

void TOzm_Barbecue::Draw(Twb_MenuHandler& handler) {
  // KeepCampfire may have closed the window, so nothing below may run after it fails.
  if (!Visible || !KeepCampfire()) return;
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  const int32_t under = PlaceAt(mx, my);
  for (size_t i = 0; i < FGrillItems.size() && i < kPlaceAt.size(); ++i) {
    const auto place = static_cast<int32_t>(i) + 1;
    // FShownPlace remembers whose description is up, so resting on a place does not ask for it
    // again every frame.
    if (under != place || FShownPlace == place) continue;
    UiGame().ShowItemInfo(FGrillItems[i], 0, 200, Left + kPlaceAt[i].X - 10, Top + kPlaceAt[i].Y - 144, -1);
    FShownPlace = place;
  }
  const TRect grid{Left + kGridRect.Left, Top + kGridRect.Top, Left + kGridRect.Right, Top + kGridRect.Bottom};
  // The grid is left out because its cells put up descriptions of their own, which would otherwise
  // vanish in the next frame.
  if (under == -1 && handler.Popup && !Inside(grid, mx, my)) {
    FShownPlace = -1;
    handler.SetPopup(nullptr);
  }
  Twb_Form::Draw(handler);
}

void TOzm_Barbecue::MouseDown(TShiftState, int x, int y) {
  const int32_t place = PlaceAt(x, y);
  if (place < 1 || place > static_cast<int32_t>(FGrillItems.size())) return;
  FLastPlace = place - 1;
  FShownPlace = -1;
  const uint16_t item = FGrillItems[static_cast<size_t>(place - 1)];
  const ItemRecord& rec = GetItemRecord(item);
  const Twb_Role* role = GameContext().Role();
  // Reaching the limit exactly is allowed: with load 95 of 100, weight 5 passes and 6 is refused.
  if (role && role->GetLoad() + rec.Weight > role->GetMaxLoad()) {
    AddNotice("负重不足");
    return;
  }
  // The request names the item, not the place. The item stays in the list until RemoveGrillItem is
  // called.
  if (Twb_MsgSender* rq = GameContext().Requests(); IsBagSection3Kind(rec.Kind) && rq)
    SendGameHallMsg(*rq, kTakeSub, Le32(FCampfireId) + WordToBytes(item));
}
