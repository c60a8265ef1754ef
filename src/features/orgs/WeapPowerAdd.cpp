/*
 * Lets the player pair one ancient weapon with one attribute crystal and asks the server for the
 * upgrade. Open lists the bag's candidates on the strip; a drop on a slot runs an Accept method
 * that checks the piece and records it, and a drop back on the strip clears that record. Confirm
 * reads these records, not the grids, so a slot and its record must change together. Both buttons
 * end in Close, which takes effect once.
 */
#include "features/orgs/WeapPowerAdd.h"

#include <utility>

#include "engine/util/GameNotice.h"
#include "features/orgs/OrgWindowParts.h"
#include "features/orgs/Workshop.h"
#include "features/orgs/WorkshopRules.h"
#include "items/ItemUseChecks.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

Tqor_WeapPowerAdd::Tqor_WeapPowerAdd() {
  SetBounds(277, 24, 483, 363);
  Picture = WidgetPaint().PictureNo("psn001");
  FConfirmButton = OrgButton<Twb_Button>(this, "famark24", false, 100, 385, 70, 30, [this] { Confirm(); });
  FCloseButton = OrgButton<Twb_Button>(this, "advskl01", false, 200, 385, 70, 30, [this] { Close(); });
  FStrip = WorkshopStrip(*this);
  FWeaponSlot = WorkshopSlot(*this, 110);
  FCrystalSlot = WorkshopSlot(*this, 204);
  FStrip->OnItemIn = [this](uint16_t item, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    return OnStripDrop(item);
  };
  FWeaponSlot->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return AcceptWeapon(item, value, tag);
  };
  FCrystalSlot->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return AcceptCrystal(item, value, tag);
  };
  SetVisible(true);
}

Tqor_WeapPowerAdd::~Tqor_WeapPowerAdd() {
  ForgetSessionSlot(&TOrgsState::wb_WeapPowerAdd, this);
}

void Tqor_WeapPowerAdd::Open() {
  FillItemStrip();
  ShowOrgWindowModal(this);
}

void Tqor_WeapPowerAdd::FillItemStrip() {
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  // The cells are counted from the whole section, not from the matches, so each match has room: 12
  // used entries with 3 matches give 12 cells.
  ResetWorkshopStrip(*FStrip, {static_cast<size_t>(UsedOf(role->Bag(1))), 1, 1,
                               static_cast<size_t>(UsedOf(role->Bag(4)))});
  const int32_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
  // The weapons of this ground from the bag's first section, then the crystals of
  // its fourth, in bag order.
  const TRoleBagSection& weapons = role->Bag(1);
  for (int32_t i = 0; i < UsedOf(weapons); ++i) {
    const TRoleBagEntry& e = weapons.Entries[static_cast<size_t>(i)];
    // Item 11182 is position 2 of its family and belongs to ground 9606, so it is listed there and
    // not on 9607.
    if (e.Item != 0 && workshop::AncientWeaponMap(e.Item) == map) FStrip->PutItem(1, e.Item, e.Value, e.Wear, e.State);
  }
  const TRoleBagSection& stones = role->Bag(4);
  for (int32_t i = 0; i < UsedOf(stones); ++i) {
    const TRoleBagEntry& e = stones.Entries[static_cast<size_t>(i)];
    if (workshop::IsAttributeCrystal(e.Item)) FStrip->PutItem(4, e.Item, e.Value, e.Wear, e.State);
  }
  ShowFirstFilledTab(*FStrip);
}

bool AncientWeaponRegistered(uint16_t Item, uint16_t Value) {
  // A record of value 0 counts as empty; without that test a piece of value 0 could match one.
  for (const TAttrWeaponRecord& r : AttrWeaponTables().Weapons)
    if (r.Value != 0 && r.Value == Value && r.Item == Item) return true;
  return false;
}

// The checks come before the assignment, so a refused drop leaves the earlier record as it was.
// The strip must still show its first tab, where the weapons lie; an unregistered weapon is
// refused without a notice.
bool Tqor_WeapPowerAdd::AcceptWeapon(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (FStrip->Tag != 0 || !workshop::IsAncientWeapon(Item)) {
    AddNotice("请挑选上古武器", 0);
    return false;
  }
  if (!AncientWeaponRegistered(Item, Value)) return false;
  FWeapon = {Item, Value, Tag};
  return true;
}

bool Tqor_WeapPowerAdd::AcceptCrystal(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!workshop::IsAttributeCrystal(Item)) {
    AddNotice("请放入属性水晶", 0);
    return false;
  }
  FCrystal = {Item, Value, Tag};
  return true;
}

// The item number alone tells which record to clear, as the weapon and crystal ranges do not
// overlap. A record left standing would let Confirm send a piece that is back on the strip.
bool Tqor_WeapPowerAdd::OnStripDrop(uint16_t Item) {
  // The grid itself empties the slot the piece came from.
  if (workshop::IsAncientWeapon(Item)) FWeapon = {};
  if (workshop::IsAttributeCrystal(Item)) FCrystal = {};
  return true;
}

void Tqor_WeapPowerAdd::Confirm() {
  // The weapon goes by its value, the crystal by its item number. With a slot empty or no sender
  // nothing is sent, and the window closes all the same.
  if (FWeapon.Item != 0 && FCrystal.Item != 0)
    if (Twb_MsgSender* s = GameContext().Requests()) SendAncientWeaponUpgrade(*s, FWeapon.Value, FCrystal.Item);
  Close();
}

void Tqor_WeapPowerAdd::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_WeapPowerAdd);
}

void Tqor_WeapPowerAdd::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Tqor_WeapPowerAdd::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_GrBasic::Draw(handler);
  DrawWorkshopTexts(*this, "属性升级", "上古武器", "属性水晶");
  for (TOzm_Grid* g : {FStrip, FWeaponSlot, FCrystalSlot}) DrawWorkshopGrid(*g, handler);
  for (Twb_Button* b : {FConfirmButton, FCloseButton}) b->Draw(handler);
}

void OpenWeaponPowerWindow() {
  if (SessionSlot(&TOrgsState::wb_WeapPowerAdd) || !wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_WeapPowerAdd).Open();
}
