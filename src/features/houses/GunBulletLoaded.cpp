/*
 * Moves bullets one at a time between the player's bag and the chosen gun, with a request for each
 * move. OpenGunLoading checks the index, makes the window when the session slot is empty, and has
 * Create fill both grids from bag section 3 and the gun's record. Drops and right-clicks then meet
 * in SendMove, which names the gun to the server and shifts the bag count. Gun() looks the record
 * up again at each use, so the loaded and free figures follow the shared service rooms state,
 * while FCapacity keeps the value Create gave it.
 */
#include "features/houses/GunBulletLoaded.h"

#include <array>
#include <string>

#include "engine/util/FrameClock.h"
#include "features/houses/ServiceRoomsState.h"
#include "features/houses/ServiceWindowKit.h"
#include "hud/NoteForm.h"
#include "net/requests/HousesRequests.h"
#include "ui/CloseButton.h"
#include "ui/Ozm_Grid.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

// Paint picks these by position and not in order: 2 goes with the bag's count, 3 and 4 with the
// gun's loaded and free counts.
constexpr std::array<const char*, 5> kGunLabels{"枪枝名称: ", "攻击范围: ", "剩余弹量: ", "目前弹量: ", "剩余空间: "};
constexpr uint16_t kGunLabelColour = 31;

void GunFullNotice() { note_form::Notice("你的枪枝已无法再装填子弹了"); }

}  // namespace

Twix_GunBulletLoaded::Twix_GunBulletLoaded() {
  SetBounds(160, 30, 570, 449);
  Picture = WidgetPaint().PictureNo("lote06");
  FBagGrid = new TOzm_Grid(this);
  FBagGrid->SetBounds(35, 202, 232, 168);
  FBagGrid->SetPicture("market03");
  FBagGrid->Build(4, 5, 1, 6);
  FBagGrid->NoSwap = 1;
  FBagGrid->AttachScrollBar(TRect{208, 0, 27, 168}, "scr001", TRect{212, 5, 18, 20}, "scr002", TRect{212, 144, 18, 20},
                            "scr003", TRect{209, 28, 24, 20}, 120, 4);
  // A drop's item arguments are not used: the handler takes each drop as one bullet.
  FBagGrid->OnItemIn = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) { return OnBagDrop(); };
  FBagGrid->OnCellRightDown = [this](uint16_t Item, uint16_t Value, uint8_t Tag, uint8_t, uint16_t Slot, int32_t) {
    OnBagRightClick(Item, Value, Tag, Slot);
  };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(525, 25, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_GunBulletLoaded::~Twix_GunBulletLoaded() {
  ForgetSessionWindow(this, &THousesState::wb_GunBulletLoaded);
}

const TServiceGun* Twix_GunBulletLoaded::Gun() const {
  const TServiceRoomsState* s = ServiceRoomsState();
  // Index 1 reads Guns[0]. Zero would pass the size test and then wrap to a huge subscript, hence
  // the separate lower bound.
  if (!s || FGunIndex < 1 || static_cast<size_t>(FGunIndex) > s->Guns.size()) return nullptr;
  return &s->Guns[static_cast<size_t>(FGunIndex - 1)];
}

bool Twix_GunBulletLoaded::Create(int32_t GunIndex) {
  // Set before the lookup, because Gun() reads FGunIndex.
  FGunIndex = GunIndex;
  const TServiceGun* gun = Gun();
  if (!gun) return false;
  FBagBullets = 0;
  if (const Twb_Role* role = GameContext().Role()) {
    const TRoleBagSection& bag = role->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // Each matching entry counts as one bullet; its Value is not read as a quantity.
      if (e.Item != gun_loading::kBullet) continue;
      FBagGrid->AddItem(1, e.Item, e.Value, e.Wear, 1);
      ++FBagBullets;
    }
  }
  // With 2 loaded and 4 free the capacity is 6, ShownCells gives 4 and the grid is 4 + 40 * 4 =
  // 164 high. At capacity 0 no gun grid is made, so the right-click handlers must test FGunGrid.
  FCapacity = static_cast<uint8_t>(gun->Loaded + gun->Free);
  if (FCapacity > 0) {
    FGunGrid = new TOzm_Grid(this);
    const int32_t cells = gun_loading::ShownCells(FCapacity);
    FGunGrid->SetBounds(387, 200, 44, 4 + 40 * cells);
    FGunGrid->Build(static_cast<uint8_t>(cells), 1, 1, 7);
    FGunGrid->NoSwap = 1;
    if (FCapacity >= 4)
      FGunGrid->AttachScrollBar(TRect{44, 0, 27, 164}, "scr001", TRect{48, 5, 18, 20}, "scr002",
                                TRect{48, 140, 18, 20}, "scr003", TRect{45, 28, 24, 20}, 116, 4);
    FGunGrid->OnItemIn = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
      return OnGunDrop();
    };
    FGunGrid->OnCellRightDown = [this](uint16_t Item, uint16_t Value, uint8_t Tag, uint8_t, uint16_t Slot, int32_t) {
      OnGunRightClick(Item, Value, Tag, Slot);
    };
    // Just the number of loaded bullets is used, so their cells are made up here with value 0 and
    // kLoadedTag.
    for (uint8_t k = 0; k < gun->Loaded; ++k) FGunGrid->AddItem(1, gun_loading::kBullet, 0, gun_loading::kLoadedTag, 1);
  }
  FLastMove = wb_NowTime;
  return true;
}

void Twix_GunBulletLoaded::Open() { BringModal(this); }

void Twix_GunBulletLoaded::Close() { EndWindow(this, SessionSlotRef(&THousesState::wb_GunBulletLoaded)); }

// Load true means bag to gun, so the bag count falls by one; false is the way back. The grids'
// cells are not touched here: the right-click handlers move them on their own.
void Twix_GunBulletLoaded::SendMove(bool Load) {
  const TServiceGun* gun = Gun();
  if (Twb_MsgSender* rq = GameContext().Requests(); gun && rq)
    SendGunBullet(*rq, Load, gun->Item, gun->Value, gun->Tag);
  FBagBullets += Load ? -1 : 1;
}

bool Twix_GunBulletLoaded::OnGunDrop() {
  const TServiceGun* gun = Gun();
  // The room left comes from the gun's record, not from the cells in the grid. False refuses the
  // drop.
  if (!gun || gun->Free == 0) {
    GunFullNotice();
    return false;
  }
  SendMove(true);
  return true;
}

bool Twix_GunBulletLoaded::OnBagDrop() {
  SendMove(false);
  return true;
}

void Twix_GunBulletLoaded::OnBagRightClick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot) {
  // A click 300 after the last move is ignored without a notice, one at 500 is taken. Drops
  // neither test nor set FLastMove.
  if (wb_NowTime - FLastMove < gun_loading::kMoveGap || !FGunGrid) return;
  const TServiceGun* gun = Gun();
  if (!gun || gun->Free == 0) {
    GunFullNotice();
    return;
  }
  // A right-click drags nothing, so after the request the handler itself takes the cell out of one
  // grid and adds it to the other, with item, value and tag unchanged.
  SendMove(true);
  FBagGrid->RemoveItem(Item, Value, Tag, 1, Slot);
  FGunGrid->AddItem(1, Item, Value, Tag, 1);
  FLastMove = wb_NowTime;
}

void Twix_GunBulletLoaded::OnGunRightClick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot) {
  if (wb_NowTime - FLastMove < gun_loading::kMoveGap || !FGunGrid) return;
  SendMove(false);
  FGunGrid->RemoveItem(Item, Value, Tag, 1, Slot);
  FBagGrid->AddItem(1, Item, Value, Tag, 1);
  FLastMove = wb_NowTime;
}

void Twix_GunBulletLoaded::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  for (int k = 1; k <= 5; ++k) p.DrawPicture(p.PictureNo("bullet0" + std::to_string(k)), Left, Top, true);
  // From four bullets on, one picture covers the whole column. Below that each cell gets its own,
  // 40 apart like the grid's rows: three cells lie at 200, 240 and 280.
  const int cellPicture = p.PictureNo(FCapacity >= 4 ? "itmscrl" : "itmcell");
  if (FCapacity >= 4) {
    p.DrawPicture(cellPicture, Left + 387, Top + 200, true);
  } else {
    for (int k = 0; k < FCapacity; ++k) p.DrawPicture(cellPicture, Left + 387, Top + 200 + 40 * k, true);
  }
  const TServiceGun* gun = Gun();
  const auto label = [&](size_t k, const std::string& value, int x, int y) {
    p.DrawText(0, Left + x, Top + y, 1, std::string(kGunLabels[k]) + value, 20, 210, 0, kGunLabelColour, 0);
  };
  label(0, gun ? gun->Name : std::string(), 44, 25);
  label(2, std::to_string(FBagBullets), 44, 178);
  label(1, gun ? gun->Range : std::string(), 271, 258);
  label(3, std::to_string(gun ? gun->Loaded : 0), 271, 288);
  label(4, std::to_string(gun ? gun->Free : 0), 271, 318);
}

bool OpenGunLoading(int32_t GunIndex) {
  const TServiceRoomsState* s = ServiceRoomsState();
  if (!s || GunIndex < 1 || static_cast<size_t>(GunIndex) > s->Guns.size()) return false;
  // A window already in the slot is opened again as it stands; Create runs just for a new one, and
  // Open is not reached if it fails.
  if (!SessionSlot(&THousesState::wb_GunBulletLoaded)) {
    if (!MadeWindow(SessionSlotRef(&THousesState::wb_GunBulletLoaded)).Create(GunIndex)) return false;
  }
  SessionSlot(&THousesState::wb_GunBulletLoaded)->Open();
  return true;
}
