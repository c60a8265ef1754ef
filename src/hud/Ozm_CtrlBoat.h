#pragma once
// The ship the player steers: the ship control window's state that the ships at sea
// read and write: the player's post aboard, the anchor, the point the sailed distance
// is measured from, the hull frame of the compass and the crew. It exists only while
// the player is aboard; the window itself (its drawing, buttons and the server's
// reports) comes with the ship control window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TOzm_CtrlBoat {
 public:
  static constexpr size_t kCrewSlots = 7;

  // The crew stands on the cabin's deck: each member on the map without a deck
  // place gets the place of the ship's kind.
  void PlaceCrewInCabin(uint8_t ShipKind);
  // The post plan the captain sends when the ship sets sail; empty while no crew has
  // been given posts.
  std::string BuildDefaultPosts() const;
  // The window closes with the voyage.
  void Close();

  // The ship's id (its captain's character id) and its part codes, whose tens digit
  // is the part's kind.
  int32_t FShipId = 0;
  std::vector<uint8_t> FPartCodes;

  uint8_t FShipKind = 0;
  // The player stands at a mast, a gun or a repair post (not on stand-by).
  bool FOnMast = false, FOnGun = false, FOnRepair = false;
  uint8_t FAnchorFlag = 0;
  // The hint of command button 2 (anchor).
  std::string FAnchorHint;
  int32_t FAnchorX = 0, FAnchorY = 0;
  bool FLeaveRequested = false;
  bool FLoading = false;
  // The compass's hull frame, 1 to 8.
  uint8_t FShipFrame = 0;
  uint16_t FDurability = 0;
  // The character ids of the crew slots, 0 empty.
  std::array<int32_t, kCrewSlots> FCrew{};
};

// Null while no ship is controlled.
inline TOzm_CtrlBoat* wb_CtrlBoat = nullptr;

// The compass's hull frame of a direction code 0 to 7 (1, 8, 7, 6, 5, 4, 3, 2).
uint8_t ShipFrameOfDirection(uint8_t Direction);
