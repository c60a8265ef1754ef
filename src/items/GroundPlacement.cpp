#include "items/GroundPlacement.h"

#include <cstdlib>
#include <string>

#include "engine/util/GameNotice.h"
#include "net/requests/GameHallRequests.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/WalkGrounds.h"

namespace placement {

namespace {

constexpr int32_t kCell = 16;
constexpr int32_t kReach = 100;
constexpr uint8_t kNoSlot = 255;
constexpr int kCampfireSub = 0x10, kPlantSub = 0x5A;

struct TRule {
  const char* Blocked;
  uint8_t SpacingKind;
  const char* Spacing;
  int Sub;
};

const TRule& RuleOf(TPlaced What) {
  static const TRule rules[] = {
      {"此地不能生火", 2, "此地不能生火", kCampfireSub},
      {"此地不能种南瓜", 2, "南瓜之间不能太靠近", kPlantSub},
      {"此地不能种", 5, "树之间不能太靠近", kPlantSub},
      {"此地不能堆雪人", 4, "雪人之间不能太靠近", kPlantSub},
      {"此地不能堆沙堡", 6, "沙堡之间不能太靠近", kPlantSub},
  };
  return rules[static_cast<size_t>(What)];
}

// An object stands on the ground it covers and the rows around it: the clicked cell,
// two rows above and three below must all be free.
bool GroundBlocked(int32_t x, int32_t y) {
  if (!wb_TileGround) return true;
  const int32_t cx = x / kCell, cy = y / kCell;
  for (int32_t dy = -2; dy <= 3; ++dy)
    if (wb_TileGround->IsBlocked(cx, cy + dy)) return true;
  return false;
}

// A campfire may be lit along a row or a column of the figure; the plants and the
// figures want it close in both directions.
bool TooFar(TPlaced What, int32_t x, int32_t y) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return true;
  const int32_t dx = std::abs(own->GetX() - x), dy = std::abs(own->GetY() - y);
  if (What == TPlaced::Campfire) return dx > kReach && dy > kReach;
  return dx > kReach || dy > kReach;
}

std::string U16(int32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

void ResetCursor() {
  if (wb_Cursor) wb_Cursor->Reset();
}

}  // namespace

bool Place(TPlaced What) {
  const TRule& rule = RuleOf(What);
  const int32_t mouseX = wb_MenuHandler ? wb_MenuHandler->MouseX : 0;
  const int32_t mouseY = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  const int32_t x = (wb_MapCtrl ? wb_MapCtrl->FViewX : 0) + mouseX;
  const int32_t y = (wb_MapCtrl ? wb_MapCtrl->FViewY : 0) + mouseY;
  const char* refusal = nullptr;
  if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF || GroundBlocked(x, y)) refusal = rule.Blocked;
  else if (SessionSlot(&TWorldState::wb_ItemNpcManager) && SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(x, y, rule.SpacingKind)) refusal = rule.Spacing;
  else if (TooFar(What, x, y)) refusal = "距离太远";
  if (refusal) {
    AddNotice(refusal, 0);
    ResetCursor();
    return false;
  }
  if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, rule.Sub, U16(x) + U16(y));
  if (What == TPlaced::Campfire) {
    ResetCursor();
  } else if (wb_Cursor && wb_Cursor->ShortcutSlot != kNoSlot) {
    // From the short-cut bar the slot gives up the item; from the bag the cursor stays
    // armed for the next one.
    if (wb_Role1) wb_Role1->ClearShortcutItem(wb_Cursor->ShortcutSlot);
    ResetCursor();
  }
  return true;
}

}  // namespace placement

void PlaceCampfire() { placement::Place(placement::TPlaced::Campfire); }
void PlacePumpkin() { placement::Place(placement::TPlaced::Pumpkin); }
void PlaceTree() { placement::Place(placement::TPlaced::Tree); }
void PlaceSnowman() { placement::Place(placement::TPlaced::Snowman); }
void PlaceSandcastle() { placement::Place(placement::TPlaced::Sandcastle); }
void CampfireSecondClick() {}

void ArmPlacement(placement::TPlaced What, bool FromShortcut) {
  if (!wb_Cursor) return;
  auto action = [What](TMouseButton, TShiftState) { placement::Place(What); };
  // The short-cut bar has already noted its slot on the cursor; from the bag there is
  // none.
  if (!FromShortcut) {
    wb_Cursor->SetClickAction(action);
    return;
  }
  wb_Cursor->OneShot = 1;
  wb_Cursor->ClickAction = action;
}
