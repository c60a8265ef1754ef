#pragma once
// Items the server scatters over the map: each flies from one start point to its own
// landing point on an arc, with its shadow on the ground beneath it, and becomes an
// ordinary ground item once it lands. One scattering manager exists at a time, held
// in wb_GushItemMrg: made by the first such message, freed one update after its last
// item landed, or at a map change (which drops every item still in the air).
//
// Payload (after the message's sub-code), little-endian: u8 mode (1: the source figure
// stands at the start point while items fly), u16 start x, u16 start y, then records
// of 9 bytes: u16 item, u16 value, u8 tag, u16 landing x, u16 landing y.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "world/MapObject.h"

class TTol_GushItem : public TMapObject {
 public:
  static constexpr uint32_t kStepTime = 50;

  TMapObjectKind MapKind() const override { return TMapObjectKind::GushItem; }

  uint16_t ItemNo = 0, Value = 0;
  uint8_t Tag = 0;
  int32_t X = 0, Y = 0;
  int32_t Height = 0;  // negative is above the ground
  int32_t PrevX = 0, PrevY = 0, PrevHeight = 0;
  int32_t StartX = 0, StartY = 0, TargetX = 0, TargetY = 0;
  int32_t Distance = 0;
  int32_t Speed = 0;  // pixels per second along the ground
  int32_t Half = 0;
  int32_t Peak = 0;  // -50 .. -149
  double ArcFactor = 0;
  // cos of the x sign angle (+1 right, -1 left) and sin of the y sign angle (+1 above
  // or level, -1 below).
  int32_t SignX = 1, SignY = 1;
  double Slope = 0;
  double Angle = 0;
  uint32_t StartTime = 0, StepTime = 0;
  bool Arrived = false;
  bool InUse = false;

  // From the present position to the target; a target under 5 pixels away is
  // reached at once.
  void StartFlight();
  // Advances the flight from the frame clock, at most every 50 ms.
  void Step();
  void Draw(int32_t ViewX, int32_t ViewY);
};

class TTol_GushItemMrg {
 public:
  static constexpr int32_t kMaxItems = 1999;
  static constexpr size_t kRecordBytes = 9;
  static constexpr int32_t kSourceNpc = 38708;

  TTol_GushItemMrg() = default;
  ~TTol_GushItemMrg();
  TTol_GushItemMrg(const TTol_GushItemMrg&) = delete;
  TTol_GushItemMrg& operator=(const TTol_GushItemMrg&) = delete;

  uint8_t Mode = 0;
  int32_t SlotCount = 0;
  std::array<std::unique_ptr<TTol_GushItem>, 2000> Slots;

  // A payload under 5 bytes is ignored; a trailing part of a record is dropped.
  void AddFromMessage(std::string_view Payload);
  // Enters the items flying in the visible part of the map into the view's draw list.
  void AddToDrawList(int32_t ViewX, int32_t ViewY);
  // Steps every flight and hands the landed items to the ground; true when no item was
  // in the air at this update (the owner then releases the manager).
  bool Update();
  void CancelFlight(uint16_t ItemNo, uint16_t Value, int32_t TargetX, int32_t TargetY, uint8_t Tag);
  void FreeAll();
  // Frees the manager in wb_GushItemMrg, if any.
  static void Release();

 private:
  void ShowSourceNpc(bool Shown, int32_t X, int32_t Y) const;
};

inline TTol_GushItemMrg* wb_GushItemMrg = nullptr;

// What the message handler does with a scattering message: the manager is made when
// there is none and takes the payload.
void AddGushItems(std::string_view Payload);
// The map view's finishing pass: one update, and the manager freed once it is done.
void RunGushItems();
