#pragma once
// Gifts the server scatters over the map: pictures of one of three sets drop from
// 600 pixels above onto the announced points (the second set ends in a little arc),
// and each one that lands becomes an ordinary ground item there. One scattering runs
// at a time, held by the stay (TSceneStayState::wb_CashGiftShow); the map view's overlay
// pass runs it each frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Types.h"

class Twb_PlainPic;

struct TThrowOffset {
  int32_t X = 0, Y = 0;
};
// The screen offset of a throw of ground travel (A, B) and height C.
TThrowOffset ThrowOffset(double A, double B, double C);

class TOzm_CashGift {
 public:
  // The arc's height 0.05 t - 0.00003 t^2 returns to 0 after this many ms.
  static constexpr double kArcTime = 0.05 / 0.00003;

  // Kind 1..7 (outside: 1): its picture, fall speed and a random arc direction.
  explicit TOzm_CashGift(uint8_t Kind);
  // The arc lands at (X, Y); it starts where a throw of kArcTime ms ends there.
  void AimArc(int32_t X, int32_t Y);
  // One frame of the fall, the arc and the frames.
  void Update();
  void Draw(int32_t ViewX, int32_t ViewY, Twb_PlainPic* Target = nullptr);

  int32_t FIndex = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FLandX = 0, FLandY = 0;
  int FPicture = -1;
  int32_t FSpeed = 0;
  uint32_t FStartTime = 0, FFrameTime = 0, FArcTime = 0;
  int32_t FFromX = 0, FFromY = 0;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 5;
  uint16_t FFrameInterval = 60;
  uint8_t FState = 0;  // 0 falling, 1 landed, 2 in the arc
  TRect FSrcRect{};
  uint8_t FKind = 1;
  uint16_t FItem = 0;
  double FArcX = 0, FArcY = 0;
  double FArcLift = 0.05;

 private:
  void SetKind(uint8_t Kind);
};

class TOzm_LetCashGift {
 public:
  static constexpr size_t kMaxRecords = 60;
  static constexpr size_t kRecordBytes = 6;

  // Mode 1..3 (0 and values above 3 count as 1) and the records: u16 item, u16 x,
  // u16 y each. More than 60 records are refused: no gift, the show ends at its next
  // update. A trailing part of a record is ignored.
  void Start(uint8_t Mode, std::string_view Data);
  // Every gift; a landed one becomes a ground item (value 0, slot byte 200) and is
  // freed. When none is left the show is finished.
  void Update();
  // Every gift at the view origin; true once the show is finished (the owner then
  // frees it).
  bool Draw(Twb_PlainPic* Target = nullptr);
  void Clear();
  void FreeGift(int32_t Index);

  int32_t FCount = 0;
  bool FFinished = false;
  std::vector<std::unique_ptr<TOzm_CashGift>> FGifts;
};

// The one scattering: made when a gift message starts it (none while one runs) and
// freed when it ends or the stay does.
TOzm_LetCashGift& StartCashGiftShow();
void EndCashGiftShow();
// One frame of the running scattering, freeing it once it is over.
void RunCashGiftShow();
