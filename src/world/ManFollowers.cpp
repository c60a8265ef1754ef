// The followers a character owns: four cart places, the horse and the pet, and the
// places they take in the procession behind it.
#include <array>
#include <memory>
#include <string>

#include "engine/util/FrameClock.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/cs_Pet.h"

namespace {

struct THorseKind {
  const char* Name;
  uint32_t Sprite;
};
constexpr std::array<THorseKind, 6> kHorseKinds = {{
    {"汗血宝马", 101},
    {"流云马", 102},
    {"乌孙马", 103},
    {"黄鬃马", 104},
    {"飞影马", 105},
    {"大宛马", 106},
}};

// The figures whose riders sit on the second set of horse sprites.
bool RidesSecondSprites(uint8_t Figure) {
  return Figure == 6 || Figure == 7 || Figure == 8 || Figure == 132 || Figure == 133 || Figure == 134;
}

constexpr uint8_t kNormalSpeedLevel = 20;

}  // namespace

std::string Twb_Man::HorseName(int32_t Kind) {
  return Kind >= 0 && Kind < static_cast<int32_t>(kHorseKinds.size()) ? kHorseKinds[static_cast<size_t>(Kind)].Name
                                                                       : std::string();
}

uint32_t Twb_Man::HorseSprite(int32_t Kind) {
  return Kind >= 0 && Kind < static_cast<int32_t>(kHorseKinds.size()) ? kHorseKinds[static_cast<size_t>(Kind)].Sprite
                                                                       : 0;
}

void Twb_Horse::SetKind(int32_t Kind) {
  FKind = Kind;
  if (const uint32_t sprite = Twb_Man::HorseSprite(Kind)) FSpriteCode = sprite;
}

namespace {

std::unique_ptr<Twb_Car> MakeCart(Twb_Man* Owner, uint16_t Kind) {
  auto cart = std::make_unique<Twb_Car>(Owner);
  cart->SetKind(Kind);
  cart->FX = Owner->GetX();
  cart->FY = Owner->GetY();
  return cart;
}

}  // namespace

void Twb_Man::SetCart(uint16_t Kind) {
  FCart.reset();
  FCart = MakeCart(this, Kind);
}

void Twb_Man::SetNamedCart(uint16_t Kind, const std::string& Name) {
  FNamedCart.reset();
  FNamedCart = MakeCart(this, Kind);
  FNamedCart->SetName(Name);
}

void Twb_Man::SetThirdCart(uint16_t Kind) {
  FThirdCart.reset();
  FThirdCart = MakeCart(this, Kind);
}

void Twb_Man::SetFourthCart(uint16_t Kind) {
  FFourthCart.reset();
  FFourthCart = MakeCart(this, Kind);
}

void Twb_Man::RemoveCart() { FCart.reset(); }
void Twb_Man::RemoveNamedCart() { FNamedCart.reset(); }
void Twb_Man::RemoveThirdCart() { FThirdCart.reset(); }
void Twb_Man::RemoveFourthCart() { FFourthCart.reset(); }

void Twb_Man::SetPet(uint16_t Kind, const std::string& Name) {
  if (!FPet) {
    FPet = std::make_unique<Tcs_Pet>(this);
    FPet->FX = FX;
    FPet->FY = FY;
  }
  FPet->FKind = Kind;
  FPet->FName = Name;
}

void Twb_Man::SetHorse(uint16_t Kind) {
  RemoveHorse();
  FHorse = std::make_unique<Twb_Horse>(this);
  FHorse->SetKind(Kind);
  // Kinds past the table keep the sprite the horse has.
  if (RidesSecondSprites(GetFigure()) && Kind <= 5) FHorse->FSpriteCode = HorseSprite(Kind) + 6;
  FHorse->FX = FX;
  FHorse->FY = FY;
}

void Twb_Man::RemoveHorse() {
  if (FHorse) {
    FHorse.reset();
    if (FRiding) {
      RebaseWalkTiming();
      SetSpeedLevel(kNormalSpeedLevel);
    }
  }
  FRiding = 0;
}

void Twb_Man::MountHorse() {
  if (!FHorse) return;
  FLegStartX = FX;
  FLegStartY = FY;
  FLegStartTime = wb_NowTime;
  FRiding = 1;
  FHorse->Mount(true);
}

void Twb_Man::DismountHorse() {
  FRiding = 0;
  FLegStartX = FX;
  FLegStartY = FY;
  FLegStartTime = wb_NowTime;
  RebaseWalkTiming();
  SetSpeedLevel(kNormalSpeedLevel);
  if (FHorse) {
    FHorse->Mount(false);
    FHorse->Stop();
  }
}

// ---- Places in the procession ----

Twb_Man::TFollowerPlace Twb_Man::GetFollowerPlace() const {
  return {(FCart ? 1 : 0) + (FNamedCart ? 1 : 0) + (FHorse ? 1 : 0) + (FThirdCart ? 1 : 0), 0};
}

Twb_Man::TFollowerPlace Twb_Man::GetHorsePlace() const {
  TFollowerPlace p = GetFollowerPlace();
  p.Place = p.Count - 1;
  return p;
}

Twb_Man::TFollowerPlace Twb_Man::GetFollowerPlace7() const {
  TFollowerPlace p = GetFollowerPlace();
  p.Place = FCart ? 1 : 0;
  return p;
}

Twb_Man::TFollowerPlace Twb_Man::GetFollowerPlace8() const {
  TFollowerPlace p = GetFollowerPlace();
  p.Place = (FCart ? 1 : 0) + (FNamedCart ? 1 : 0);
  return p;
}

Twb_Man::TFollowerPlace Twb_Man::GetFollowerPlace9() const {
  TFollowerPlace p = GetFollowerPlace();
  if (FFourthCart) ++p.Count;
  p.Place = 3 - (FCart ? 0 : 1) - (FNamedCart ? 0 : 1) - (FThirdCart ? 0 : 1);
  return p;
}

Twb_Man::TFollowerPlace Twb_Man::PlaceOfClass(int32_t Class) const {
  switch (Class) {
    case 7: return GetFollowerPlace7();
    case 8: return GetFollowerPlace8();
    case 9: return GetFollowerPlace9();
    default: return GetFollowerPlace();
  }
}
