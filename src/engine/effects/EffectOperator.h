#pragma once
// One timed effect on the player: its id, its record of the effect table and the
// milliseconds it has left.
#include <cstdint>

#include "engine/tables/EffectRecord.h"

class TEffectManager;

#pragma pack(push, 1)
struct EffectState {
  int64_t Remaining;  // milliseconds left
  int32_t Extra1;
  int32_t Extra2;
  int32_t EffectId;  // 0 marks a free slot
  int32_t Reserved;
  uint8_t Mode;  // the byte the server sends with the effect
  int32_t Value1;
  int32_t Value2;
  int32_t Value3;
};
static_assert(sizeof(EffectState) == 37);
#pragma pack(pop)

class TEffectOperator {
 public:
  // owner: the manager whose slot this is (an expired effect leaves it); none for the
  // spare operator the item-use rules fill.
  explicit TEffectOperator(int32_t slotNo, TEffectManager* owner = nullptr);

  void Reset();
  // Stores the values; a null definition is looked up in the effect table by id.
  void Fill(int32_t effectId, uint8_t mode, int64_t remaining, int32_t extra2, int32_t extra1, int32_t value1,
            int32_t value2, int32_t value3, const EffectRecord* definition);
  // Takes milliseconds off; an effect that runs out leaves its manager.
  void Countdown(int64_t milliseconds);

  int32_t GetId() const { return State.EffectId; }
  int32_t GetSlotNo() const { return SlotNo; }
  const EffectRecord* GetDefinition() const { return Definition; }
  EffectState GetState() const { return State; }
  bool IsActive() const { return Active != 0; }

 private:
  int32_t SlotNo;
  TEffectManager* FOwner;
  const EffectRecord* Definition = nullptr;
  EffectState State{};
  uint8_t Active = 0;
};

// The spare operator (slot 0) that the item-use rules fill with the effect an item
// would add before they check it.
extern TEffectOperator* wb_EffectProbe;
