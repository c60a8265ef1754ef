#pragma once
// One child standing or walking on the map: its position, its straight walks and
// ballistic jumps worked out each frame in closed form from where and when the move
// began (a late frame never accumulates error), its animation, the whirlwind it comes
// and goes in, and its appearance. The child table owns it.
#include <array>
#include <cstdint>
#include <string>

#include "world/Child_Route.h"
#include "world/MapObject.h"
#include "world/Ozm_ChildRecords.h"

class TOzm_ChildMan : public TMapObject {
 public:
  // Actions.
  static constexpr uint8_t kStand = 0, kWalk = 1, kJump = 4;
  // The whirlwind's bit in FWindOn, its steps and its finished level.
  static constexpr uint8_t kWindBit = 2;
  static constexpr uint8_t kWindSteps = 24;
  static constexpr uint8_t kWindDone = 255;
  // The own child on its travels asks the server after this long without news.
  static constexpr uint32_t kTravelCheckMs = 300'000;
  static constexpr uint8_t kTravelCheckSubCode = 29;

  struct TEquipSlot {
    uint16_t Item = 0;  // item numbers run to 65535
    int16_t Value = 0;
    uint8_t Tag = 0;
  };

  TOzm_ChildMan();
  TMapObjectKind MapKind() const override { return TMapObjectKind::Child; }

  int32_t GetX() const { return FX; }
  int32_t GetY() const { return FY; }
  void SetX(int32_t X) { FX = X; }
  void SetY(int32_t Y) { FY = Y; }
  void SetId(int32_t Id) { FId = Id; }
  // Cut to 16 bytes.
  void SetName(const std::string& Text) { FName = Text.substr(0, 16); }
  const std::string& GetName() const { return FName; }
  void SetFace(uint8_t Face) { FFace = Face; }
  uint8_t GetFace() const { return FFace; }
  uint8_t GetFigure() const { return FFigure; }
  void SetMap(uint16_t MapNo) { FMapNo = MapNo; }
  bool IsOwn() const;
  // The player clicked the child on the map: the own child opens its command menu
  // (through the feature window link).
  void Click();

  // Nothing when Action is the current one; else the four frame fields.
  void SetAction(uint8_t Action, uint8_t Frame, uint16_t Interval, uint8_t FrameCount);
  // Takes the map record: looks, state, facing down, a free point 60 pixels around
  // the record's point (or the point), the current map, and the disguise.
  void Assign(const TChildMapRecord& Record);
  // Stands at (X, Y) facing Direction, the move's start and target there, now.
  void PlaceAt(int32_t X, int32_t Y, uint8_t Direction);

  // ---- Motion (Ozm_ChildMan.cpp) ----
  void WalkTo(int32_t X, int32_t Y);
  void WalkOnDeckTo(int32_t X, int32_t Y);
  void JumpTo(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);
  // The frame step on land and on a ship's deck.
  void Update();
  void UpdateOnDeck();
  void UpdateWind();
  // The next point of the travel line; the line's start after the whirlwind.
  void NextRoutePoint();
  void StartLine();
  // ---- Travel (Ozm_ChildTravel.cpp) ----
  // From point N (0..18) of the route on the current map.
  void StartLineAt(int32_t N);
  // From where it stands to the route's first point, on map MapNo.
  void ContinueOntoLine(int32_t MapNo);
  // Put on point FRoutePoint of city row FCityRow, walking to the next one.
  void StartCityPointAt();
  void WalkToCityPoint();
  // The line walked (points in walking order).
  TChildLine FRoute{};
  // Set by its own step when the child is to leave the table (whirlwind mode 3): the
  // table frees it after the frame's loop, never inside the step.
  bool FLeaving = false;

  // ---- Farm work (Ozm_ChildWork.cpp) ----
  // The server set state 4: the child works plot FWorkPlot with crop FWorkItem.
  void StartFarmWork();
  // Every 3,200 ms of standing the plot grows a step; after the sixth it is sown
  // again.
  void UpdateFarmWork();
  // The server ended the child's skill: a plot it was farming is empty again.
  void EndFarmWork();

  // ---- Drawing (Ozm_ChildDraw.cpp) ----
  void Draw(int32_t ViewX, int32_t ViewY);
  void DrawFigure(int32_t ViewX, int32_t ViewY);
  void DrawOnShip(int32_t ViewX, int32_t ViewY);
  void DrawWind(int32_t ViewX, int32_t ViewY);
  void DrawStateIcon(int32_t ViewX, int32_t ViewY);
  void DrawLabel(int32_t ViewX, int32_t ViewY);
  void DrawLabelInCart(int32_t ViewX, int32_t ViewY);
  // The sprite action handed to the figure drawing: 1 walking or in the air of a
  // jump, else 7.
  int SpriteAction() const;
  // 0, 10 for the night garment before the third period, the whirlwind's level while
  // it runs.
  int EffectValue() const;
  // The state icon's frame step: more than 240 ms after the last; wraps at 3.
  void StepStateIcon();

  // What the disguise draws for a sprite action: the child's own figure, the
  // disguise as a figure code, or the disguise as a creature sprite (with its
  // action).
  enum class TDisguiseDraw : uint8_t { ChildFigure, FigureCode, Creature };
  struct TDisguiseChoice {
    TDisguiseDraw Draw = TDisguiseDraw::ChildFigure;
    int Action = 7;
  };
  static TDisguiseChoice ChooseDisguise(uint16_t Sprite, int Action);

  int32_t FWalkInterval = 100;
  uint8_t FVisible = 1;
  // The parent's boat mark, which the child follows (186/82).
  uint8_t FBoatMark = 0;
  uint32_t FIconTime = 0;
  int32_t FIconFrame = 0;
  int32_t FId = 0;
  uint16_t FMapNo = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FSpeed = 260;  // half pixels a second: 260 is 130 pixels a second
  uint32_t FMoveStart = 0;
  uint32_t FFrameTime = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint8_t FAction = 0;
  uint8_t FDirection = 0;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  uint16_t FFrameInterval = 100;
  std::string FName;
  uint8_t FFace = 0;
  uint8_t FFigure = 0;
  int32_t FDeckX = 0, FDeckY = 0;
  float FJumpX0 = 0, FJumpY0 = 0, FJumpZ0 = 0, FJumpVX = 0, FJumpVY = 0, FJumpVZ = 0;
  int32_t FJumpTime = 0;
  std::array<TEquipSlot, 3> FEquip{};
  uint8_t FState = 0;
  int8_t FRoutePoint = 0;
  uint8_t FCityRow = 255;
  uint32_t FTravelCheck = 0;
  int32_t FCart = 0;
  int32_t FAboard = 0;
  uint32_t FWorkTime = 0;
  uint8_t FWorkCount = 0;
  uint8_t FWorking = 0;
  uint8_t FWorkPlot = 0;
  uint16_t FWorkItem = 0;
  uint8_t FWindOn = 0;
  uint8_t FWindStep = 0;
  uint8_t FWindLevel = 0;
  uint8_t FWindInterval = 0;
  uint8_t FWindMode = 0;
  uint32_t FSpinTime = 0;
  uint32_t FStepTime = 0;
  uint8_t FDisguised = 0;
  uint16_t FDisguiseSprite = 0;

 private:
  // A straight walk from (FromX, FromY) to (X, Y), starting now.
  void StartWalk(int32_t FromX, int32_t FromY, int32_t X, int32_t Y);
  void StepFrame(uint32_t Interval);
  // The straight walk from (FStartX, FStartY) to the target after Elapsed ms into
  // (X, Y); true once the target is reached (or the walk has no length).
  bool WalkPoint(uint32_t Elapsed, int32_t& X, int32_t& Y) const;
  void DrawBody(int32_t ViewX, int32_t ViewY, bool Reduced);
  void DrawDisguise(int32_t ViewX, int32_t ViewY, bool Reduced, int Effect, int Action);

  int32_t FX = 0, FY = 0;
};
