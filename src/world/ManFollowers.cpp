// The followers a character owns: four cart places, the horse and the pet, and the
// places they take in the procession behind it.
#include <exception>
#include <memory>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "platform/SysUtils.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/cs_Pet.h"

namespace {

// The figures whose riders sit on the second set of horse sprites.
bool RidesSecondSprites(uint8_t Figure) {
  // SetHorse adds 6 to the sprite code for these figures.
  return Figure == 6 || Figure == 7 || Figure == 8 || Figure == 132 || Figure == 133 || Figure == 134;
}

// The level a character returns to on foot; SetSpeedLevel turns 20 into speed 260.
constexpr uint8_t kNormalSpeedLevel = 20;

}  // namespace

// An unknown kind gives an empty name, so callers need no check of their own against the table.
std::string Twb_Man::HorseName(int32_t Kind) {
  const Twb_Horse::TKindRecord* r = Twb_Horse::KindRecord(Kind);
  return r ? std::string(r->Name) : std::string();
}

// An unknown kind gives 0. SetHorse adds to this result, which is why it tests the kind first.
uint32_t Twb_Man::HorseSprite(int32_t Kind) {
  const Twb_Horse::TKindRecord* r = Twb_Horse::KindRecord(Kind);
  return r ? r->Sprite : 0;
}

namespace {

// The new cart stands on its owner's spot. The caller takes ownership and puts it in one of the
// four places.
std::unique_ptr<Twb_Car> MakeCart(Twb_Man* Owner, uint16_t Code) {
  auto cart = std::make_unique<Twb_Car>(Owner);
  cart->SetCode(Code);
  // Start and goal equal the position, so the cart has no distance to cover until MoveTo is
  // called.
  cart->FX = cart->FStartX = cart->FGoalX = Owner->GetX();
  cart->FY = cart->FStartY = cart->FGoalY = Owner->GetY();
  return cart;
}

}  // namespace

void Twb_Man::SetCart(uint16_t Kind) {
  // The old cart is destroyed before the new one is built; the other cart setters keep the same
  // order.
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

// Unlike a cart or horse, a pet already there is kept: it takes the new kind and name but stays
// where it is. Only a new pet is put on the owner's spot.
void Twb_Man::SetPet(uint16_t Kind, const std::string& Name) {
  if (!FPet) {
    FPet = std::make_unique<Tcs_Pet>(this);
    FPet->FX = FPet->FStartX = FPet->FGoalX = FX;
    FPet->FY = FPet->FStartY = FPet->FGoalY = FY;
  }
  FPet->SetKind(Kind);
  FPet->FPetName = Name;
}

void Twb_Man::RemovePet() { FPet.reset(); }

void Twb_Man::SetHorse(uint16_t Kind) {
  // This also ends riding and restores the walking speed, so the new horse starts unridden and
  // needs MountHorse.
  RemoveHorse();
  FHorse = std::make_unique<Twb_Horse>(this);
  // The kind is set before the sprite code, which the next step overrides for riders on the second
  // set.
  FHorse->SetKind(Kind);
  // Kinds past the table keep the sprite the horse has.
  if (RidesSecondSprites(GetFigure()) && Kind <= 5) FHorse->FSpriteCode = HorseSprite(Kind) + 6;
  FHorse->FX = FHorse->FStartX = FHorse->FGoalX = FX;
  FHorse->FY = FHorse->FStartY = FHorse->FGoalY = FY;
}

void Twb_Man::RemoveHorse() {
  if (FHorse) {
    FHorse.reset();
    // FRiding is read here before it is cleared below. Someone who was not riding keeps the
    // current speed. The timing is rebased while the old FSpeed still stands, then the speed
    // changes.
    if (FRiding) {
      RebaseWalkTiming();
      SetSpeedLevel(kNormalSpeedLevel);
    }
  }
  FRiding = 0;
}

void Twb_Man::MountHorse() {
  if (!FHorse) return;
  // The current leg begins anew from the present spot and time, so the distance already walked is
  // not counted at the changed pace.
  FLegStartX = FX;
  FLegStartY = FY;
  FLegStartTime = wb_NowTime;
  FRiding = 1;
  FHorse->SetMounted();
}

// Works without a horse too: the leg restarts and the speed returns to level 20 in either case.
void Twb_Man::DismountHorse() {
  FRiding = 0;
  FLegStartX = FX;
  FLegStartY = FY;
  FLegStartTime = wb_NowTime;
  RebaseWalkTiming();
  SetSpeedLevel(kNormalSpeedLevel);
  if (FHorse) FHorse->StopAt();
}

// ---- Places in the procession ----

Twb_Man::TFollowerPlace Twb_Man::GetFollowerPlace() const {
  // Counts the first three carts and the horse. The pet is not counted, nor is the fourth cart,
  // which GetFollowerPlace9 adds itself.
  return {(FCart ? 1 : 0) + (FNamedCart ? 1 : 0) + (FHorse ? 1 : 0) + (FThirdCart ? 1 : 0), 0};
}

Twb_Man::TFollowerPlace Twb_Man::CountFollowers() const {
  TFollowerPlace p = GetFollowerPlace();
  // The last place, counted from 0: a cart and a horse give count 2 and place 1. With no followers
  // the place is -1.
  p.Place = p.Count - 1;
  return p;
}

Twb_Man::TFollowerPlace Twb_Man::GetFollowerPlace7() const {
  TFollowerPlace p = GetFollowerPlace();
  // One place back when FCart is there, otherwise the front place.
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
  // Three less the missing ones, which equals the number of the first three carts present: with
  // FCart and FThirdCart but no named cart, 3 - 0 - 1 - 0 = 2. The horse raises the count but not
  // this place.
  p.Place = 3 - (FCart ? 0 : 1) - (FNamedCart ? 0 : 1) - (FThirdCart ? 0 : 1);
  return p;
}

// Classes other than 7, 8 and 9 get place 0 with the plain count.
Twb_Man::TFollowerPlace Twb_Man::PlaceOfClass(int32_t Class) const {
  switch (Class) {
    case 7: return GetFollowerPlace7();
    case 8: return GetFollowerPlace8();
    case 9: return GetFollowerPlace9();
    default: return GetFollowerPlace();
  }
}

// ---- Followers walking with their owner ----

void Twb_Man::SendFollowersTo(int32_t X, int32_t Y) {
  for (Twb_Car* car : {FCart.get(), FNamedCart.get(), FThirdCart.get(), FFourthCart.get()})
    if (car) car->MoveTo(X, Y);
  // A pet of kind 0 is neither sent, ticked nor drawn.
  if (FPet && FPet->FKind > 0) FPet->FollowOwner(X, Y);
  // A ridden horse gets no goal of its own here; the same test keeps StopFollowers from stopping
  // it.
  if (FHorse && !FRiding) FHorse->FollowTo(X, Y);
}

void Twb_Man::StopFollowers() {
  for (Twb_Car* car : {FCart.get(), FNamedCart.get(), FThirdCart.get(), FFourthCart.get()})
    if (car) car->StopAt();
  if (FPet) FPet->Stop();
  if (FHorse && !FRiding) FHorse->StopAt();
}

void Twb_Man::TickFollowers() {
  // Each in a guard of its own, so that one faulty follower does not stop the others.
  const auto guarded = [](const char* what, auto&& step) {
    // A std::exception ends only this follower's step for this tick and is logged under the name
    // of the step.
    try {
      step();
    } catch (const std::exception& e) {
      WriteErrorLog(Format("Twb_Man.TickFollowers(%s): %s", what, e.what()));
    }
  };
  for (Twb_Car* car : {FCart.get(), FNamedCart.get(), FThirdCart.get(), FFourthCart.get()})
    if (car) guarded("Twb_Car.Tick", [car] { car->Tick(); });
  if (FPet && FPet->FKind > 0) guarded("Tcs_Pet.Tick", [this] { FPet->Tick(); });
  // Ticked while ridden as well, unlike the walking and stopping above.
  if (FHorse) guarded("Twb_Horse.Tick", [this] { FHorse->Tick(); });
}
