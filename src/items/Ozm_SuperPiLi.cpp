/*
 * Moves items between the player's bag and the storage pouch in a window with two grids, where the
 * right grid gathers the picks. AskPouchContents keeps the wanted mode in gChosenMode and sends
 * the request; OpenPouchWindow reads that mode when the list arrives, then calls SetMode and Fill
 * in that order. Confirm sends the picks and closes the window without touching the bag, which
 * changes in PouchStored and PouchTakenOut once the server has answered. The window registers in a
 * session slot that blocks a second one, and the load, bag and holds-items flag are those of
 * wb_Role1.
 */
#include "items/Ozm_SuperPiLi.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "items/Ozm_Form.h"
#include "net/requests/GameHallRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "items/ItemActivation.h"
#include "world/session/GameSession.h"
#include "items/ItemsState.h"

namespace {

constexpr uint8_t kAskSub = 175, kStoreSub = 173, kTakeSub = 174;
// Two bytes of item, two of value, low byte first, and one of tag: A4 E3 01 00 02 reads as item
// 58276, value 1, tag 2.
constexpr size_t kEntryBytes = 5;

// The mode the last pick of the pouch's choice list asked for.
uint8_t gChosenMode = TOzm_SuperPiLi::kStore;

uint8_t WeightOf(uint16_t Item) { return GetItemRecord(Item).Weight; }

struct TPiLiEntry {
  uint16_t Item, Value;
  uint8_t Tag;
};

// The whole 5-byte entries of a payload; a partial one at the end is logged.
std::vector<TPiLiEntry> Entries(const std::string& Payload, const char* What) {
  std::vector<TPiLiEntry> out;
  // Without the cast a char of 0x80 or more can be negative, and its sign bits would spoil the
  // word put together below.
  const auto b = [&](size_t i) { return static_cast<uint8_t>(Payload[i]); };
  size_t at = 0;
  // With 12 bytes the loop yields two entries and stops at 10; the last 2 bytes go to the log.
  for (; at + kEntryBytes <= Payload.size(); at += kEntryBytes)
    out.push_back({static_cast<uint16_t>(b(at) | b(at + 1) << 8), static_cast<uint16_t>(b(at + 2) | b(at + 3) << 8),
                   b(at + 4)});
  if (at != Payload.size())
    WriteErrorLog(Format("%s: %d bytes past the last whole entry left out", What, static_cast<int>(Payload.size() - at)));
  return out;
}

void BuildCells(TOzm_Grid& g) {
  g.Build(4, 5, 0, 2);
  g.AttachScrollBar(TRect{0, 0, 27, 168}, "scr001", TRect{209, 5, 18, 20}, "scr002", TRect{209, 144, 18, 20},
                    "scr003", TRect{206, 28, 24, 20}, 120, 4);
  // The panel behind the grid is the window's own picture: the bar draws no track.
  if (g.ScrollBar) {
    g.ScrollBar->TrackPicture = -1;
    g.ScrollBar->BackPicture = -1;
  }
}

}  // namespace

TOzm_SuperPiLi::TOzm_SuperPiLi() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(170, 80, 520, 361);
  Picture = p.PictureNo("cwugon3");
  FConfirmButton = new Twb_Button(this);
  SetButtonPicture(*FConfirmButton, "yes001");
  FConfirmButton->SetBounds(175, 300, 48, 20);
  FConfirmButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FReturnButton = new Twb_Button(this);
  SetButtonPicture(*FReturnButton, "yes002");
  FReturnButton->SetBounds(300, 300, 48, 20);
  FReturnButton->OnPress = [this](TShiftState, int) { ReturnAll(); };
  FCloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetBounds(490, 15, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FLeft = new TOzm_Grid(this);
  FLeft->SetBounds(23, 118, 202, 185);
  FLeft->SetPicture("market03");
  FRight = new TOzm_Grid(this);
  FRight->SetBounds(264, 118, 202, 185);
  FRight->SetPicture("market03");
  // The right grid has cells in both modes, so they are built here. The left grid waits for
  // SetMode, which knows whether it needs them.
  BuildCells(*FRight);
  FSortButton = new Twb_Button(this);
  SetButtonPicture(*FSortButton, "scr009");
  FSortButton->SetCaption("s");
  FSortButton->SetBounds(236, 100, 12, 12);
  // Sorting touches the left grid alone; the picks on the right keep their cells.
  FSortButton->OnPress = [this](TShiftState, int) { FLeft->SortItems(); };
}

// Ties the grids' callbacks to the store or the take methods. Fill tests FMode and puts entries
// into the left grid's cells, so both must be ready before it runs.
void TOzm_SuperPiLi::SetMode(uint8_t Mode) {
  FMode = Mode;
  // In store mode the left grid is only a panel: no cells, it takes nothing.
  if (FMode == kTake) BuildCells(*FLeft);
  if (FMode == kStore) {
    FRight->OnCanAccept = [this](uint16_t item, int32_t) { return StoreAccept(item); };
    FRight->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
      return StoreDropTest(item, value, tag);
    };
    FRight->OnCellRightDown = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t slot, int32_t) {
      StoreUnpick(item, value, tag, slot);
    };
  } else {
    FLeft->OnCellRightDown = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t slot, int32_t) {
      TakePick(item, value, tag, slot);
    };
    FRight->OnCanAccept = [this](uint16_t item, int32_t) { return TakeAccept(item); };
    FRight->OnCellRightDown = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t slot, int32_t) {
      TakeUnpick(item, value, tag, slot);
    };
  }
  // The take checks add the picks to FLoad, so it is brought up to date here. The clamp keeps a
  // load of 70000 at 65535, where the bare cast would wrap it to 4464 and let far too much be
  // picked.
  if (wb_Role1) wb_Role1->FLoad = static_cast<uint16_t>(std::clamp(wb_Role1->GetLoad(), 0, 0xFFFF));
}

void TOzm_SuperPiLi::Fill(const std::string& Payload) {
  for (const TPiLiEntry& e : Entries(Payload, "storage pouch list")) {
    // Item 58276, value 7, tag 2 becomes "5827600007002". The room calculations use the number of
    // these strings, not their text, so both modes must record every entry.
    FStored.push_back(Format("%.5d%.5d%.3d", e.Item, e.Value, e.Tag));
    if (FMode == kTake) FLeft->PutItem(1, e.Item, e.Value, e.Tag, 0);
  }
  // More than the pouch holds leaves no room, never less than none.
  FSpace = std::max(0, kCapacity - static_cast<int32_t>(FStored.size()));
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

namespace {
// Counts occupied cells of the grid's first list; item number 0 marks an empty cell. A null grid
// or one without lists counts as 0.
int32_t CountItems(const TOzm_Grid* g) {
  if (!g || g->ItemLists.empty()) return 0;
  const auto& list = g->ItemLists[0];
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const TOzm_GridItem& s) { return s.ItemNo != 0; }));
}
}  // namespace

int32_t TOzm_SuperPiLi::Picked() const { return CountItems(FRight); }
int32_t TOzm_SuperPiLi::LeftCount() const { return CountItems(FLeft); }

// Every occupied cell adds its item's weight once; the cell's Value does not multiply it.
int32_t TOzm_SuperPiLi::PickedWeight() const {
  int32_t sum = 0;
  if (!FRight->ItemLists.empty())
    for (const TOzm_GridItem& s : FRight->ItemLists[0])
      if (s.ItemNo != 0) sum += WeightOf(s.ItemNo);
  return sum;
}

bool TOzm_SuperPiLi::Storable(uint16_t Item) {
  // Tested ahead of the kind, so these three numbers pass whatever kind their records hold.
  if (Item >= 58404 && Item <= 58406) return true;
  const uint8_t kind = GetItemRecord(Item).Kind;
  return !(kind == 4 || kind == 8 || kind == 12 || Item == 40943);
}

bool TOzm_SuperPiLi::StoreAccept(uint16_t Item) {
  const auto stored = static_cast<int32_t>(FStored.size());
  // Picks count against the capacity before they are sent: with 97 stored and 3 picked, the next
  // item is refused.
  if (stored + Picked() >= kCapacity) {
    AddNotice("数量过多");
    return false;
  }
  if (!Storable(Item)) {
    AddNotice("此物品不可存放");
    return false;
  }
  // The extra 1 is the item being accepted, which Picked() does not count yet. With 97 stored and
  // 2 picked, the room shown becomes 100 - 1 - 97 - 2 = 0.
  FSpace = std::max(0, kCapacity - 1 - stored - Picked());
  return true;
}

bool TOzm_SuperPiLi::StoreDropTest(uint16_t Item, uint16_t Value, uint8_t Tag) {
  return !CheckItemActivated(Item, Value, Tag);
}

// Recounts after the removal, so the freed place is included: 97 stored and picks down from 3 to 2
// leave room for 1. Nothing goes back to the bag, since picking took nothing out of it here.
void TOzm_SuperPiLi::StoreUnpick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot) {
  FRight->RemoveItem(Item, Value, Tag, 1, Slot);
  FSpace = std::max(0, kCapacity - static_cast<int32_t>(FStored.size()) - Picked());
}

bool TOzm_SuperPiLi::TakeAccept(uint16_t Item) {
  const Twb_Role* role = wb_Role1;
  if (!role) return false;
  // FLoad does not include the picks, so their weight is added. Reaching the maximum is allowed:
  // with a maximum of 500, load 480 and picks of 15, an item of weight 5 passes and one of 6 is
  // refused.
  if (role->GetMaxLoad() < role->FLoad + PickedWeight() + WeightOf(Item)) {
    AddNotice("负重不足");
    return false;
  }
  // The 1 is the incoming item: 298 held and 1 picked make 300 and pass, while a second pick
  // already made would give 301 and refuse.
  if (role->CountHeldItems(true) + Picked() + 1 > kHeldLimit) {
    AddNotice("空间不足");
    return false;
  }
  return true;
}

// Moves an item from the pouch side to the picks. Both tests come before either grid is changed,
// so a refused pick leaves the item where it was.
void TOzm_SuperPiLi::TakePick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot) {
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  FPickedWeight = PickedWeight() + WeightOf(Item);
  if (role->GetMaxLoad() < role->FLoad + FPickedWeight) {
    AddNotice("身上负重已满");
    return;
  }
  if (role->CountHeldItems(false) + Picked() >= kHeldLimit) {
    AddNotice("空间不足");
    return;
  }
  FLeft->RemoveItem(Item, Value, Tag, FLeft->Tag + 1, Slot);
  FRight->AddItem(1, Item, Value, Tag, 1);
}

// Needs no load or room test, because giving a pick back lowers both. The weight is summed after
// the removal, so it covers the remaining picks.
void TOzm_SuperPiLi::TakeUnpick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot) {
  FRight->RemoveItem(Item, Value, Tag, 1, Slot);
  FLeft->AddItem(1, Item, Value, Tag, 1);
  FPickedWeight = PickedWeight();
}

void TOzm_SuperPiLi::ReturnAll() {
  if (!FRight->ItemLists.empty())
    for (TOzm_GridItem& s : FRight->ItemLists[0]) {
      if (s.ItemNo == 0) continue;
      // Taken items left the left grid when picked, so they must be put back there. In store mode
      // emptying the right cell is enough.
      if (FMode == kTake) FLeft->AddItem(1, s.ItemNo, s.Value, s.ItemTag, 1);
      // The cell is overwritten in place: erasing it would shift the list under the running loop.
      s = TOzm_GridItem{};
    }
  FPickedWeight = 0;
  if (FMode == kStore) FSpace = std::max(0, kCapacity - static_cast<int32_t>(FStored.size()));
}

// Packs the picks in the order item, value, tag, the order in which Entries reads the server's
// lists. With nothing picked no request goes out and the window just closes.
void TOzm_SuperPiLi::Confirm() {
  std::string list;
  if ((FMode == kStore || FMode == kTake) && !FRight->ItemLists.empty())
    for (const TOzm_GridItem& s : FRight->ItemLists[0])
      if (s.ItemNo != 0)
        list += WordToBytes(s.ItemNo) + WordToBytes(s.Value) +
                std::string(1, static_cast<char>(s.ItemTag));
  if (!list.empty() && wb_MsgSender) {
    SendGameHallMsg(*wb_MsgSender, FMode == kStore ? kStoreSub : kTakeSub, list);
    // Set from what remains on the left, without waiting for the answer; PouchTakenOut leaves the
    // flag alone. After a store it is PouchStored that sets it.
    if (FMode == kTake && wb_Role1) wb_Role1->FHolderHasItems = LeftCount() > 0 ? 1 : 0;
  }
  Close();
}

void TOzm_SuperPiLi::Close() {
  if (FClosed) return;
  FClosed = true;
  // OpenPouchWindow refuses to open while the slot is filled, so the slot must be cleared for the
  // pouch to open again.
  ForgetSessionSlot(&TItemsState::wb_SuperPiLi, this);
  DismissForm(this);
}

// Draws from the back forward: the window's picture, strips of that same picture, the grids, then
// the texts. FSpace is shown as last computed, so code that changes the picks in store mode has to
// refresh it.
void TOzm_SuperPiLi::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  struct TPiece {
    TRect Src;
    int32_t X, Y;
  };
  static constexpr TPiece kPieces[] = {
      {{27, 125, 247, 150}, 27, 85},   {{27, 125, 247, 150}, 27, 110},   {{27, 195, 247, 230}, 27, 157},
      {{27, 271, 247, 311}, 27, 225},  {{270, 125, 487, 150}, 270, 85},  {{270, 125, 487, 150}, 270, 110},
      {{270, 195, 487, 230}, 270, 157}, {{270, 271, 487, 311}, 270, 225},
  };
  // Source rectangles are left, top, right, bottom; targets are offsets from the window's corner.
  // The first strip is 25 high and drawn at 85 and again at 110, so the two copies join without a
  // gap.
  for (const TPiece& piece : kPieces) p.DrawPictureRect(Picture, Left + piece.X, Top + piece.Y, piece.Src, true);
  FLeft->Paint();
  FRight->Paint();
  if (FMode == kStore) {
    p.DrawText(2, Left + 330, Top + 50, 1, "存放物品", 20, 244, 0, 0x001F, 0);
    p.DrawText(0, Left + 330, Top + 101, 1, "剩余空间：" + IntToStr(FSpace), 20, 244, 0, 0x0841, 0);
  } else {
    p.DrawText(2, Left + 106, Top + 50, 1, "百纳袋", 20, 244, 0, 0x001F, 0);
    p.DrawText(2, Left + 330, Top + 50, 1, "取出物品", 20, 244, 0, 0x001F, 0);
  }
}

// ---- Opening and the server's answers ----

void AskPouchContents(int32_t Row) {
  // Must be kept until the answer comes, since OpenPouchWindow takes the mode from here and not
  // from the payload. A second ask before the answer replaces it.
  gChosenMode = Row == 1 ? TOzm_SuperPiLi::kStore : TOzm_SuperPiLi::kTake;
  if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, kAskSub, std::string());
}

void TOzm_Form::PickBagAction(int32_t row) { AskPouchContents(row); }

// Without a role, with the window already open or when the pouch item check fails, the list is
// dropped without a notice. Taking out is also refused, with a notice, when not even one item
// could be picked for lack of room.
void OpenPouchWindow(const std::string& Payload) {
  Twb_Role* role = wb_Role1;
  if (!role || SessionSlot(&TItemsState::wb_SuperPiLi) || !role->CheckItemCount(TOzm_SuperPiLi::kPouchItem, 0, 1)) return;
  const uint8_t mode = gChosenMode;
  if (mode == TOzm_SuperPiLi::kTake) {
    // A load equal to the maximum still opens the window; the pick tests then decide by each
    // item's weight.
    if (role->GetMaxLoad() < role->FLoad) {
      AddNotice("身上负重已满");
      return;
    }
    if (role->CountHeldItems(false) >= TOzm_SuperPiLi::kHeldLimit) {
      AddNotice("空间不足");
      return;
    }
  }
  TOzm_SuperPiLi* w = OpenSessionWindow(&TItemsState::wb_SuperPiLi);
  if (!w) return;
  w->SetMode(mode);
  w->Fill(Payload);
}

// Here the stored items leave the bag, by the entries the server lists and not by the window's
// picks, so it works after Confirm has closed the window.
void PouchStored(const std::string& Payload) {
  Twb_Role* role = wb_Role1;
  if (!role || Payload.empty()) return;
  AddNotice("放置物品成功");
  role->FHolderHasItems = 1;
  for (const TPiLiEntry& e : Entries(Payload, "storage pouch stored")) role->RemoveBagItem(e.Item, e.Value, 0, e.Tag);
}

// The counterpart for taking out: the bag gains what the server lists. An empty payload changes
// nothing and shows no notice.
void PouchTakenOut(const std::string& Payload) {
  Twb_Role* role = wb_Role1;
  if (!role || Payload.empty()) return;
  AddNotice("取出物品成功");
  for (const TPiLiEntry& e : Entries(Payload, "storage pouch taken out")) role->AddBagItem(e.Item, e.Value, 0, e.Tag);
}

void PouchHoldsItems(const std::string& Payload) {
  // The first byte decides: 1 sets the flag, another value clears it, and an empty payload leaves
  // it as it was.
  if (wb_Role1 && !Payload.empty()) wb_Role1->FHolderHasItems = Payload[0] == 1 ? 1 : 0;
}
