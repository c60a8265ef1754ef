/*
 * Looks up the maze pictures once at construction, then draws the plan and the lit rooms' markers
 * in Draw, which asks MazeRoomLit afresh each time and so needs no update call.
 */
#include "features/contests/ShowMap.h"

#include <string>

#include "features/contests/MapEvents.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"

namespace {
constexpr int32_t kShowMapLeft = 200, kShowMapTop = 100;
constexpr int32_t kRoomStepX = 60, kRoomStepY = 90, kFirstRoomX = 60 - 8, kFirstRoomY = 30;
constexpr uint8_t kMazeBattleScene = 2;
}  // namespace

Tqor_ShowMap::Tqor_ShowMap() {
  Left = kShowMapLeft;
  Top = kShowMapTop;
  IWidgetPaint& p = WidgetPaint();
  FMazePicture = p.PictureNo("maze");
  for (int32_t n = 1; n <= kRooms; ++n) FRoomPictures[static_cast<size_t>(n - 1)] = p.PictureNo("maze_" + std::to_string(n));
  Visible = false;
}

TPoint Tqor_ShowMap::RoomAt(int32_t Room) {
  // Rooms count from 1: room 8 is column 1, row 1, so its marker goes to 200 + 52 + 60 = 312
  // across and 100 + 30 + 90 = 220 down.
  const int32_t column = (Room - 1) % kRoomsPerRow, row = (Room - 1) / kRoomsPerRow;
  return TPoint{kShowMapLeft + kFirstRoomX + kRoomStepX * column, kShowMapTop + kFirstRoomY + kRoomStepY * row};
}

void Tqor_ShowMap::Draw(Twb_MenuHandler& handler) {
  // In this scene nothing is drawn and the hover is not taken, while Visible keeps its value, so
  // the overlay returns once the scene changes.
  if (!Visible || CurrentSceneKind() == kMazeBattleScene) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FMazePicture, Left, Top, true);
  for (int32_t n = 1; n <= kRooms; ++n) {
    if (!MazeRoomLit(n)) continue;
    const TPoint at = RoomAt(n);
    p.DrawPicture(FRoomPictures[static_cast<size_t>(n - 1)], at.X, at.Y, true);
  }
  // No size to test the mouse against: it is under the mouse wherever that is.
  handler.Hover = this;
  DrawChildren(handler);
}
