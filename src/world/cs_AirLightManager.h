#pragma once
// The sky lanterns. When a player releases one, every client on the map shows it
// rising from the release point with its glow, its label and the sender's name, then
// hovering, then climbing on until its life ends. Its glow is a light mask taken into
// the scene's light plane by the maximum, so that it lights the night around it. Lanterns belong to a map number and
// are drawn only while the player is on that map; they are ticked everywhere.
//
// Created with the game stage's world; a server message makes one again when the
// global is null. The world's release frees whatever instance the global then holds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include "world/WorldState.h"

class Tcs_AirLight {
 public:
  static constexpr int32_t kRiseLimit = 250;
  static constexpr int32_t kBaseOffset = 90;
  static constexpr uint32_t kHoverTime = 10'000;

  // Released at (X, Y) of Map: phase 1, no rise, the sprite of the lantern item
  // (40497..40499; others leave none), the times of the current scene kind.
  void Release(const std::string& Sender, uint16_t Item, const std::string& Label, int32_t X, int32_t Y,
               uint32_t StartTime, uint16_t Map);
  // One frame: the rise by phase, the base sprite, the screen positions, the drawing
  // of lantern and glow while the lights option is on, the life and the frame.
  void Tick(int32_t ViewX, int32_t ViewY);
  void DrawLantern() const;
  void DrawGlow() const;
  void DrawBase() const;
  void DrawTexts() const;
  // The player stands on the lantern's map.
  bool OnOwnMap() const;

  int32_t FRise = 0;
  int32_t FGlowX = 0, FGlowY = 0;
  int32_t FLanternX = 0, FLanternY = 0;
  int32_t FBaseX = 0, FBaseY = 0;
  int32_t FBaseSprite = 66002;
  int32_t FX = 0, FY = 0;
  uint8_t FPhase = 1;  // 1 rising, 2 hovering, 3 climbing on
  uint8_t FBaseAction = 2;
  uint8_t FGlowKind = 1;  // 0 none, 1..4 a mask pair
  int32_t FBaseOffsetY = kBaseOffset;
  int32_t FRiseLimit = kRiseLimit;
  int32_t FSprite = 0;
  uint16_t FMap = 0;
  uint8_t FAlive = 0;
  uint8_t FPaused = 0;
  uint8_t FAction = 1, FFrame = 0, FFacing = 0;
  std::string FLabel, FSender;
  uint16_t FLabelColour = 0xF800, FSenderColour = 0xFFE0;
  uint32_t FStartTime = 0;
  uint32_t FHoverStart = 0, FHoverTime = kHoverTime;
  uint32_t FLifeTime = 50'000;
  uint32_t FFrameTime = 0, FFrameInterval = 160;
};

class Tcs_AirLightManager {
 public:
  static constexpr int32_t kSlots = 2'000;

  // The first empty slot from 0 to the highest used; with all of them taken the
  // lantern in slot 0 makes way. Returns the slot used.
  int32_t AddLantern(const std::string& Sender, uint16_t Item, const std::string& Label, int32_t X, int32_t Y,
                     uint32_t StartTime, uint16_t Map);
  // Every lantern's frame; the ones whose life ended are freed.
  void TickAll(int32_t ViewX, int32_t ViewY);
  void DrawBases(int32_t ViewX, int32_t ViewY);
  void DrawTexts();

  Tcs_AirLight* GetByIndex(int32_t Slot) const;
  int32_t Highest() const { return FHighest; }
  int32_t Count() const;

 private:
  int32_t FHighest = 0;  // never decreases
  std::array<std::unique_ptr<Tcs_AirLight>, kSlots> FSlots;
};
