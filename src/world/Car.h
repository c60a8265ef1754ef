#pragma once
// A figure that walks after a character in one of its four follower slots: the cart,
// cart team or convoy of an escort job, a person being escorted, a hired mercenary or
// a hired master. Created and freed by its owner, at the owner's point; what it is,
// how it is drawn and what it says follow from the code the server gives it.
//
// Kinds by code: 0 valuable convoy, 1 escort cart or cart team, 2 escort convoy, 3..6
// escorted persons, 7 mercenary, 8 and 9 hired masters (9 walks in the fourth slot).
#include <cstdint>
#include <string>

#include "world/FollowerMotion.h"
#include "world/MapObject.h"

class Twb_Man;

class Twb_Car : public TMapObject, public TFollowerMotion {
 public:
  static constexpr uint32_t kBubbleMs = 2000;
  static constexpr int32_t kBubbleDX = -83, kBubbleDY = -118;

  // Standing, frame 0 of 8, 120 ms a frame.
  explicit Twb_Car(Twb_Man* Owner = nullptr) : FOwner(Owner) {}
  TMapObjectKind MapKind() const override { return TMapObjectKind::Car; }

  // Kind, sprite and name by the code; a code in no list keeps them as they were.
  // The name colour becomes white.
  void SetCode(int32_t Code);
  void SetName(const std::string& Text) { FName = Text; }
  const std::string& GetName() const { return FName; }
  // The escort whose owner may not ride while it follows.
  bool IsValuableEscort() const;
  // The owner's id to attack it by (the command panel's attack on a follower).
  int32_t GetAttackTargetId() const;

  // The owner starts walking to (X, Y): the follower takes its place beside the goal.
  void MoveTo(int32_t X, int32_t Y);
  // The owner stopped: the follower stands where it is.
  void StopAt();
  // One frame of walking, animation and bubble.
  void Tick();

  // Whether the follower is drawn this frame at all (owner state, arrival, aboard).
  bool IsShown() const;
  // How the figure is drawn in this scene and second: the carts' own draw, the
  // three-quarter or the full-size sprite, or not at all.
  enum class TDrawMode : uint8_t { None, Cart, Reduced, Full };
  TDrawMode DrawMode() const;
  void Draw(int32_t ViewX, int32_t ViewY);
  void DrawBubble(int32_t ViewX, int32_t ViewY);
  // The name label while the follower is the hovered map object.
  void DrawName(int32_t ViewX, int32_t ViewY);

  // Clicked: a line by kind and escort state, shown in the bubble (CarSpeak.cpp).
  void Speak();
  // What Speak would say now; empty for nothing.
  std::string ChooseLine() const;
  void ShowBubble(const std::string& Text);
  // Double-clicked: the mercenary window of the own mercenary.
  void OpenMercenaryWindow();

  // The constant name tables (empty outside them).
  static std::string CartNameA(int32_t Entry);
  static std::string CartNameB(int32_t Entry);
  static std::string ValuableConvoyName(int32_t Entry);

  Twb_Man* FOwner;
  int32_t FBubbleDX = kBubbleDX, FBubbleDY = kBubbleDY;
  uint8_t FBubbleShown = 0;
  uint32_t FBubbleTime = 0;
  std::string FBubbleText;
  uint16_t FNameColour = 0xFFFF;
  int32_t FCode = 0;
  int32_t FKind = 0;
  int32_t FSprite = 0;
  std::string FName;
};
