#pragma once
// The horse of a character: created and freed by its owner, it walks to a spot beside
// the owner whenever the owner walks, comes to the owner when called and carries it
// once the server confirms the mount. Drawn on the tile map only; its label shows the
// name and, for the own horse, the attack value, growth and stamina.
//
// States: 0 idle, 1 going to its stop point, 2 coming to the owner to be mounted,
// 3 carrying the owner.
#include <cstdint>
#include <string>

#include "world/FollowerMotion.h"
#include "world/MapObject.h"

class Twb_Man;

class Twb_Horse : public TMapObject, public TFollowerMotion {
 public:
  static constexpr int32_t kKindCount = 6;
  // One row of the horse kind table.
  struct TKindRecord {
    const char* Name;
    uint32_t Maturity;  // game-calendar quarters
    uint16_t Stamina;
    uint16_t KindValue;
    uint16_t Sprite;
  };
  // The row of a kind 0..5; null for others.
  static const TKindRecord* KindRecord(int32_t Kind);

  explicit Twb_Horse(Twb_Man* Owner = nullptr) : FOwner(Owner) {}
  TMapObjectKind MapKind() const override { return TMapObjectKind::Horse; }

  // Kind 0..5: name, kind value, stamina (and its maximum) and sprite from the table.
  // Other kinds are refused with a log line and change nothing.
  void SetKind(int32_t Kind);
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& Name) { FName = Name; }

  // The owner starts a walk to (X, Y): the horse takes its place beside the goal.
  void FollowTo(int32_t X, int32_t Y);
  // Stands where it is (dismount, the owner stopped).
  void StopAt();
  // Walks to the owner to be mounted.
  void ComeToOwner();
  // The server confirmed the mount: it carries the owner.
  void SetMounted();
  // The own character's mount command (a click on the own horse).
  void Ride();
  // The own horse's naming window.
  void OpenNameForm();
  void Tick();

  // The draw-list entry: nothing outside the tile map, while the owner is hidden or
  // aboard, or while a riding figure shows the horse itself.
  void Draw(int32_t ViewX, int32_t ViewY);
  void DrawLabel(int32_t ViewX, int32_t ViewY);

  // The label's bars (pixels, 0..50): growth of the own horse by the role's horse
  // kind number (1-based) and growth counter, -1 for a kind number outside 1..6; the
  // stamina bar, -1 without a maximum; and the stamina bar's colour.
  static int32_t GrowthBarWidth(int32_t KindNumber, uint32_t Growth);
  static int32_t StaminaBarWidth(int32_t Stamina, int32_t Maximum);
  static uint16_t StaminaBarColour(int32_t Width);

  Twb_Man* FOwner;
  uint8_t FTextShown = 0;
  uint8_t FMountRequested = 0;
  uint32_t FTextTime = 0;
  std::string FText;
  int16_t FReserved = 0;
  int32_t FKind = 0;
  uint32_t FSpriteCode = 0;  // 0 none
  std::string FName;
  int32_t FStamina = 0;
  int32_t FStaminaMax = 0;
  int32_t FKindValue = 330;
  uint8_t FState = 0;
};
