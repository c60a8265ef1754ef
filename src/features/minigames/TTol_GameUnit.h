#pragma once
// The sprite of the pet-shark games (training 57, catching 58, race 59): a strip of
// frames with its animation, a draw position and one of nine ways of moving inside its
// owner's play rectangle. A sprite without an owner moves but draws nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Types.h"

class Twb_Mem8bit;

// What a sprite needs of the game that owns it: which game, the play rectangle that
// bounds its movement and the last mouse point the game saw.
struct TSharkField {
  enum TGame : uint8_t { Training = 1, Catching = 2, Race = 3 };
  TGame Game = Training;
  TRect Play{};
  TPoint Mouse{};
};

// The picture names of the shark colours 1 black, 2 blue, 3 green, 4 red; a colour
// outside 1..4 takes colour 1 (logged).
std::string SharkColourName(int32_t Colour);

// True when a corner of R lies in Box (the shark games' hit and catch tests).
bool SharkCornerIn(const TRect& R, const TRect& Box);
// A pet-shark request: 0x9F and Data.
void SendSharkRequest(const std::string& Data);
// A count that goes out in one byte: clamped to 0..255 rather than wrapped.
uint8_t SharkByte(int32_t Count);
// Large text into the screen picture on a transparent back.
void DrawSharkText(int32_t X, int32_t Y, const std::string& Text, int LineHeight, int Width, uint16_t Colour,
                   uint8_t Wide);

class TTol_GameUnit {
 public:
  enum TKind : uint8_t { Still = 0, WrapScroll, SlideRight, Follow, SlideDown, FollowX, Swim, PlayOnce, Roll };
  static constexpr uint32_t kStepTime = 30;

  // Picture Name of the table games' archive when Name is not empty.
  TTol_GameUnit(const std::string& Name, uint8_t FrameCount, const TSharkField* Owner);
  ~TTol_GameUnit();
  TTol_GameUnit(const TTol_GameUnit&) = delete;
  TTol_GameUnit& operator=(const TTol_GameUnit&) = delete;

  std::unique_ptr<Twb_Mem8bit> Picture;
  // Kind 1 draws its picture a second time for the wrapped piece.
  const Twb_Mem8bit* Second = nullptr;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  int32_t Speed = 0;
  int32_t SpeedFactor = 0;  // Swim only
  double SwimSpeed = 0;     // Swim only
  int32_t SecondX = 0;
  uint8_t Kind = Still;
  bool Visible = false, Stopped = false;
  TRect Src{}, SecondSrc{};
  const TSharkField* Owner = nullptr;
  uint8_t FrameCount = 1, Frame = 0;
  uint32_t FrameTime = 0, FrameInterval = 300, StepTime = 0;
  int32_t PosX = 0, PosY = 0, TargetX = 0, TargetY = 0;
  uint8_t ItemKind = 0;  // the catching game's 1 leg, 2 fish, 3 meat, 4 bomb

  void SetUp(int32_t x, int32_t y, int32_t W, int32_t H, int32_t speed, uint8_t kind);
  // Re-used for a new item with a new picture.
  void Spawn(int32_t x, int32_t y, int32_t W, int32_t H, int32_t speed, const std::string& Name);
  // Re-used with its picture and size.
  void Launch(int32_t x, int32_t y, int32_t speed);
  void Update();
  void Paint() const;
  void Draw() const {
    if (Visible) Paint();
  }

 private:
  void MoveWrapScroll(const TRect& R);
  void MoveSlideRight(const TRect& R);
  void MoveSlideDown(const TRect& R);
  void MoveFollow(const TRect& R, bool Sideways);
  void MoveSwim(const TRect& R);
  void MoveRoll(const TRect& R);
};
