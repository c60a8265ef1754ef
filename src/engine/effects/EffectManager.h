#pragma once
// The timed effects on the player: up to 50 effects the server put on, counted down
// once a second, and the use conditions an effect's item must meet.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/effects/EffectOperator.h"

// What the effects read and set of the game: the server's play-time count (48 units
// an hour) and the own role's effect-state flag word (null without a role). The game
// installs it at start-up; without it the play time is 0 and there is no role.
struct TEffectGameLink {
  std::function<int64_t()> ServerPlayTime;
  std::function<int32_t*()> OwnStateFlags;
};
void SetEffectGameLink(TEffectGameLink link);

class TEffectBasicManager {
 public:
  virtual ~TEffectBasicManager() = default;
};

class TEffectManager : public TEffectBasicManager {
 public:
  static constexpr int SlotLimit = 50;

  TEffectManager();
  TEffectManager(const TEffectManager&) = delete;
  TEffectManager& operator=(const TEffectManager&) = delete;

  void ResetAll();
  // The slot number the effect went to; 0 for id 0 or when all 50 slots are taken.
  int32_t Add(int32_t effectId, uint8_t mode, int64_t remaining, int32_t extra2, int32_t extra1, int32_t value1,
              int32_t value2, int32_t value3, const EffectRecord* definition);
  bool Remove(int32_t effectId);
  TEffectOperator* FindById(int32_t effectId);
  // The first active effect whose table record has this kind.
  TEffectOperator* FindByKind(int32_t kind);
  int32_t SlotCount() const { return UsedSlots; }
  // Slot 1 .. 50; nullptr otherwise.
  TEffectOperator* SlotAt(int32_t index);
  // The once-a-second countdown; called once per drawn frame of the game stage.
  void Tick();

  bool CheckConditions(const EffectRecord* definition);
  bool CheckCondition(const EffectParam& param);
  static void ShowConditionMessage(uint8_t kind, int32_t hours);
  static void SetStateFlags(uint8_t mode, int32_t flags);
  static bool HasStateFlag(uint8_t mode, uint8_t bit);

 private:
  std::array<std::unique_ptr<TEffectOperator>, SlotLimit> Slots;
  int32_t UsedSlots = 0;
  int64_t LastTick = 0;
};

// The player's effects, created by the main form once the effect table is loaded.
extern TEffectManager* wb_EffectManager;
