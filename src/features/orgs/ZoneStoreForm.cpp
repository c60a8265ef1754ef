/*
 * Turns the headquarters' store and cabinet messages into windows, and clicks on its buildings
 * into questions, requests or menus. ShowZoneStore fills the rows of a new store window through
 * the Listed filter, and Refill builds the visible list from those rows. A cabinet click sends a
 * request and leaves the cabinet's kind in the headquarters view, where the menu opened later by
 * OpenCabinetMenu reads it back. Both windows are reached through session slots, which are cleared
 * when the windows close.
 */
#include "features/orgs/ZoneStoreForm.h"

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/orgs/EditorWindowParts.h"
#include "features/orgs/Workshop.h"
#include "net/requests/OrgRequests.h"
#include "scene/Fep_KDraw.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/FeatureWindowLink.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

// ---- The store window ----

TFep_ZoneStoreForm::TFep_ZoneStoreForm() {
  FList = new TFep_ListBox6(this);
  FList->PageOwner = this;
  SetUpStoreWindow(*this, *FList, FPageUp, FPageDown, FClose, [this](int32_t By) { StepPage(FPage, By, *FList); },
                   [this] { Close(); });
}

// Code 0 marks a free row, so a record with that code takes up no place and the next call
// overwrites it. Equal codes are not merged; each gets its own row.
void TFep_ZoneStoreForm::AddItem(int32_t Code, int32_t Total, int32_t Used) {
  for (TRow& row : FRows) {
    if (row.Code != 0) continue;
    row = {Code, Total, Used};
    return;
  }
}

// The first catalogue with a non-empty name wins, so the search order matters when a code occurs
// in several. An empty result tells Refill to leave the row out.
std::string TFep_ZoneStoreForm::ItemName(int32_t Code) {
  if (Code == 75) Code = 76;
  if (Code == 77) Code = 78;
  for (const TFep_KDraw::TCatalogue which : {TFep_KDraw::kCatalogueC, TFep_KDraw::kCatalogueA, TFep_KDraw::kCatalogueB})
    if (const char* name = TFep_KDraw::NameOfBase(which, Code); *name) return name;
  return std::string();
}

// On map 9606, code 85 is hidden while 80, 91 and 96 are listed; on a map outside the named
// grounds, 85 is listed too.
bool TFep_ZoneStoreForm::Listed(int32_t Code, int32_t Map) {
  if (Map < 9606 || Map > 9613 || Code > 95) return true;
  switch (Code) {
    case 2: case 12: case 13: case 42: case 75: case 76: case 79: return false;
    default: return Code < 81 || Code > 90;
  }
}

void TFep_ZoneStoreForm::Refill() {
  FList->Clear();
  for (const TRow& row : FRows) {
    if (row.Code == 0) continue;
    const std::string name = ItemName(row.Code);
    if (name.empty()) continue;
    // The last value is what remains: a total of 10 with 3 used shows 7.
    FList->AddItem(StoreRow(name, row.Total, row.Total - row.Used));
  }
}

void TFep_ZoneStoreForm::PageUp() { StepPage(FPage, -1, *FList); }

void TFep_ZoneStoreForm::PageDown() { StepPage(FPage, 1, *FList); }

void TFep_ZoneStoreForm::Close() {
  // The slot is cleared before the form is dismissed, so a later store message opens a new window
  // instead of refilling this one.
  ForgetSessionSlot(&TOrgsState::wb_ZoneStoreForm, this);
  DismissForm(this);
}

void TFep_ZoneStoreForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TFep_ZoneStoreForm::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  Paint();
  DrawListAndButtons(*FList, {FPageUp, FPageDown, FClose}, h);
}

void ShowZoneStore(int32_t Map, const std::vector<TZoneStoreRecord>& Records) {
  // A message about a map other than the character's present one is dropped.
  if (Map != TFep_KBuildingNPC::CharacterMap()) return;
  if (!SessionSlot(&TOrgsState::wb_ZoneStoreForm)) {
    TFep_ZoneStoreForm* w = OpenSessionWindow(&TOrgsState::wb_ZoneStoreForm);
    if (!w) return;
    w->SetVisible(true);
    for (const TZoneStoreRecord& r : Records)
      if (TFep_ZoneStoreForm::Listed(r.Code, Map)) w->AddItem(r.Code, r.Total, r.Used);
  }
  SessionSlot(&TOrgsState::wb_ZoneStoreForm)->Refill();
}

// ---- The cabinet's menu ----

TFep_BoxSelectMenu::TFep_BoxSelectMenu() {
  Picture = WidgetPaint().PictureNo("ivt006");
  // Without a headquarters view the menu opens at (0, 0).
  const TFep_KDraw* v = wb_KDraw;
  SetBounds(v ? v->FMouseX : 0, v ? v->FMouseY : 0, 100, 90);
  FList = new TFep_ListBox7(this);
  FList->MenuOwner = this;
  FList->SetBounds(20, 20, 70, 60);
  FList->SetRowHeight(18);
  FList->SetVisible(true);
  for (const char* row : {"储存物品", "领取物品", "取消"}) FList->AddItem(row);
}

// Covers a menu freed by another way than CloseMenu, which would otherwise leave its slot pointing
// at a dead form.
TFep_BoxSelectMenu::~TFep_BoxSelectMenu() {
  ForgetSessionSlot(&TOrgsState::wb_BoxSelectMenu, this);
}

void TFep_BoxSelectMenu::OpenBankItemWindow() {
  OpenBankServiceWindow(2);
}

uint8_t TFep_BoxSelectMenu::BoxKindFlag() const { return wb_KDraw ? wb_KDraw->FCabinetKind : 0; }

void TFep_BoxSelectMenu::CloseMenu() {
  ForgetSessionSlot(&TOrgsState::wb_BoxSelectMenu, this);
  DismissForm(this);
}

void TFep_BoxSelectMenu::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TFep_BoxSelectMenu::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  Paint();
  FList->Draw(h);
}

void OpenCabinetMenu(bool Refused) {
  if (Refused) return AddNotice("你无权使用此柜");
  // One menu at most: a second cabinet message keeps the open one.
  if (SessionSlot(&TOrgsState::wb_BoxSelectMenu)) return;
  if (TFep_BoxSelectMenu* w = OpenSessionWindow(&TOrgsState::wb_BoxSelectMenu)) w->SetVisible(true);
}

// ---- Clicks on the buildings ----

void ConfirmRest(bool Ok) {
  if (Ok) GameContext().Send(SendTypedRequest, 6, 0, 0, std::string());
}

void ClickZoneBuilding(const TFep_NPCModule& Building) {
  TFep_KDraw* v = wb_KDraw;
  // The request carries the opposite of the flag: models 72 and 80 send byte 0 and store kind 1,
  // models 73 and 74 send byte 1 and store kind 0. The byte is a raw value, not a digit character.
  const auto cabinet = [v](uint8_t Locked) {
    GameContext().Send(SendHQRequest, 9, 0, std::string(1, static_cast<char>(Locked ? 0 : 1)), false);
    if (v) v->FCabinetKind = Locked;
  };
  switch (Building.FModel) {
    case 3: case 33: case 34: case 35:
      // Only asks; the rest request leaves from ConfirmRest, and a "no" sends nothing.
      if (wb_OKCancelForm) wb_OKCancelForm->Confirm(0, "是否要休息？", [](bool ok, int32_t) { ConfirmRest(ok); });
      return;
    case 72: case 80: return cabinet(1);
    case 73: case 74: return cabinet(0);
    case 93: case 94: case 95: case 96: case 97: case 160: case 161: case 162:
      return OpenWorkshopMenu(Building.FModel);
    default: return;
  }
}
