#pragma once
// One non-player character of the current map: where it stands and walks, how it
// looks (a copy of its NPC table record), the lines over its head and the event it
// runs when the player talks to it. Kept by the NPC table (NPCManager.h).
#include <array>
#include <cstdint>
#include <string>

#include "engine/tables/NpcRecord.h"
#include "world/MapObject.h"

class Twb_NPC : public TMapObject {
 public:
  static constexpr uint32_t kSelectGap = 800;  // ms between two accepted selections
  static constexpr uint32_t kChatterMs = 4000;
  static constexpr uint32_t kBubbleMs = 2000;
  // The sea headquarters' holy beast, on the headquarters map 2885.
  static constexpr int32_t kSeaBeastCode = 56666;

  Twb_NPC();
  TMapObjectKind MapKind() const override { return TMapObjectKind::Npc; }

  // Copies the NPC table record at the index (0..10,000); false for an index outside.
  bool LoadTableRecord(int32_t Index);
  // One frame: the figure's animation, its walk or rest, the bubble's end, the chatter.
  void Tick();
  // The beast of the sea headquarters takes the figure of the beast's level.
  void WearSeaBeastFigure();
  // Stores the shown byte; on map 8000 the codes 39003 and 39007 stay hidden.
  void SetShown(uint8_t Value);
  // Recomputes the shown flag by the code, map and time rules.
  void UpdateShown();
  // A speech bubble for 2,000 ms.
  void Say(const std::string& Text);
  // Ends the walk where the NPC stands.
  void StopHere();
  // The facing (0 up, counter-clockwise to 7 up-right) toward a point.
  static uint8_t FacingToward(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);
  // Whether the period lies in the NPC's time window (first .. last, wrapping).
  bool InTimeWindow(int32_t Period) const;
  // The player clicked the NPC.
  void DoSelect();

  // Drawing by the map view: the sprite, then the name lines, the chatter and the
  // bubble over it.
  void DrawSprite(int32_t ViewX, int32_t ViewY);
  void DrawName(int32_t ViewX, int32_t ViewY);
  void DrawChatter(int32_t ViewX, int32_t ViewY);
  void DrawBubble(int32_t ViewX, int32_t ViewY);

  uint16_t GetFigure() const { return FRecord.Word25; }
  uint8_t GetSchool() const { return FRecord.Byte82; }
  int16_t GetReputation() const { return static_cast<int16_t>(FRecord.Word83); }

  uint16_t FKey = 0;   // the map object's event
  uint16_t FCode = 0;  // NPC table id
  int32_t FX = 0, FY = 0;
  uint8_t FFacing = 4;
  uint8_t FShown = 0;
  uint8_t FMoveKind = 0;  // 0 stands, 1 shuttles A-B, 2..5 wanders round A
  int32_t FAX = 0, FAY = 0, FBX = 0, FBY = 0;
  std::array<uint8_t, 5> FWindow1{}, FWindow2{};  // byte 3: first / last period shown
  uint8_t FMotion = 0;                              // 0 resting, 1 walking
  int32_t FBubbleDX = 0, FBubbleDY = 0;
  uint8_t FBubbleShown = 0;
  uint32_t FBubbleTime = 0;
  std::string FBubbleText;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FSpeed = 150;  // pixels per 2,000 ms
  uint32_t FLegTime = 0, FWalkFrameTime = 0, FRestStart = 0, FRestTime = 0;
  uint32_t FSelectTime = 0;
  int32_t FLegX = 0, FLegY = 0;
  uint8_t FFrame = 0;
  uint16_t FFrameInterval = 120;
  uint8_t FSlotNo = 0;
  uint8_t FInBattle = 0;
  std::string FName;  // at most 20 bytes
  NpcRecord FRecord{};
  int32_t FChatterId = 0;
  std::string FChatterText;
  uint32_t FChatterTime = 0;
  std::array<std::string, 10> FChatterLines;
  uint16_t FDisplayFigure = 0;
  // The state byte the map events give an event NPC.
  uint8_t FEventState = 0;

 private:
  void ChooseTarget();
  void WalkStep();
};
