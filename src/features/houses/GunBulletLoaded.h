#pragma once
// The gun loading window: the bullets the bag carries in one grid, the chosen gun's
// bullet cells in the other. A bullet dragged or right-clicked across loads or unloads
// one, each move one request; right-click moves keep half a second apart.
#include <cstdint>

#include "ui/Form.h"

class Twb_CloseButton;
class TOzm_Grid;
struct TServiceGun;

namespace gun_loading {
constexpr uint16_t kBullet = 58214;
// The tag the gun's own bullets carry.
constexpr uint8_t kLoadedTag = 200;
// The least time between two right-click moves, and after the window opens.
constexpr uint32_t kMoveGap = 500;
// The gun's cells the window shows: all of them up to four.
constexpr int32_t ShownCells(int32_t Capacity) { return Capacity < 4 ? Capacity : 4; }
}  // namespace gun_loading

class Twix_GunBulletLoaded : public Twb_Form {
 public:
  Twix_GunBulletLoaded();
  ~Twix_GunBulletLoaded() override;

  // Fills the window for gun Index (1-based) of the gun list; false (nothing shown)
  // for an index outside it.
  bool Create(int32_t GunIndex);
  void Open();
  void Close();

  // The grids' moves: true when a drop is taken.
  bool OnGunDrop();
  bool OnBagDrop();
  void OnBagRightClick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot);
  void OnGunRightClick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot);

  void Paint() override;

  // The gun this window serves; null when the list no longer holds it.
  const TServiceGun* Gun() const;

  int32_t FGunIndex = 0;
  int32_t FBagBullets = 0;
  uint8_t FCapacity = 0;
  uint32_t FLastMove = 0;
  TOzm_Grid* FBagGrid = nullptr;
  TOzm_Grid* FGunGrid = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  void SendMove(bool Load);
};

// The gun list's pick: the window for gun Index, made once; false when the index is
// outside the list (nothing opens).
bool OpenGunLoading(int32_t GunIndex);
