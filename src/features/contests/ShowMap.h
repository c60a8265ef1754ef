#pragma once
// The maze overlay of the game stage: the plan of the maze's eighteen rooms, three
// rows of six, with a marker on every room the maze event has lit. Created, put on
// the window stack and freed by the stage controller (not in the cross-server area);
// the bag's maze map shows it, and the next key or click hides it. It has no size, so
// while it shows it is the widget under the mouse everywhere.
#include <array>
#include <cstdint>

#include "platform/Types.h"
#include "ui/Form.h"

class Tqor_ShowMap : public Twb_Form {
 public:
  static constexpr int32_t kRooms = 18, kRoomsPerRow = 6;
  Tqor_ShowMap();

  // Where room n's marker goes on the screen.
  static TPoint RoomAt(int32_t Room);

  void Draw(Twb_MenuHandler& handler) override;

 private:
  int32_t FMazePicture = -1;
  std::array<int32_t, kRooms> FRoomPictures{};
};

