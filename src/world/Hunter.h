#pragma once
// One roaming monster of the current map: it rests and wanders near its home, notices
// the player who comes close, asks the server for leave to chase, chases along a short
// path and, on contact, runs its map object's event (normally a fight). The server
// confirms, cancels and ends chases. Kept by the hunter table (HunterManager.h).
#include <array>
#include <cstdint>
#include <string>

#include "engine/tables/NpcRecord.h"
#include "world/MapObject.h"

class Twb_Man;

class Twb_Hunter : public TMapObject {
 public:
  // States.
  static constexpr uint8_t kResting = 0;
  static constexpr uint8_t kGaveUp = 1;  // the give-up report is sent again every 4,000 ms
  static constexpr uint8_t kWandering = 2;
  static constexpr uint8_t kChaseAsked = 3;
  static constexpr uint8_t kChasing = 4;
  static constexpr uint8_t kEncounter = 5;
  static constexpr uint8_t kFighting = 6;
  static constexpr uint8_t kTakenAway = 7;  // not drawn

  static constexpr uint32_t kRetryMs = 4000;
  static constexpr uint32_t kReengageMs = 10'000;
  static constexpr uint32_t kFastReengageMs = 300;
  static constexpr uint32_t kCheckGapMs = 2000;

  Twb_Hunter();
  TMapObjectKind MapKind() const override { return TMapObjectKind::Hunter; }

  // Copies the NPC table record at the index (0..10,000); false outside.
  bool LoadTableRecord(int32_t Index);
  // Whether the period (0..11) lies in the time window; a first period of 255 is
  // always. Sets the active flag.
  void UpdateActive();
  // One frame (only while active): the animation, then the state's step.
  void Tick();
  // The conditions of noticing the player; when they hold, the chase is asked for.
  bool CanNoticePlayer();
  // Stops where it stands.
  void Stop();
  // Back on its home point.
  void GoHome();
  // The chase ends; when the chased character was the player the cooldown restarts.
  void EndChase();
  // Starts chasing the character with this id; false when it is not on the map.
  bool StartChase(int32_t CharacterId);
  // A new path toward the chased character; the next waypoint becomes the target.
  void PlanChase();
  // The player made contact (or the player clicked the hunter with a fight cursor).
  void MeetPlayer();
  // A sea hunter moves on sea only.
  bool IsSeaHunter() const;
  // The character chased, resolved by its id; null when none or gone from the map.
  Twb_Man* ChaseTarget() const;
  // The player clicked the hunter: with a fight cursor, the encounter starts.
  void OnClick();

  // Drawing by the map view.
  void DrawSprite(int32_t ViewX, int32_t ViewY);
  void DrawName(int32_t ViewX, int32_t ViewY);
  void DrawBattleIcon(int32_t ViewX, int32_t ViewY);

  uint16_t GetFigure() const { return FRecord.Word25; }
  uint8_t GetSchool() const { return FRecord.Byte82; }
  int16_t GetReputation() const { return static_cast<int16_t>(FRecord.Word83); }

  int32_t FChaseId = 0;  // the character chased; 0 none
  uint16_t FId = 0;      // index in the map's hunter list: the server names hunters by it
  uint16_t FCode = 0;    // NPC table code
  std::string FName;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FWanderSpeed = 200;  // pixels per 2,000 ms
  int32_t FChaseSpeed = 330;
  uint32_t FLegTime = 0, FFrameTime = 0, FStateTime = 0;
  uint32_t FRestTime = 0;  // 900..1,199 ms
  uint32_t FCheckTime = 0;
  uint32_t FReengageTime = 0;
  uint32_t FIconTime = 0;
  uint8_t FIconFrame = 0;
  int32_t FLegX = 0, FLegY = 0;
  int32_t FMarkX = 0, FMarkY = 0;  // where the chased character stood when the path was planned
  uint8_t FState = kResting;
  uint8_t FFacing = 4;
  uint8_t FFrame = 0;
  uint16_t FFrameInterval = 120;
  uint8_t FActive = 0;
  int32_t FHomeX = 0, FHomeY = 0;
  std::array<uint8_t, 5> FWindow1{}, FWindow2{};  // byte 3: first / last period
  NpcRecord FRecord{};
  uint16_t FEventKey = 0;  // the map object whose event runs on contact
  uint32_t FDisplayFigure = 0;

 private:
  void ChooseWanderTarget();
  // Moves toward the target; false when the walk ended (reached, too far or blocked).
  bool Step(int32_t Speed, bool TestBlocked);
  void AskChase();
  // The encounter runs: the other chasers go home and the map object's event runs.
  void StartEncounter();
  void GiveUp();
};
