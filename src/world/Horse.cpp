// The horse of a character: its kinds, following, mounting, drawing and label.
#include "world/Horse.h"

#include <array>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/MallRequests.h"
#include "platform/SysUtils.h"
#include "text/Chinese.h"
#include "world/Car.h"
#include "world/FeatureWindowLink.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

// A horse kind is the index into this table, so the order of the rows matters. The columns are
// name, maturity, stamina, kind value and sprite. The role's horse kind number counts from 1, so
// number 1 means row 0.
constexpr std::array<Twb_Horse::TKindRecord, Twb_Horse::kKindCount> kKinds = {{
    {"汗血宝马", 34560, 1400, 55, 20581},
    {"流云马", 51840, 800, 50, 20582},
    {"乌孙马", 69120, 1000, 45, 20583},
    {"黄鬃马", 86400, 1200, 35, 20584},
    {"飞影马", 20000000, 1400, 40, 20585},
    {"大宛马", 103680, 1600, 30, 20586},
}};
// StaminaBarColour has its thresholds in pixels of this width, so a change here needs new
// thresholds there.
constexpr int32_t kBarWidth = 50;
constexpr uint32_t kTextMs = 2000;

// Figures whose riders carry the horse in their own sprite.
bool IsRidingFigure(uint8_t Figure) { return (Figure >= 20 && Figure <= 25) || (Figure >= 146 && Figure <= 151); }

}  // namespace

const Twb_Horse::TKindRecord* Twb_Horse::KindRecord(int32_t Kind) {
  return Kind >= 0 && Kind < kKindCount ? &kKinds[static_cast<size_t>(Kind)] : nullptr;
}

// Loading a kind replaces a name given through SetName and refills the stamina, so a custom name
// or a current stamina has to be set afterwards.
void Twb_Horse::SetKind(int32_t Kind) {
  const TKindRecord* r = KindRecord(Kind);
  if (!r) {
    WriteErrorLog(Format("Twb_Horse.SetKind(Kind=%d): no such horse kind", Kind));
    return;
  }
  FReserved = -1;
  FKind = Kind;
  FName = r->Name;
  FKindValue = r->KindValue;
  FStamina = FStaminaMax = r->Stamina;
  FSpriteCode = r->Sprite;
}

// ---- Following and mounting ----

void Twb_Horse::FollowTo(int32_t X, int32_t Y) {
  // Without an owner the horse takes the default place and direction 0.
  const Twb_Man::TFollowerPlace p = FOwner ? FOwner->CountFollowers() : Twb_Man::TFollowerPlace{};
  FollowBeside(X, Y, p.Count, p.Place, FOwner ? FOwner->FDir : 0, 3);
  FState = 1;
}

void Twb_Horse::StopAt() {
  EndLegHere();
  FState = 0;
}

// Clearing the request flag lets Tick send one mount command when this approach arrives.
void Twb_Horse::ComeToOwner() {
  if (!FOwner) return;
  BeginLeg(FOwner->GetX(), FOwner->GetY());
  FState = 2;
  FMountRequested = 0;
}

void Twb_Horse::SetMounted() {
  FState = 3;
  FMountRequested = 0;
}

// Riding is never switched here. A rider sends command 2 to get off; otherwise the horse walks
// over first, and Tick sends command 1 once it stands on the owner.
void Twb_Horse::Ride() {
  Twb_Man* own = OwnMan();
  if (!own || own != FOwner) return;
  // The group rule comes first, even for a rider who wants to get off.
  if (own->FGroup) {
    AddNotice("组队不可骑马");
    return;
  }
  if (own->FRiding) {
    if (wb_MsgSender) SendHorseCommand(*wb_MsgSender, 2);
    return;
  }
  if (own->FCart && own->FCart->IsValuableEscort()) {
    AddNotice("保贵重镖无法骑马");
    return;
  }
  ComeToOwner();
}

void Twb_Horse::OpenNameForm() {
  if (OwnMan() && OwnMan() == FOwner) OpenOwnHorseOptions();
}

void Twb_Horse::Tick() {
  const int32_t ownerSpeed = FOwner ? FOwner->GetGroupSpeed() : Twb_Man::kNormalSpeed;
  // The horse is 20 faster than its owner, so it can catch up while the owner walks.
  const int32_t speed = ownerSpeed + 20;
  uint32_t interval = FFrameInterval;
  switch (FState) {
    case 1: {
      const TLeg leg = AdvanceLeg(speed);
      if (leg != TLeg::Walking) FState = 0;
      // A faster horse moves its legs faster: speed 200 gives 130 ms a frame. The test keeps a
      // zero speed out of the division.
      if (speed > 0) interval = static_cast<uint32_t>(26000 / speed);
      break;
    }
    case 2: {
      const TLeg leg = AdvanceLeg(speed);
      if (leg == TLeg::Walking || !FOwner) break;
      EndLegHere();
      // The mount needs exactly the owner's point. The state stays 2 after the command, so the
      // flag keeps later ticks from sending it again.
      if (FOwner->GetX() == FX && FOwner->GetY() == FY) {
        if (!FMountRequested) {
          FMountRequested = 1;
          if (wb_MsgSender) SendHorseCommand(*wb_MsgSender, 1);
        }
      } else if (FOwner->FAction == 1) {
        // With the owner still walking, the horse heads for the end of that walk instead of a
        // point the owner is about to leave.
        BeginLeg(FOwner->FGoalX, FOwner->FGoalY);
      } else {
        BeginLeg(FOwner->GetX(), FOwner->GetY());
      }
      break;
    }
    // A mounted horse walks no legs of its own; it copies the owner's place and direction every
    // tick.
    case 3:
      if (!FOwner) break;
      FX = FOwner->GetX();
      FY = FOwner->GetY();
      FDir = FOwner->FDir;
      // A rider standing still, or one without a speed, keeps the standing pace.
      if (FOwner->FAction == 1 && ownerSpeed > 0) interval = static_cast<uint32_t>(26000 / ownerSpeed);
      break;
    default: break;
  }
  StepFrame(interval);
  if (FTextShown && wb_NowTime - FTextTime > kTextMs) {
    FTextShown = 0;
    FText.clear();
  }
}

// ---- Drawing ----

void Twb_Horse::Draw(int32_t ViewX, int32_t ViewY) {
  Twb_Man* owner = FOwner;
  if (!owner || FSpriteCode == 0 || !wb_MainRole || !wb_ScreenPic) return;
  if (owner->Kind() == 10 || owner->FOnCartId != 0 || owner->FOnShip != 0) return;
  if (FollowerSceneKind() != 0) return;
  // The figure test applies only to an owner listed in the character manager.
  const bool onMap = wb_ManManager && wb_ManManager->IndexOfId(owner->FId) >= 0;
  if (onMap && owner->FRiding && IsRidingFigure(owner->GetFigure())) return;
  const bool moving = FState == 1 || FState == 2 || (FState == 3 && owner->FAction == 1);
  wb_MainRole->DrawNpcSpriteReduced(FX - ViewX, FY - ViewY, this, FSpriteCode, moving ? 1 : 2, FDir, FFrame,
                                    *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
}

// Number 1 with growth 17,280 gives 17,280 * 50 / 34,560 = 25 pixels. Number 5 shows a full bar
// whatever its growth. The product is 64-bit because a large counter times 50 would overflow 32
// bits. The result can exceed the bar, so DrawLabel caps it.
int32_t Twb_Horse::GrowthBarWidth(int32_t KindNumber, uint32_t Growth) {
  const TKindRecord* r = KindRecord(KindNumber - 1);
  if (!r || r->Maturity == 0) return -1;
  if (KindNumber == 5) return kBarWidth;
  return static_cast<int32_t>(static_cast<uint64_t>(Growth) * kBarWidth / r->Maturity);
}

// Stamina 700 of 1,400 gives 25 pixels. Nothing is clamped here; DrawLabel skips widths of 0 or
// less and caps the rest.
int32_t Twb_Horse::StaminaBarWidth(int32_t Stamina, int32_t Maximum) {
  if (Maximum <= 0) return -1;
  return static_cast<int32_t>(static_cast<int64_t>(Stamina) * kBarWidth / Maximum);
}

// Green starts at 34 pixels and yellow at 18, with red below, so a half-full bar of 25 is yellow.
uint16_t Twb_Horse::StaminaBarColour(int32_t Width) {
  if (Width > 33) return 0x07E0;
  if (Width > 17) return 0xFFE0;
  return 0xF800;
}

void Twb_Horse::DrawLabel(int32_t ViewX, int32_t ViewY) {
  TDirectDrawSurface* back = GameBackBuffer();
  if (!back || !wb_Chinese) return;
  // Four pixels for each byte of the name is half its width at 8 pixels a byte, which centres it
  // over the horse.
  const int left = FX - ViewX - 4 * static_cast<int>(FName.size());
  int top = FY - ViewY - 118;
  wb_Chinese->DrawText(left, top, 1, *back, FName, 15, 200, 0, 0xFFE0, 0);
  const Twb_Man* own = OwnMan();
  // Everyone's horse shows its name; the lines below use the own role's values and so fit only the
  // own horse.
  if (!own || own != FOwner || !wb_Role1) return;
  top += 20;
  wb_Chinese->DrawText(left, top, 1, *back, "攻" + IntToStr(wb_Role1->FAttackByte), 15, 200, 0, 0xFFFF, 0);
  top += 20;
  wb_Chinese->DrawText(left, top, 1, *back, "Lf", 15, 200, 0, 0x07FF, 0);
  if (const int32_t w = GrowthBarWidth(wb_Role1->FHorseKind, wb_Role1->FHorseValue); w > 0)
    back->FillRect(TRect{left + 18, top + 6, left + 18 + std::min(w, kBarWidth), top + 9}, 0x07FF);
  top += 16;
  const int32_t s = StaminaBarWidth(FStamina, FStaminaMax);
  if (s > 0) back->FillRect(TRect{left, top, left + std::min(s, kBarWidth), top + 3}, StaminaBarColour(s));
  top += 4;
  wb_Chinese->DrawText(left, top, 1, *back, IntToStr(FStamina) + "/" + IntToStr(FStaminaMax), 15, 200, 0, 0xFC00,
                       0);
}
