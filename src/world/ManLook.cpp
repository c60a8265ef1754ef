// The looks the server sends of characters.
#include <algorithm>
#include <utility>

#include "net/PayloadReader.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Player.h"
#include "world/RoleEffectLink.h"
#include "world/session/GameEvents.h"

namespace {

// The map whose own figure wears the alternate figure.
constexpr uint16_t kAltFigureMap = 3345;
// Goes into FAltFigureCode together with the FAltFigure flag in LoadOwnLook.
constexpr uint16_t kAltFigureCode = 10102;

}  // namespace

// The fields the full and the short look share, in the order they take effect.
struct Twb_Man::TLookTail {
  uint16_t Looks[3] = {0, 0, 0};
  uint16_t Morality = 0;
  uint8_t CrimeMarks = 0, KindByte = 0, AuraBits = 0, SectWeaponFlag = 0, LifeSkill = 0;
  // For the cart, named cart and pet kinds, 0 means that the record brings none.
  uint16_t CartKind = 0;
  uint8_t TrainingKind = 0;
  uint16_t NamedCartKind = 0;
  std::string NamedCartName;
  uint16_t PetKind = 0;
  std::string PetName;
  uint8_t SpeedLevel = 0;
};

namespace {

// Where both records put the character first.
struct TLookPoint {
  uint16_t X = 0, Y = 0;
  uint8_t Dir = 0;
};

// The reads follow the record's byte order, so they may not be rearranged.
TLookPoint ReadPoint(TPayloadReader& R) {
  TLookPoint p;
  p.X = R.U16("the x");
  p.Y = R.U16("the y");
  p.Dir = R.U8("the direction");
  return p;
}

void PlaceAtLook(Twb_Man& Man, const TLookPoint& P) {
  Man.SetX(P.X);
  Man.SetY(P.Y);
  Man.FDir = P.Dir;
}

// Each read moves the reader on, so the order of these statements is the record's layout. A field
// added, dropped or swapped here shifts everything after it and must agree with the record sizes
// used by LoadLook and LoadShortLook.
Twb_Man::TLookTail ReadTail(TPayloadReader& R) {
  Twb_Man::TLookTail t;
  t.Looks[0] = R.U16("the look 1 item");
  t.Looks[1] = R.U16("the look 2 item");
  t.Looks[2] = R.U16("the look 3 item");
  t.Morality = R.U16("the morality");
  t.CrimeMarks = R.U8("the crime marks");
  t.KindByte = R.U8("the kind byte");
  t.AuraBits = R.U8("the aura bits");
  t.SectWeaponFlag = R.U8("the sect weapon flag");
  t.LifeSkill = R.U8("the life skill");
  t.CartKind = R.U16("the cart kind");
  t.TrainingKind = R.U8("the training kind");
  t.NamedCartKind = R.U16("the named cart kind");
  t.NamedCartName = R.ShortText(10, "the named cart name");
  t.PetKind = R.U16("the pet kind");
  t.PetName = R.ShortText(10, "the pet name");
  t.SpeedLevel = R.U8("the speed level");
  return t;
}

}  // namespace

// Ended is true when the effect goes away and false when it begins. The equipment methods below
// call it for the own character only.
void NoteRoleEffectChange(int32_t Effect, bool Ended) { RaiseGameEvent(TRoleEffectChanged{Effect, Ended}); }

// Takes every field from the message before setting any, so a read that fails by throwing leaves
// the character unchanged.
void Twb_Man::LoadOwnLook(TPayloadReader& R) {
  R.Skip(4, "the look's id");  // the own id came with the login
  const std::string name = R.ShortText(16, "the name");
  const std::string nickname = R.ShortText(16, "the nickname");
  const uint16_t map = R.U16("the map");
  R.Skip(2, "the look after the map");
  const uint16_t x = R.U16("the x");
  R.Skip(2, "the look after the x");
  const uint16_t y = R.U16("the y");
  R.Skip(2, "the look's end");
  // An empty name keeps the one already set; the nickname is set even when empty.
  if (!name.empty()) SetName(Twb_ManManager::NormaliseName(name));
  if (FPlayer) FPlayer->SetNickname(nickname);
  SetMapNo(map);
  SetX(x);
  SetY(y);
  if (map == kAltFigureMap) {
    FAltFigure = 1;
    FAltFigureCode = kAltFigureCode;
  }
  // The bytes used here hold no direction, so the character gets a fixed one.
  FDir = 4;
  Stand();
}

void Twb_Man::LoadLook(TPayloadReader& Message) {
  // The whole record is taken first: a short message fails here, before anything of
  // the character changed.
  TPayloadReader R = Message.Sub(kLookSize, "the look");
  const TLookPoint point = ReadPoint(R);
  const std::string name = R.ShortText(16, "the name");
  const std::string nickname = R.ShortText(16, "the nickname");
  const uint16_t sect = R.U16("the sect id");
  const uint16_t org = R.U16("the organisation id");
  const uint16_t value = R.U16("the record value");
  const uint8_t baseFigure = R.U8("the base figure");
  const uint8_t figure = R.U8("the figure");
  const TLookTail tail = ReadTail(R);

  PlaceAtLook(*this, point);
  // Without a player record the names, sect, organisation and party are dropped, while place,
  // figure and the tail still apply.
  if (FPlayer) {
    FPlayer->SetName(Twb_ManManager::NormaliseName(name));
    FPlayer->SetNickname(nickname);
    FPlayer->FSectId = sect;
    // The name is looked up at this moment. If the sect table arrives later, RefreshSectNames
    // fills it in from FSectId.
    FPlayer->SetSectName(wb_ManManager ? wb_ManManager->GetSectName(sect) : std::string());
    FPlayer->FOrgId = org;
    FPlayer->SetOrgName(wb_ManManager ? wb_ManManager->GetOrgName(org) : std::string());
    // Read unsigned and stored signed: 65535 becomes -1.
    FPlayer->FPartyId = static_cast<int16_t>(value);
  }
  SetBaseFigure(baseFigure);
  SetFigure(figure);
  ApplyLookTail(tail);
}

// Carries no names, sect, organisation or figures, so those keep their earlier values.
void Twb_Man::LoadShortLook(TPayloadReader& Message) {
  FSpecialMove = 0;
  TPayloadReader R = Message.Sub(kShortLookSize, "the short look");
  const TLookPoint point = ReadPoint(R);
  const TLookTail tail = ReadTail(R);
  PlaceAtLook(*this, point);
  ApplyLookTail(tail);
}

// The common end of both looks. A kind of 0 leaves an existing cart or pet in place; it does not
// remove it.
void Twb_Man::ApplyLookTail(const TLookTail& T) {
  // Only the item is replaced; Value and Byte of the three looks come from SetEquipLook.
  FLook1.Item = T.Looks[0];
  FLook2.Item = T.Looks[1];
  FLook3.Item = T.Looks[2];
  // The record holds the morality raised by 2000 so that it fits an unsigned field: 2000 means 0
  // and 1500 means -500.
  FMorality = static_cast<int32_t>(T.Morality) - 2000;
  FCrimeMarks = T.CrimeMarks;
  FKindByte = T.KindByte;
  FAuraBits = T.AuraBits;
  FSectWeaponFlag = T.SectWeaponFlag;
  FLifeSkill = T.LifeSkill;
  if (T.CartKind != 0) SetCart(T.CartKind);
  const bool own = wb_ManManager && wb_ManManager->FOwnMan == this;
  // The own character's training aura is not taken from a look.
  if (!own) SetTrainingAura(T.TrainingKind);
  if (T.NamedCartKind != 0) SetNamedCart(T.NamedCartKind, T.NamedCartName);
  if (T.PetKind > 0) SetPet(T.PetKind, T.PetName);
  SetSpeedLevel(T.SpeedLevel);
  Stand();
}

// Maps the equipment kinds 1, 3 and 6 to the three looks. Other kinds give null, on which
// SetEquipLook and ClearEquipLook return without doing anything.
Twb_Man::TLook* Twb_Man::EquipLookOf(uint8_t Kind) {
  switch (Kind) {
    case 1: return &FLook1;
    case 3: return &FLook2;
    case 6: return &FLook3;
    default: return nullptr;
  }
}

void Twb_Man::SetEquipLook(uint8_t Kind, uint16_t Item, uint16_t Value, uint8_t Byte) {
  TLook* look = EquipLookOf(Kind);
  if (!look) return;
  // Another character's look is no effect of the own record: telling it would let
  // someone else's item change the own battle values.
  if (wb_ManManager && wb_ManManager->FOwnMan == this) NoteRoleEffectChange(Item, false);
  look->Item = Item;
  look->Value = Value;
  look->Byte = Byte;
}

void Twb_Man::ClearEquipLook(uint8_t Kind) {
  TLook* look = EquipLookOf(Kind);
  if (!look) return;
  // Has to come before the look is reset, because it reports the item being taken off.
  if (wb_ManManager && wb_ManManager->FOwnMan == this) NoteRoleEffectChange(look->Item, true);
  *look = TLook{};
}

// Clears the first two looks without raising an event; the third stays.
void Twb_Man::ClearEquipLooks() {
  FLook1 = TLook{};
  FLook2 = TLook{};
}

void Twb_Man::SetSpeedLevel(uint8_t Level) {
  // Each level is worth 14: level 20 gives 260, level 30 gives 400. Level 0 would give -20 and is
  // raised to 20, which also keeps the division below away from zero.
  FSpeed = std::max((static_cast<int32_t>(Level) - 20) * 14 + 260, 20);
  // Faster walkers change frames sooner: speed 400 gives 65, speed 260 gives 100. Slower ones stay
  // at 100.
  FWalkFrameInterval = std::min(26000 / FSpeed, 100);
  // The character's child is given the same speed, so that the two keep pace.
  if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->SetChildSpeed(FId, FSpeed);
}
