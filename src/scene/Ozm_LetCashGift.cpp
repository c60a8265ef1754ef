/*
 * Runs a scattering of gifts from the server's records to the ground items. Start turns the
 * records into gifts with a start, a target and a common start time; each frame Update moves them
 * by elapsed time, hands the landed ones to the item manager and frees them, and Draw shows the
 * rest. A gift goes from state 0 to 1, or through 2 when its kind ends in an arc. Once no gift is
 * left the show reports itself finished and RunCashGiftShow destroys it.
 */
#include "scene/Ozm_LetCashGift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "engine/util/Rounding.h"
#include "platform/Random.h"
#include "scene/FlightStep.h"
#include "scene/MapCtrl.h"
#include "scene/SceneStayState.h"
#include "world/GdItemManager.h"

namespace {

struct TGiftKind {
  const char* Key;
  int32_t W, H;  // frame cell; 0 for the whole picture
  int32_t Speed, SpeedSpread;
};
constexpr std::array<TGiftKind, 7> kKinds{{{"rmo001", 35, 25, 70, 50},
                                           {"rmo003", 75, 30, 70, 50},
                                           {"rmo002", 100, 65, 70, 50},
                                           {"wpa001", 20, 24, 300, 50},
                                           {"wpa002", 23, 20, 300, 50},
                                           {"wpa003", 23, 20, 300, 50},
                                           {"ThreeF", 0, 0, 150, 50}}};

constexpr double kThrowScale = 3.7418;
constexpr double kThrowLift = 3.94;
// Together with FArcLift this must match kArcTime, or the arc would not come down at the landing
// point. Its peak is about 20.8 at 833 ms, which kThrowLift turns into some 82 pixels.
constexpr double kArcFall = 0.00003;
constexpr int32_t kDropHeight = 600;
// The last part of a large gift's fall shows the small picture.
constexpr int32_t kSmallPictureHeight = 100;
constexpr uint8_t kGiftSlotByte = 200;

int PictureOf(uint8_t Kind) {
  return wb_CachePicDB ? wb_CachePicDB->GetPictureNo(kKinds[Kind - 1u].Key) : -1;
}

}  // namespace

// Both ground axes run diagonally on the screen, and height only moves the point up: (10, 0, 0)
// gives (37, 37), and (0, 0, 10) gives (0, -39).
TThrowOffset ThrowOffset(double A, double B, double C) {
  return {RoundHalfEven(kThrowScale * A - kThrowScale * B), RoundHalfEven(kThrowScale * A + kThrowScale * B - kThrowLift * C)};
}

TOzm_CashGift::TOzm_CashGift(uint8_t Kind) {
  SetKind(Kind >= 1 && Kind <= 7 ? Kind : 1);
  const TGiftKind& k = kKinds[FKind - 1u];
  FSpeed = k.Speed + Random(k.SpeedSpread);
  const double d = Random(360) * std::numbers::pi / 180;
  FArcX = std::cos(d) / 100;
  FArcY = std::sin(d) / 100;
}

// Speed, position and frame stay as they are, so a gift can change its picture in mid-fall. Kind
// must be 1..7, since it indexes the table.
void TOzm_CashGift::SetKind(uint8_t Kind) {
  FKind = Kind;
  FPicture = PictureOf(Kind);
}

// Works back from the landing point. With a direction of 0 degrees the arc covers 16.67 on the
// first axis, 62 pixels each way on the screen, so the fall aims at (X - 62, Y - 62).
void TOzm_CashGift::AimArc(int32_t X, int32_t Y) {
  FLandX = X;
  FLandY = Y;
  const TThrowOffset o = ThrowOffset(kArcTime * FArcX, kArcTime * FArcY, 0);
  FTargetX = X - o.X;
  FTargetY = Y - o.Y;
}

void TOzm_CashGift::Update() {
  if (FState == 0) {
    if (FlightStep(FFromX, FFromY, FTargetX, FTargetY, FSpeed, wb_NowTime - FStartTime, FX, FY)) {
      if (FKind >= 4 && FKind <= 6) {
        FState = 2;
        FArcTime = wb_NowTime;
      } else {
        FState = 1;
      }
    }
  } else if (FState == 2) {
    const double t = wb_NowTime - FArcTime;
    const double c = FArcLift * t - kArcFall * t * t;
    const TThrowOffset o = ThrowOffset(t * FArcX, t * FArcY, c);
    FX = FTargetX + o.X;
    FY = FTargetY + o.Y;
    // A frame seldom falls exactly on the arc's end, so the first one past it snaps the gift to
    // the announced point.
    if (c < 0) {
      FState = 1;
      FX = FLandX;
      FY = FLandY;
    }
  }
  if (FKind >= 1 && FKind <= 3 && FTargetY - FY < kSmallPictureHeight && FKind != 1) SetKind(1);
  if (wb_NowTime - FFrameTime > FFrameInterval) {
    FFrameTime = wb_NowTime;
    if (++FFrame >= FFrameCount) FFrame = 0;
  }
  // Looked up after the possible change to kind 1, so that the rectangle fits the new sheet. Kind
  // 7 has no cell size and gets an empty rectangle, which Draw does not use for it.
  const TGiftKind& k = kKinds[FKind - 1u];
  FSrcRect = TRect{FFrame * k.W, 0, (FFrame + 1) * k.W, k.H};
}

void TOzm_CashGift::Draw(int32_t ViewX, int32_t ViewY, Twb_PlainPic* Target) {
  Twb_PlainPic* target = Target ? Target : wb_ScreenPic;
  if (!target || !wb_CachePicDB) return;
  if (FKind == 7)
    wb_CachePicDB->DrawToPlainPic(FPicture, *target, FX - ViewX, FY - ViewY, true);
  else if (!FSrcRect.IsEmpty())
    wb_CachePicDB->DrawToPlainPicRect(FPicture, *target, FX - ViewX, FY - ViewY, FSrcRect, true);
}

void TOzm_LetCashGift::Start(uint8_t Mode, std::string_view Data) {
  Clear();
  const size_t n = Data.size() / kRecordBytes;
  // Returning with the list cleared is enough to end the show, as Update finds no gift left.
  if (n > kMaxRecords) return;
  if (Mode == 0 || Mode > 3) Mode = 1;
  struct TRecord {
    uint16_t Item, X, Y;
  };
  std::vector<TRecord> records(n);
  // Low byte first, put together from single bytes so that alignment does not matter: 0x2C 0x01
  // gives 300.
  const auto u16 = [&](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(Data[at]) | static_cast<uint8_t>(Data[at + 1]) << 8);
  };
  for (size_t i = 0; i < n; ++i) records[i] = {u16(i * 6), u16(i * 6 + 2), u16(i * 6 + 4)};

  // Every gift drops from above a randomly chosen record's point onto its own.
  std::vector<size_t> order;
  std::vector<bool> seen(n);
  // Draws until each record has been picked once, so no two gifts share a start record. With no
  // records the loop is skipped and Random is not called with 0.
  while (order.size() < n) {
    const size_t k = static_cast<size_t>(Random(static_cast<int>(n)));
    if (seen[k]) continue;
    seen[k] = true;
    order.push_back(k);
  }
  FCount = static_cast<int32_t>(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t kind = Mode == 3 ? 7 : static_cast<uint8_t>((Mode == 2 ? 4 : 1) + i % 3);
    auto gift = std::make_unique<TOzm_CashGift>(kind);
    gift->FIndex = static_cast<int32_t>(i);
    gift->FItem = records[i].Item;
    gift->FX = records[order[i]].X;
    // Starts are kept on the map: a point at y 900 gives 300, one at y 450 gives 0.
    gift->FY = std::max(records[order[i]].Y - kDropHeight, 0);
    if (Mode == 2) {
      gift->AimArc(records[i].X, records[i].Y);
    } else {
      gift->FTargetX = records[i].X;
      gift->FTargetY = records[i].Y;
    }
    gift->FFromX = gift->FX;
    gift->FFromY = gift->FY;
    gift->FFrameTime = gift->FStartTime = wb_NowTime;
    FGifts.push_back(std::move(gift));
  }
}

void TOzm_LetCashGift::Update() {
  bool left = false;
  for (size_t i = 0; i < FGifts.size(); ++i) {
    TOzm_CashGift* gift = FGifts[i].get();
    if (!gift) continue;
    gift->Update();
    if (gift->FState == 1) {
      if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->AddItem(gift->FItem, 0, ClampU16(gift->FX), ClampU16(gift->FY), kGiftSlotByte);
      // The slot is emptied, not erased, so the indexes of the other gifts hold during the loop.
      // The gift is freed even when there is no item manager to take the item.
      FreeGift(static_cast<int32_t>(i));
      continue;
    }
    left = true;
  }
  if (!left) {
    Clear();
    FFinished = true;
  }
}

bool TOzm_LetCashGift::Draw(Twb_PlainPic* Target) {
  const int32_t vx = wb_MapCtrl ? wb_MapCtrl->FViewX : 0, vy = wb_MapCtrl ? wb_MapCtrl->FViewY : 0;
  for (auto& gift : FGifts)
    if (gift) gift->Draw(vx, vy, Target);
  return FFinished;
}

void TOzm_LetCashGift::Clear() { FGifts.clear(); }

void TOzm_LetCashGift::FreeGift(int32_t Index) {
  if (Index >= 0 && static_cast<size_t>(Index) < FGifts.size()) FGifts[static_cast<size_t>(Index)].reset();
}

TOzm_LetCashGift& StartCashGiftShow() {
  std::unique_ptr<TOzm_LetCashGift>& show = SessionValue(&TSceneStayState::wb_CashGiftShow);
  if (!show) show = std::make_unique<TOzm_LetCashGift>();
  return *show;
}

void EndCashGiftShow() { SessionValue(&TSceneStayState::wb_CashGiftShow).reset(); }

void RunCashGiftShow() {
  TOzm_LetCashGift* show = SessionValue(&TSceneStayState::wb_CashGiftShow).get();
  if (!show) return;
  // Update comes first because it sets the rectangles that Draw uses. After EndCashGiftShow the
  // pointer is dead and must not be used again.
  show->Update();
  if (show->Draw()) EndCashGiftShow();
}
