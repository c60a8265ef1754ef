#pragma once
// The Q-pet that follows a character on the map: a small creature created and freed
// by its owner. It walks to a spot beside the owner whenever the owner walks, is drawn
// in depth order with the figures and shows its name in the colour of its hunger. The
// own character's pet also gets hungry and tired (its values live in the own role and
// are mirrored here), goes on outings the server starts, and talks when clicked.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/util/StopWatch.h"
#include "world/FollowerMotion.h"
#include "world/MapObject.h"

class Twb_Man;

class Tcs_Pet : public TMapObject, public TFollowerMotion {
 public:
  static constexpr uint32_t kNeedsInterval = 120000;
  static constexpr uint32_t kTalkMs = 2000;
  static constexpr uint32_t kReturnFaceMs = 15000;
  // How long an outing lasts from the start the server stamped.
  static constexpr uint32_t kOutingMs = 22000;

  explicit Tcs_Pet(Twb_Man* Owner = nullptr);
  TMapObjectKind MapKind() const override { return TMapObjectKind::Pet; }

  // Everything back to a new pet (the owner stays).
  void Reset();
  // The species with its sprite and one of its two follow placements, chosen at
  // random; another code only records the code.
  void SetKind(int32_t Kind);
  // The same with the placement given (Bit 0 or 1).
  void SetKindPlaced(int32_t Kind, int Bit);

  // X, Y is the owner's destination: the pet walks to its spot beside it.
  void FollowOwner(int32_t X, int32_t Y);
  void WalkTo(int32_t X, int32_t Y);
  void Stop();
  // Needs, walking, animation, the outing walk and the end of a talk.
  void Tick();
  void Draw(int32_t ViewX, int32_t ViewY);
  // The name label of the pet under the mouse.
  void DrawLabel(int32_t ViewX, int32_t ViewY);

  // ---- Needs, outings and talk (cs_PetNeeds.cpp) ----
  void UpdateNeeds();
  // A chat line "<Q宝讯息>" + Text in the channel of Type (0, 1, 2).
  static void PostMessage(const std::string& Text, int Type);
  void Clicked();
  void Say(const std::string& Text);
  // The return face and the talk bubble (overlay pass).
  void DrawTalk(int32_t ViewX, int32_t ViewY);
  // One outing step toward (X, Y) on the tile map or in an element scene.
  void PathOnTileMap(int32_t X, int32_t Y);
  void PathInScene(int32_t X, int32_t Y);
  // The line the pet says when clicked (own pet by its state, another's by species).
  std::string GetTalkLine() const;
  // The request that ends an outing once its time is over.
  void CheckOutingEnd();

  bool IsOwn() const;

  // ---- Growth stage and work step (cs_PetWork.cpp) ----
  // 2 from growth 100,000, 3 from 80,000, 4 from 40,000, 1 from 10,000, else 0.
  int GetGrowthStage() const;
  // Whether the work step begun at Start (frame clock) is over: 22 s in the special
  // mode, else 2 s plus 2500 / (skill level + speed) seconds, kept within 10..278.
  // A finished step restarts the armed stop-watch.
  bool WorkStepDone(uint32_t Start);

  uint32_t FKind = 0;  // species 52001..52019, 0 none
  std::string FPetName;
  int32_t FSprite = 0;
  Twb_Man* FOwner;
  // Mirrored from the own role's pet record.
  uint8_t FTameness = 0;
  int32_t FGrowth = 0;
  uint8_t FSatiety = 0;
  uint8_t FFatigue = 0;
  uint8_t FMood = 0;
  uint8_t FEmotion = 0;
  uint8_t FSick = 0;
  uint16_t FValue330 = 330;
  uint8_t FSpeed = 0;
  std::array<int32_t, 6> FSkillExp{};
  // The work step: the special mode and its active step, the skills that work
  // (flags 1..6 at 0..5), the milliseconds already done and the stop-watch that
  // restarts when a step ends while its flag is set.
  uint8_t FTabKind = 0, FStepActive = 0;
  std::array<uint8_t, 6> FSkillFlags{};
  uint32_t FElapsedOffset = 0;
  TscTime FStepWatch;
  uint8_t FStepWatchFlag = 0;
  // Talk.
  uint8_t FTalking = 0;
  uint32_t FTalkStart = 0;
  std::string FTalkText;
  int32_t FTalkDX = -53, FTalkDY = 0;
  uint16_t FNameColour = 0x07E0;
  // The species' follow placement.
  int32_t FFollowDX = 30, FFollowDY = 30, FFollowH = 0;
  // Needs clock.
  uint32_t FLastNeedsUpdate = 0;
  uint32_t FNeedsInterval = kNeedsInterval;
  // Outings.
  std::unique_ptr<TscTime> FOutingWatch;
  uint8_t FOutingEndSent = 1;
  // FOuting is the away mark (the pet walks off the screen), FReturning the returned
  // mark, FGone the busy mark (also set once the walk has left the view), FTraining the
  // training mark.
  uint8_t FReturnHappy = 0, FShowReturn = 0, FOuting = 0, FReturning = 0, FGone = 0, FTraining = 0;
  // Errands the server runs with the pet: the marks of the six errands (sell, buy,
  // deposit, repair, deliver, find a person), the play outing and its started mark,
  // the last errand's result (1 done, 0 failed) and the value the errand carries.
  std::array<uint8_t, 6> FErrandMarks{};
  uint8_t FPlayOuting = 0, FPlayOutingStarted = 0, FErrandResult = 0;
  int32_t FErrandValue = 0;
  // Set while the pet carries the back-pack item.
  uint8_t FCarriesBackpack = 0;
  bool OnErrand() const {
    for (uint8_t m : FErrandMarks)
      if (m) return true;
    return false;
  }
  uint32_t FReturnTime = 0;
  int FReturnFacePic = -1;
};
