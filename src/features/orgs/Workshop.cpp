/*
 * Serves a workshop building in three parts: helpers that build and draw the strip and slots of
 * the item windows, a text menu, and the window that upgrades a necklace with a stone. A press on
 * the menu becomes an entry number, and RunWorkshopEntry opens the next window or sends a request.
 * The upgrade window lists the bag's fitting pieces, records what is dropped on its slots and
 * sends these records on confirm. The session slots are checked before the menu or the upgrade
 * window opens, so neither comes up twice.
 */
#include "features/orgs/Workshop.h"

#include <cstring>

#include "engine/util/GameNotice.h"
#include "features/orgs/EditorWindowParts.h"
#include "features/orgs/Headquarters.h"
#include "features/orgs/HolyBeast.h"
#include "features/orgs/OrgWindowParts.h"
#include "features/orgs/WeapPowerAdd.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"
#include "world/BeastRecords.h"
#include "world/FeatureWindowLink.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

namespace {

constexpr int32_t kWorkshopBand = 110;
constexpr uint16_t kWorkshopHoverBack = 2016, kWorkshopHoverText = 31, kWorkshopText = 2113;
constexpr uint16_t kWorkshopTitle = 0xFE04, kWorkshopLeftLabel = 31, kWorkshopRightLabel = 2016;
// The strip's items carry this side, so that the slots (side 0) take them.
constexpr uint8_t kWorkshopStripMode = 1;

int32_t WorkshopMap() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }

Twb_MsgSender* WorkshopSender() { return GameContext().Requests(); }

// Modal and focused again: the workshop windows keep the input while they are up.
void ReassertModal(Twb_GrBasic* Window) {
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->SetFocus(Window);
    h->SetModal(1, Window);
  }
}

}  // namespace

// ---- Shared parts of the item windows ----

TOzm_Grid* WorkshopStrip(Twb_Form& Window, int32_t X, int32_t Y) {
  auto* g = new TOzm_Grid(&Window);
  g->SetBounds(X, Y, 272, 50);
  g->SetPicture("market03");
  g->SetVisible(true);
  g->Build(1, 6, 4, kWorkshopStripMode);
  // A piece dropped back lands on a free cell: a swap would put the strip's piece on
  // the slot without the slot's check.
  g->NoSwap = 1;
  static const char* const kWorkshopTabs[4] = {"tab001", "tab002", "tab003", "tab004"};
  for (size_t i = 0; i < g->TabButtons.size() && i < 4; ++i)
    g->TabButtons[i]->Picture = OrgPicture(kWorkshopTabs[i]);
  // Reset fills only lists that exist, so it comes after Build; each tab starts with one empty
  // cell.
  ResetWorkshopStrip(*g, {1, 1, 1, 1});
  return g;
}

// The old items go with the old size, so callers put their items in afterwards. ItemCounts is kept
// equal to the list lengths: {1, 7, 1, 3} gives the second tab seven empty cells and a count of 7.
void ResetWorkshopStrip(TOzm_Grid& Strip, const std::array<size_t, 4>& Cells) {
  for (size_t i = 0; i < Strip.ItemLists.size() && i < Cells.size(); ++i) {
    Strip.ItemLists[i].assign(Cells[i], TOzm_GridItem{});
    if (i < Strip.ItemCounts.size()) Strip.ItemCounts[i] = static_cast<uint16_t>(Cells[i]);
  }
}

// The grid's Tag is the index of the tab on view, and the buttons' selection must agree with it,
// so both are set here. With items on the fourth tab alone, Tag becomes 3.
void ShowFirstFilledTab(TOzm_Grid& Strip) {
  int32_t tab = 0;
  for (size_t i = 0; i < Strip.ItemLists.size(); ++i) {
    bool filled = false;
    for (const TOzm_GridItem& s : Strip.ItemLists[i]) filled = filled || s.ItemNo != 0;
    if (filled) {
      tab = static_cast<int32_t>(i);
      break;
    }
  }
  Strip.Tag = tab;
  for (size_t i = 0; i < Strip.TabButtons.size(); ++i)
    Strip.TabButtons[i]->SetSelected(static_cast<int32_t>(i) == tab ? 1 : 0);
}

TOzm_Grid* WorkshopSlot(Twb_Form& Window, int32_t X, int32_t Y) {
  auto* g = new TOzm_Grid(&Window);
  g->SetBounds(X, Y, 38, 38);
  g->SetVisible(true);
  g->Build(1, 1, 2, 0);
  return g;
}

void DrawWorkshopGrid(TOzm_Grid& Grid, Twb_MenuHandler& Handler) {
  Grid.Paint();
  // A grid without exactly four tab buttons skips this. The tabs not on view come before the
  // grid's own drawing, which then lies over them.
  if (Grid.TabButtons.size() == 4)
    for (size_t i = 0; i < Grid.TabButtons.size(); ++i)
      if (static_cast<int32_t>(i) != Grid.Tag) Grid.TabButtons[i]->Draw(Handler);
  Grid.Draw(Handler);
}

void DrawWorkshopTexts(const Twb_Form& Window, const char* Title, const char* Left, const char* Right) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(2, Window.Left + 132, Window.Top + 58, 1, Title, 18, 180, 0, kWorkshopTitle, 0);
  p.DrawText(0, Window.Left + 115, Window.Top + 302, 1, Left, 18, 180, 0, kWorkshopLeftLabel, 0);
  p.DrawText(0, Window.Left + 200, Window.Top + 302, 1, Right, 18, 180, 0, kWorkshopRightLabel, 0);
}

// ---- The menu ----

Tqor_ZoneCompound_Pop::Tqor_ZoneCompound_Pop() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("ash002");
  FCloseButton = OrgButton<Twb_CloseButton>(this, "cls002", false, 223, 5, 16, 16, [this] { Close(); });
}

Tqor_ZoneCompound_Pop::~Tqor_ZoneCompound_Pop() {
  ForgetSessionSlot(&TOrgsState::wb_ZoneCompoundPop, this);
}

void Tqor_ZoneCompound_Pop::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_ZoneCompoundPop);
}

void Tqor_ZoneCompound_Pop::Paint() {
  // The picture in two bands: its top and its foot, whatever lies between.
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, Width, kWorkshopBand}, true);
  // The menu is 240 high, so the foot is taken from picture rows 130 to 240 and drawn from row 110
  // on; the 20 rows between are left out.
  p.DrawPictureRect(Picture, Left, Top + kWorkshopBand, TRect{0, Height - kWorkshopBand, Width, Height}, true);
}

void Tqor_ZoneCompound_Pop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  // If the menu is closed by now, taking the focus again would tie the input to a closed window.
  if (FClosed) return;
  ReassertModal(this);
  const int32_t hovered = workshop::MenuEntryHovered(handler.MouseX, handler.MouseY, Left, Top);
  IWidgetPaint& p = WidgetPaint();
  for (int32_t i = 0; i < static_cast<int32_t>(workshop::kMenuEntries.size()); ++i) {
    const bool lit = i == hovered;
    p.DrawText(0, Left + workshop::kMenuTextX, Top + workshop::kMenuFirstY + workshop::kMenuPitch * i, lit ? 0 : 1,
               workshop::kMenuEntries[static_cast<size_t>(i)], 16, 240, lit ? kWorkshopHoverBack : 0,
               lit ? kWorkshopHoverText : kWorkshopText, 0);
  }
}

// A press beside the entries gives -1, which RunWorkshopEntry answers by closing the menu.
void Tqor_ZoneCompound_Pop::MouseDown(TShiftState, int x, int y) {
  RunWorkshopEntry(*this, workshop::MenuEntryAt(x, y, Left, Top));
}

void OpenWorkshopMenu(int32_t ModuleKind) {
  if (SessionSlot(&TOrgsState::wb_ZoneCompoundPop) || SessionSlot(&TOrgsState::wb_HolyGrowItem) || !wb_GameSession) return;
  Tqor_ZoneCompound_Pop& menu = wb_GameSession->Open(&TOrgsState::wb_ZoneCompoundPop);
  // Stored before the menu is shown, since entry 0 hands it to the crafting window.
  menu.ModuleKind = ModuleKind;
  ShowOrgWindowModal(&menu);
}

void RunWorkshopEntry(Tqor_ZoneCompound_Pop& Menu, int32_t Entry) {
  switch (Entry) {
    case 0:
      Menu.Close();
      OpenCraftRecipeWindow(Menu.ModuleKind);
      return;
    case 1:
      Menu.Close();
      if (!SessionSlot(&TOrgsState::wb_ZoneCompound) && wb_GameSession) wb_GameSession->Open(&TOrgsState::wb_ZoneCompound).Open();
      return;
    case 2:
      // Position 1 is the leader's, as the notice below tells. A missing manager counts as not
      // being the leader. After the request the menu stays open; only the refusal closes it.
      if (SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() == 1) {
        if (Twb_MsgSender* s = WorkshopSender()) SendBeastUpgrade(*s);
        return;
      }
      AddNotice("您不是帮主,无法使用此指令", 0);
      return Menu.Close();
    case 3: {
      // A result of 0 leaves the menu open and gives no notice.
      const int32_t hq = HeadquartersOfMap(WorkshopMap());
      if (hq == 0) return;
      const TBeastRecord* beast = BeastRecordOfHeadquarters(hq);
      // A missing record and state 0 are answered alike, so the query and the window are kept for
      // a beast that has been upgraded.
      if (!beast || beast->State == 0) {
        AddNotice("圣兽尚未升级", 0);
        return Menu.Close();
      }
      if (Twb_MsgSender* s = WorkshopSender()) SendBeastQuery(*s);
      OpenHolyBeastWindow();
      return Menu.Close();
    }
    case 4:
      OpenWeaponPowerWindow();
      return Menu.Close();
    default: return Menu.Close();
  }
}

// ---- The attribute upgrade ----

Tqor_ZoneCompound::Tqor_ZoneCompound() {
  SetBounds(277, 24, 483, 363);
  Picture = WidgetPaint().PictureNo("psn001");
  FConfirmButton = OrgButton<Twb_Button>(this, "famark24", false, 100, 385, 70, 30, [this] { Confirm(); });
  FCancelButton = OrgButton<Twb_Button>(this, "advskl01", false, 200, 385, 70, 30, [this] { Close(); });
  FItemList = WorkshopStrip(*this);
  FNecklaceSlot = WorkshopSlot(*this, 110);
  FStoneSlot = WorkshopSlot(*this, 204);
  FItemList->OnItemIn = [this](uint16_t item, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    return OnListDrop(item);
  };
  FNecklaceSlot->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t,
                                   const std::string&) { return AcceptNecklace(item, value, tag); };
  FStoneSlot->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return AcceptStone(item, value, tag);
  };
  SetVisible(true);
}

Tqor_ZoneCompound::~Tqor_ZoneCompound() {
  ForgetSessionSlot(&TOrgsState::wb_ZoneCompound, this);
}

void Tqor_ZoneCompound::Open() {
  FillItemList();
  ShowOrgWindowModal(this);
}

void Tqor_ZoneCompound::FillItemList() {
  workshop::TWorkshopItems items;
  const Twb_Role* role = GameContext().Role();
  // Without a role, or on a map with no workshop items, the strip keeps the single empty cells it
  // was built with.
  if (!role || !workshop::WorkshopItemsOfMap(WorkshopMap(), items)) return;
  // The necklaces of the bag's second section on the second tab, the stones of its
  // fourth on the fourth, in bag order.
  ResetWorkshopStrip(*FItemList, {1, static_cast<size_t>(UsedOf(role->Bag(2))), 1,
                                  static_cast<size_t>(UsedOf(role->Bag(4)))});
  // A ground takes exactly one necklace and one stone: on map 9603 these are 24036 and 44039, and
  // other necklaces in the bag are passed over.
  for (const auto& [section, item] : {std::pair<int, uint16_t>{2, items.Necklace}, {4, items.Stone}}) {
    const TRoleBagSection& bag = role->Bag(section);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item == item) FItemList->PutItem(section, e.Item, e.Value, e.Wear, e.State);
    }
  }
  ShowFirstFilledTab(*FItemList);
}

// Takes any of the five necklaces 24034 to 24038, not just this ground's; the ground was already
// applied when the strip was filled. A refusal leaves the record unchanged.
bool Tqor_ZoneCompound::AcceptNecklace(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!workshop::IsUpgradeNecklace(Item)) {
    AddNotice("属性不合", 0);
    return false;
  }
  FNecklace = {Item, Value, Tag};
  return true;
}

bool Tqor_ZoneCompound::AcceptStone(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!workshop::IsAttributeStone(Item)) {
    AddNotice("属性不合", 0);
    return false;
  }
  FStone = {Item, Value, Tag};
  return true;
}

// Matches by kind, not by piece: any necklace dropped on the list clears the necklace record, any
// stone the stone's. No drop is refused here.
bool Tqor_ZoneCompound::OnListDrop(uint16_t Item) {
  // The grid itself empties the slot the piece came from.
  if (workshop::IsUpgradeNecklace(Item)) FNecklace = {};
  if (workshop::IsAttributeStone(Item)) FStone = {};
  return true;
}

// Unlike the weapon window, this passes on both records whole, with item, value and tag. If a
// piece or the sender is missing nothing is sent, and the window closes either way.
void Tqor_ZoneCompound::Confirm() {
  if (FNecklace.Item != 0 && FStone.Item != 0)
    if (Twb_MsgSender* s = WorkshopSender()) SendAttributeUpgrade(*s, FNecklace, FStone);
  Close();
}

// A second call returns at the flag, so the window is dismissed once. The modal hold is let go
// before the dismissal.
void Tqor_ZoneCompound::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_ZoneCompound);
}

void Tqor_ZoneCompound::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Tqor_ZoneCompound::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_GrBasic::Draw(handler);
  DrawWorkshopTexts(*this, "属性升级", "项链", "属性石");
  // Grids and buttons follow the base drawing and the texts, so where they overlap they lie on
  // top.
  for (TOzm_Grid* g : {FItemList, FNecklaceSlot, FStoneSlot}) DrawWorkshopGrid(*g, handler);
  for (Twb_Button* b : {FConfirmButton, FCancelButton}) b->Draw(handler);
}
