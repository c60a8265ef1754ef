// How far from the figure a work tool or a craft tool reaches: seeds and farm tools
// work close by, picks and axes a little further, rods cast far.
#include "world/Fep_Work.h"
#include "world/Man.h"
#include "world/MapView.h"
#include "world/Role.h"

namespace {

// The squared reach of a work item in screen pixels; -1 for an item without one.
int64_t WorkReachSquared(uint32_t Item) {
  switch (TFep_Work::ToolClass(Item)) {
    case 4: case 5: return 3600;  // seeds and farm tools: 60 pixels
    case 1: case 3: return 6400;  // axes and picks: 80
    case 2: return Item == 45002 || Item == 45405 || Item == 45425 ? 32400 : 22500;  // rods: 180 or 150
    default: return -1;
  }
}

int64_t CraftReachSquared(uint32_t Item) {
  switch (Item) {
    case 45003: case 45004: case 45009: case 45012: case 45013: case 45019: case 45022: case 45025: return 25600;
    default: return -1;
  }
}

bool WithinReach(const Twb_Man& Man, int64_t Reach, int32_t Sx, int32_t Sy) {
  if (Reach < 0) return false;
  const int64_t viewX = wb_MapView ? wb_MapView->FViewX : 0;
  const int64_t viewY = wb_MapView ? wb_MapView->FViewY : 0;
  const int64_t dx = Man.GetX() - viewX - Sx;
  const int64_t dy = Man.GetY() - viewY - Sy;
  return dx * dx + dy * dy <= Reach;
}

}  // namespace

bool Twb_Man::IsPointNearForHeldItem(int32_t Sx, int32_t Sy) const {
  return wb_Role1 && WithinReach(*this, WorkReachSquared(wb_Role1->FWorkTool), Sx, Sy);
}

bool Twb_Man::IsPointNearForSecondItem(int32_t Sx, int32_t Sy) const {
  return wb_Role1 && WithinReach(*this, CraftReachSquared(wb_Role1->FCraftTool), Sx, Sy);
}
