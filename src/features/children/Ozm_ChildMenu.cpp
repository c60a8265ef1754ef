// The own child's window: its frame, the status and skills pages and the equipment
// page. The item and list pages are in Ozm_ChildMenuItems.cpp and
// Ozm_ChildMenuLists.cpp.
#include "features/children/Ozm_ChildMenu.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/children/ChildWindowFrame.h"
#include "features/children/ChildWindowLink.h"
#include "features/pets/CostumeListForm.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FeatureHelpers.h"
#include "ui/MenuHandler.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "ui/Ozm_Grid.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/children/ChildrenState.h"

namespace {

constexpr uint8_t kEquipSubCode = 10, kUnequipSubCode = 11;
constexpr uint8_t kMarkEquipping = 18;
// The status page's marker walks this many pixels a millisecond.
constexpr float kMarkerSpeed = 0.004f;
constexpr uint16_t kFaceItem = 40759, kCostumeItem = 58011;

struct TBounds {
  int32_t Left, Top, Width, Height;
  const char* Background;
  int32_t CloseX, CloseY;
};

// Gives a kind's place, background and close button position. Kinds 7 to 9 share the default row,
// and since Open refuses kinds outside 1 to 9, nothing else lands there.
TBounds BoundsOf(int Kind) {
  switch (Kind) {
    case 1: case 2: return {240, 30, 523, 458, "inf007", 435, 67};
    case 3: return {240, 30, 523, 458, "frm004", 435, 67};
    case 4: return {200, 70, 500, 379, "sghost01", 472, 12};
    case 5: case 6: return {100, 50, 619, 418, "home15", 560, 56};
    default: return {290, 45, 317, 449, "lote04", 290, 11};
  }
}

// Where the equipment slots' one-cell grids stand; slot 5 has none.
struct TSlotPlace {
  int Slot, X, Y;
};
// X and Y are relative to the window; the grid itself starts 4 pixels further left and up. The
// rows skip slot 5, so a row's position is not its slot number: always go through the Slot field.
constexpr TSlotPlace kSlotPlaces[] = {{1, 318, 126}, {2, 367, 129}, {3, 375, 217}, {4, 321, 246},
                                      {6, 323, 185}, {7, 395, 174}, {8, 394, 257}, {9, 388, 297}};

// The kind byte an equipment slot's grid takes.
int SlotKind(int Slot) { return Slot <= 4 ? Slot : Slot - 1; }

void Text(int X, int Y, const std::string& S, uint16_t Colour, uint16_t Second = 0) {
  WidgetPaint().DrawText(0, X, Y, 1, S, 16, 600, Second, Colour, 0);
}

}  // namespace

// ---- The link ----

bool ChildNameIsValid(const std::string& Name) {
  // The listener writes its verdict into the event object, so Valid counts only when
  // RaiseGameEvent reports that somebody answered.
  TValidNameAsked ask{Name};
  if (RaiseGameEvent(ask)) return ask.Valid;
  return Name.find(' ') == std::string::npos;
}

bool ChildItemUnstorable(uint16_t Item) {
  TItemUnstorableAsked ask{Item};
  return RaiseGameEvent(ask) && ask.Unstorable;
}

uint8_t* ChildKeepFlags(bool Second) {
  TKeepFlagsAsked ask{Second};
  if (RaiseGameEvent(ask) && ask.Flags) return ask.Flags;
  // These arrays are used when nobody answers or the answer carries a null pointer. Being static,
  // they keep the returned pointer valid and hold their flags from one call to the next. The
  // caller must respect the length that goes with Second: 200 bytes for false, 400 for true.
  static std::array<uint8_t, 200> a{};
  static std::array<uint8_t, 400> b{};
  return Second ? b.data() : a.data();
}

void RebuildChildDiscardList() { RaiseGameEvent(TDiscardListChanged{}); }
void RememberChildItemTag(uint8_t Tag) { RaiseGameEvent(TItemTagRemembered{Tag}); }
void RememberChildNanny(int32_t Id) { RaiseGameEvent(TNannyRemembered{Id}); }
void OpenChildAppearanceChooser(uint8_t Face, uint8_t Figure) {
  if (!RaiseGameEvent(TChildAppearanceAsked{Face, Figure}))
    NotBuilt("features/boards", "the child windows' link to the appearance chooser");
}

// ---- The frame ----

void TOzm_ChildMenu::Build(int K) {
  // Kind has to be set first, because BuildFrame picks the bounds by it and the page builders and
  // handlers branch on it.
  Kind = K;
  BuildFrame();
  if (Kind <= 2) {
    FMarkerPath.FSpeed = kMarkerSpeed;
    FMarkerPath.Restart();
  }
  if (Kind == 3) BuildEquipmentPage();
  if (Kind >= 4 && Kind <= 6) BuildItemPage();
  if (Kind >= 7) BuildListPage();
}

// Also reached when the window is destroyed without Close, so the session slot is let go here as
// well and does not keep pointing at a dead window.
TOzm_ChildMenu::~TOzm_ChildMenu() {
  ForgetSessionWindow(this, &TChildrenState::wb_ChildMenu);
}

void TOzm_ChildMenu::BuildFrame() {
  const TBounds b = BoundsOf(Kind);
  SetBounds(b.Left, b.Top, b.Width, b.Height);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo(b.Background);
  CloseButton = AddChildCloseButton(*this, b.CloseX, b.CloseY, [this] { Close(); });
  Tab = 1;
  // Only the skills page has sub-pages. The two handlers keep Tab within 1 to 3 and hide the arrow
  // that leads nowhere: from Tab 2, Prev gives 1 and hides itself, while Next is shown because a
  // later page now exists.
  if (Kind == 2) {
    PrevButton = new Twb_Button(this);
    PrevButton->SetBounds(267, 95, 36, 20);
    SetButtonPicture(*PrevButton, "arr201");
    PrevButton->OnPress = [this](TShiftState, int) {
      if (Tab > 1) --Tab;
      PrevButton->SetVisible(Tab > 1);
      NextButton->SetVisible(true);
    };
    NextButton = new Twb_Button(this);
    NextButton->SetBounds(340, 95, 36, 20);
    SetButtonPicture(*NextButton, "arr202");
    NextButton->OnPress = [this](TShiftState, int) {
      if (Tab < 3) ++Tab;
      NextButton->SetVisible(Tab < 3);
      PrevButton->SetVisible(true);
    };
  }
}

// Builds the child's bag on the left and eight one-cell grids for the worn items. Clicks and drops
// here only send requests; the items move between these grids in ApplyEquip and ApplyUnequip.
void TOzm_ChildMenu::BuildEquipmentPage() {
  LeftGrid = new TOzm_Grid(this);
  LeftGrid->SetBounds(76, 159, 202, 185);
  LeftGrid->BuildChildBag();
  LeftGrid->ApplyScrollRange();
  // The bag takes nothing dropped; a right click puts an item on.
  LeftGrid->OnCanAccept = [](uint16_t, int32_t) { return false; };
  LeftGrid->OnCellRightDown = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t cell, int32_t) {
    OnBagItemUsed(item, value, tag, cell);
  };
  for (const TSlotPlace& s : kSlotPlaces) {
    auto* g = new TOzm_Grid(this);
    g->SetBounds(s.X - 4, s.Y - 4, 44, 44);
    g->Build(1, 1, 0, 2);
    g->Tag = 0;
    g->Caption = std::to_string(s.Slot);
    // The handlers outlive the loop, so they capture this copy of the slot number and not the
    // loop's reference.
    const int slot = s.Slot;
    g->OnCanAccept = [this, slot](uint16_t item, int32_t) { return SlotAccepts(slot, item); };
    // The server's answer moves the item; the drop itself moves nothing.
    g->OnItemIn = [this, slot](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
      OnSlotDrop(slot, item, value, tag);
      return false;
    };
    g->OnCellRightDown = [this, slot](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, int32_t) {
      OnSlotTaken(slot, item, value, tag);
    };
    // Stored at slot number minus one. Entry 4, for slot 5, stays null, which is why ApplyEquip
    // and ApplyUnequip test the pointer before using it.
    SlotGrids[static_cast<size_t>(slot - 1)] = g;
  }
  if (SessionSlot(&TWorldState::wb_ChildManager))
    for (const TSlotPlace& s : kSlotPlaces) {
      const TOwnChildDetails::TSlot& e = SessionSlot(&TWorldState::wb_ChildManager)->FOwn.Equipment[static_cast<size_t>(s.Slot - 1)];
      // Item number 0 means an empty slot and is not put into the grid.
      if (e.Item != 0) SlotGrids[static_cast<size_t>(s.Slot - 1)]->AddItem(1, e.Item, e.Value, e.Tag, 1);
    }
}

TOzm_ChildMenu* TOzm_ChildMenu::Open(int K) {
  // Refuses a second child window, a kind outside 1 to 9 and a call without a game session;
  // callers must expect null.
  if (SessionSlot(&TChildrenState::wb_ChildMenu) || K < 1 || K > 9 || !wb_GameSession) return nullptr;
  TOzm_ChildMenu& w = wb_GameSession->Open(&TChildrenState::wb_ChildMenu);
  // Build must precede RefreshPage, which fills the page for the Kind set there, touches the
  // buttons created there and finally shows the window.
  w.Build(K);
  w.RefreshPage();
  return &w;
}

std::string TOzm_ChildMenu::PortraitKey(uint8_t Face) {
  // Girls' codes start at 128 but their pictures at 1: face 130 gives "hgd103". A boy's code is
  // appended as it is, so face 5 gives "hbd105".
  return Face >= 128 ? "hgd10" + std::to_string(Face - 127) : "hbd10" + std::to_string(Face);
}

std::string TOzm_ChildMenu::SexText(uint8_t Face) { return Face >= 128 ? "女" : "男"; }

bool TOzm_ChildMenu::CarriesItem(uint16_t Item) {
  return SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->CountItem(Item, kCarrierTag) > 0;
}

// The big carrier wins when both are carried. The result is 300, 200 or 50, and ItemLimit adds 8
// to it, so the item limits are 308, 208 and 58.
int32_t TOzm_ChildMenu::LoadLimit() { return CarriesItem(kBigCarrier) ? 300 : CarriesItem(kSmallCarrier) ? 200 : 50; }

int32_t TOzm_ChildMenu::GivingLoadLimit() {
  // With a carrier, the giving page allows 50 more than LoadLimit does; without one, both give 50.
  return CarriesItem(kBigCarrier) ? 350 : CarriesItem(kSmallCarrier) ? 250 : 50;
}

int32_t TOzm_ChildMenu::ItemWeight(uint16_t Item) {
  // Index 0 means the item table has no such record. The item then weighs 0 and adds nothing to
  // the load checks.
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Weight : 0;
}

std::string TOzm_ChildMenu::ItemName(uint16_t Item) {
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
}

// Copies what the page displays into the window's own fields and then shows it. The texts are a
// snapshot: a later change of the child's data appears in them only after another call. Without a
// child the face code 0 is used.
void TOzm_ChildMenu::RefreshPage() {
  TOzm_ChildManager* m = SessionSlot(&TWorldState::wb_ChildManager);
  const TOzm_ChildMan* child = OwnChild();
  const uint8_t face = child ? child->GetFace() : 0;
  Portrait = PortraitKey(face);
  Sex = SexText(face);
  if (m && (Kind == 1 || Kind == 2)) {
    const TOwnChildDetails& d = m->FOwn;
    // A birthday the calendar cannot convert leaves the line blank; without the catch the
    // exception would leave RefreshPage and the window would not be shown.
    try {
      Birthday = GameCalendarText(d.Birthday);
    } catch (const std::out_of_range&) {
      Birthday.clear();
    }
    // The guardian is named only when the id matches one of the parents; any other id shows an
    // empty line.
    Guardian = d.GuardianId == d.ParentId1 ? d.ParentName1 : d.GuardianId == d.ParentId2 ? d.ParentName2 : "";
    ItemCountText = std::to_string(m->CountItems());
    LoadText = std::to_string(m->GetBagWeight()) + "/" + std::to_string(LoadLimit());
    KeepNames.clear();
    PickNames.clear();
    for (uint16_t item : d.SkillResources)
      if (item != 0) KeepNames.push_back(ItemName(item));
    for (uint16_t item : d.BattlePickUps)
      if (item != 0) PickNames.push_back(ItemName(item));
  }
  if (Kind == 5 && m) {
    // Giving fills the child's bag, so its limits are checked from the child's present load and
    // count. Kind 6 fills the player's bag and starts from the player's figures below.
    StartLoad = m->GetBagWeight();
    StartCount = m->CountItems();
  }
  if (Kind == 6 && GameContext().Role()) {
    StartLoad = GameContext().Role()->GetLoad();
    StartCount = GameContext().Role()->CountItems();
  }
  if (Kind == 7 || Kind == 9) FillResourceLists();
  if (Kind == 8) FillPickupList();
  ShowChildWindow(*this);
  // The page opens on Tab 1, where there is nothing to go back to.
  if (PrevButton) PrevButton->SetVisible(false);
}

void TOzm_ChildMenu::Close() {
  // The slot is released first, since CloseChildWindow may delete the window at once. No member
  // may be touched after that call.
  ForgetSessionSlot(&TChildrenState::wb_ChildMenu, this);
  CloseChildWindow(*this);
}

// ---- Equipment ----

bool TOzm_ChildMenu::Guarded() const { return EquipSent && wb_NowTime - EquipTime < kEquipGuardMs; }

// Kinds skip the missing slot 5, so the slots after it take the kind one below their number: slot
// 4 takes kind 4, slot 6 kind 5 and slot 9 kind 8. Items without a record are refused, as is
// everything while an equipment request is still guarded.
bool TOzm_ChildMenu::SlotAccepts(int Slot, uint16_t Item) const {
  if (Slot < 1 || Slot > 9 || Slot == 5 || Guarded() || GetItemRecordIndex(Item) == 0) return false;
  return GetItemRecord(Item).Kind == SlotKind(Slot);
}

// Handles a right click in the bag. The face item and the costume items leave this window for
// another choice or request, while wearable kinds send an equip request and keep the window open
// for the answer.
void TOzm_ChildMenu::OnBagItemUsed(uint16_t Item, uint16_t Value, uint8_t Tag, int32_t Cell) {
  if (Guarded()) return;
  if (Item == kFaceItem) {
    // The appearance chooser gets the child's face and figure in its mode 2.
    const TOzm_ChildMan* child = OwnChild();
    OpenChildAppearanceChooser(child ? child->GetFace() : 0, child ? child->GetFigure() : 0);
    // The child's face and figure have been read before this point, because the window may be gone
    // after Close.
    Close();
    return;
  }
  const uint8_t kind = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Kind : 0;
  if (kind >= 1 && kind <= 9) {
    GameContext().Send(SendChildMsg, kEquipSubCode, wb_req::U16(Item) + wb_req::U16(Value) +
                                                    wb_req::U8(Tag) + wb_req::U8(kind));
    if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->MarkItem(Item, Value, kMarkEquipping, Tag);
    EquipTime = wb_NowTime;
    EquipSent = true;
    // Remembers where the item was clicked, with the grid's page tag raised by one, so that
    // ApplyEquip can take out that very piece when several alike lie in the bag.
    ReturnPage = LeftGrid ? LeftGrid->Tag + 1 : 0;
    ReturnCell = Cell;
  }
  if (Item == kCostumeItem) {
    // From here on only the by-value parameters and session globals are used, as Close may already
    // have deleted the window.
    Close();
    // The length is given explicitly because the second byte is zero; a plain C string would end
    // before it.
    GameContext().Send(SendAppearanceChange, std::string("\x01\x00", 2) + wb_req::U8(Tag));
    if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->RemoveItem(1, Item, Tag, Value);
  } else if (Item > kCostumeItem && Item <= kCostumeItem + 5) {
    // The five items after kCostumeItem select lists 1 to 5: item 58014 opens list 3.
    RememberChildItemTag(Tag);
    Close();
    // The costume list of the item for the child.
    OpenCostumeList(Item - kCostumeItem, costume::kOwnChild, Tag, 255);
  }
}

void TOzm_ChildMenu::OnSlotDrop(int Slot, uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (Guarded()) return;
  GameContext().Send(SendChildMsg, kEquipSubCode, wb_req::U16(Item) + wb_req::U16(Value) +
                                                  wb_req::U8(Tag) + wb_req::U8(Slot));
  EquipTime = wb_NowTime;
  EquipSent = true;
  ReturnPage = LeftGrid ? LeftGrid->Tag + 1 : 0;
  // A drop does not report the bag cell it came from, so -1 is stored in place of a cell number.
  ReturnCell = -1;
}

// Taking an item off puts it into the child's bag, so load and space are checked before asking the
// server. With the small carrier and 208 items in the bag, 209 exceeds 200 + 8 and the request is
// not sent. A refusal does not start the guard time, so the player can try again at once.
void TOzm_ChildMenu::OnSlotTaken(int, uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (Guarded() || !SessionSlot(&TWorldState::wb_ChildManager)) return;
  if (SessionSlot(&TWorldState::wb_ChildManager)->GetBagWeight() + ItemWeight(Item) > LoadLimit()) {
    AddNotice("负重不足");
    return;
  }
  if (SessionSlot(&TWorldState::wb_ChildManager)->CountItems() + 1 > LoadLimit() + 8) {
    AddNotice("空间不足");
    return;
  }
  const uint8_t kind = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Kind : 0;
  if (kind < 1 || kind > 9) return;
  GameContext().Send(SendChildMsg, kUnequipSubCode, wb_req::U16(Item) + wb_req::U16(Value) +
                                                    wb_req::U8(Tag) + wb_req::U8(kind));
  EquipTime = wb_NowTime;
  EquipSent = true;
}

// Carries out an accepted equip in the grids: the piece worn so far goes back to the bag, then the
// new one takes its place and leaves the bag.
void TOzm_ChildMenu::ApplyEquip(uint16_t Item, uint16_t Value, int Slot, uint8_t Tag) {
  if (Slot < 1 || Slot > 9) return;
  TOzm_Grid* g = SlotGrids[static_cast<size_t>(Slot - 1)];
  if (!g || !LeftGrid) return;
  if (const TOzm_GridItem* old = g->SlotAt(0, 0); old && old->ItemNo != 0) {
    // A copy is needed because old points into the grid, and the removal on the next line may
    // clear or move that cell before its values are used again.
    const TOzm_GridItem back = *old;
    g->RemoveItem(back.ItemNo, back.Value, back.ItemTag, 1, 0);
    LeftGrid->AddItemByKind(back.ItemNo, back.Value, back.ItemTag, 0, 1);
  }
  g->AddItem(1, Item, Value, Tag, 1);
  // Uses the page and cell recorded with the request, so both must stay unchanged between sending
  // and this call; the guard time keeps quick further clicks from overwriting them.
  LeftGrid->RemoveItem(Item, Value, Tag, ReturnPage, ReturnCell);
}

// The reverse of ApplyEquip. An empty slot is left alone, so a repeated call does not put a second
// piece into the bag.
void TOzm_ChildMenu::ApplyUnequip(int Slot) {
  if (Slot < 1 || Slot > 9) return;
  TOzm_Grid* g = SlotGrids[static_cast<size_t>(Slot - 1)];
  if (!g || !LeftGrid) return;
  const TOzm_GridItem* old = g->SlotAt(0, 0);
  if (!old || old->ItemNo == 0) return;
  const TOzm_GridItem back = *old;
  g->RemoveItem(back.ItemNo, back.Value, back.ItemTag, 1, 0);
  LeftGrid->AddItemByKind(back.ItemNo, back.Value, back.ItemTag, 0, 1);
}

// ---- Drawing ----

void TOzm_ChildMenu::PaintMarker(int X, int Y) {
  // The path advances as part of painting, so the marker moves only while a page that shows it is
  // being drawn.
  FMarkerPath.Step();
  int32_t mx = 0, my = 0;
  FMarkerPath.GetPos(mx, my);
  const int frame = FMarkerPath.FFrame;
  IWidgetPaint& p = WidgetPaint();
  // The frames lie side by side, 12 pixels wide: frame 2 is cut from x 24 to 36.
  p.DrawPictureRect(p.PictureNo("inf006"), X + 80 + mx, Y + 233 + my, TRect{frame * 12, 0, frame * 12 + 12, 12}, true);
}

void TOzm_ChildMenu::PaintStatus(int X, int Y) {
  const TOzm_ChildMan* child = OwnChild();
  // Without a child manager d is null, and the rows below show empty values instead of reading
  // through it.
  const TOwnChildDetails* d = SessionSlot(&TWorldState::wb_ChildManager) ? &SessionSlot(&TWorldState::wb_ChildManager)->FOwn : nullptr;
  const std::string name = child ? child->GetName() : std::string();
  struct TRow {
    int Y;
    const char* Label;
    int ValueX;
    std::string Value;
  };
  // Mind the order of the parents: the father's row reads ParentName2 and the mother's
  // ParentName1.
  const TRow rows[] = {
      {136, "姓名:", 263, name},
      {156, "性别:", 263, Sex},
      {176, "生日:", 263, Birthday},
      {196, "父亲名字:", 295, d ? d->ParentName2 : ""},
      {216, "母亲名字:", 295, d ? d->ParentName1 : ""},
      {236, "监护人:", 279, Guardian},
      {256, "身上物品数量:", 327, ItemCountText},
      {276, "负重/负重Max:", 335, LoadText},
      {296, "补气的最低值:", 327, d ? std::to_string(d->Kept1750) : ""},
      {316, "补内力的最低值:", 343, d ? std::to_string(d->RestoreLimit) : ""},
  };
  for (const TRow& r : rows) {
    Text(X + 215, Y + r.Y, r.Label, rgb565::kYellow);
    Text(X + r.ValueX, Y + r.Y, r.Value, rgb565::kWhite);
  }
}

void TOzm_ChildMenu::PaintSkills(int X, int Y) {
  const TOwnChildDetails* d = SessionSlot(&TWorldState::wb_ChildManager) ? &SessionSlot(&TWorldState::wb_ChildManager)->FOwn : nullptr;
  if (Tab == 1) {
    Text(X + 215, Y + 136, "一般技能  等级    熟练度", rgb565::kYellow);
    static const char* const kSkills[4] = {"伐木", "捕鱼", "采矿", "农夫"};
    for (int i = 0; i < 4; ++i) {
      // The settings block holds per skill its level (u16) and proficiency (u32).
      int level = 0;
      uint32_t skill = 0;
      // Skill i occupies bytes 6i to 6i + 5, so the last one needs a block of 24 bytes. Where the
      // block is too short, level and proficiency are shown as 0.
      if (d && d->Settings.size() >= static_cast<size_t>(6 * (i + 1))) {
        const auto* p = reinterpret_cast<const uint8_t*>(d->Settings.data() + 6 * i);
        // Both numbers are little-endian: level bytes 44 and 1 make 44 + 256 = 300.
        level = p[0] | (p[1] << 8);
        // The top byte is widened to unsigned before its shift, since shifting a value of 128 or
        // more by 24 would not fit a signed int.
        skill = static_cast<uint32_t>(p[2] | (p[3] << 8) | (p[4] << 16)) | (static_cast<uint32_t>(p[5]) << 24);
      }
      const int y = Y + 156 + 20 * i;
      Text(X + 231, y, kSkills[i], rgb565::kYellow);
      Text(X + 304, y, Format("%3s", std::to_string(level).c_str()) + Format("%12s", std::to_string(skill).c_str()),
           rgb565::kWhite);
    }
    return;
  }
  const bool keep = Tab == 2;
  Text(X + 285, Y + 136, keep ? "保留资源" : "设定捡取物品", rgb565::kYellow);
  // With the switch on, everything is kept or picked up, so one line stands in for the list of
  // names.
  if (d && (keep ? d->Switch1 : d->Switch2)) {
    Text(X + 230, Y + 156, keep ? "全部保留" : "全部捡取", rgb565::kWhite);
    return;
  }
  const std::vector<std::string>& names = keep ? KeepNames : PickNames;
  for (size_t i = 0; i < names.size() && i < 10; ++i) {
    // Ten names: nine in the column, the tenth beside the first.
    if (i == 9)
      Text(X + 327, Y + 156, names[i], rgb565::kWhite);
    else
      Text(X + 215, Y + 156 + 20 * static_cast<int>(i), names[i], rgb565::kWhite);
  }
}

void TOzm_ChildMenu::Paint() {
  const TPoint o = ParentOrigin();
  const int x = o.X + Left, y = o.Y + Top;
  IWidgetPaint& p = WidgetPaint();
  if (Picture >= 0) p.DrawPicture(Picture, x, y, true);
  if (Kind == 1 || Kind == 2) {
    if (Kind == 1) PaintStatus(x, y);
    else PaintSkills(x, y);
    p.DrawPicture(p.PictureNo(Portrait), x + 103, y + 130, true);
    const TOzm_ChildMan* child = OwnChild();
    const std::string name = child ? child->GetName() : std::string();
    // Centres the name in a field 130 pixels wide, counting 8 pixels per byte: a name of 6 bytes
    // is 48 wide and starts (130 - 48) / 2 = 41 pixels in.
    Text(x + 72 + (130 - 8 * static_cast<int>(name.size())) / 2, y + 208, name, rgb565::kWhite);
    p.DrawPicture(p.PictureNo("inf003"), x + 86, y + 239, true);
    PaintMarker(x, y);
  } else if (Kind == 3) {
    Text(x + 105, y + 345, "(请按滑鼠右键装备)", rgb565::kYellow);
    if (LeftGrid) LeftGrid->Paint();
    for (const TSlotPlace& s : kSlotPlaces) Text(x + s.X + 2, y + s.Y - 16, std::to_string(s.Slot), rgb565::kWhite);
  } else if (Kind <= 6) {
    // Kinds 1 to 3 are dealt with above, so this branch serves kinds 4 to 6 and the last one kinds
    // 7 to 9.
    PaintItemPage(x, y);
  } else {
    PaintListPage(x, y);
  }
}

void TOzm_ChildMenu::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // A window whose child left the table closes.
  if (Kind != 9 && !OwnChild()) {
    // The test runs on each draw. Kind 9 is exempt from it and stays open without a child. After
    // Close the method must return at once, because the window may no longer exist.
    Close();
    return;
  }
  Twb_Form::Draw(Handler);
}
