#pragma once
// The items lying on the current map, in 10,000 slots: items anyone dropped, the own
// drop while the server has not confirmed it, the item the player is picking up while
// the server has not answered, and the goods that players show in their stalls on the
// ground. Created and freed with the game stage's world; the server's messages fill
// and empty it, and the player's drops and pick-ups mark entries pending and later
// settle them together with the bag.
//
// A removed entry leaves every reference the window stack, the cursor, the scene and
// the draw list hold (the map objects' lifetime rule), so nothing is left pointing at
// it after its slot is emptied.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "world/MapObject.h"
#include "world/WorldState.h"

// One item lying on the map. It is known by item number, value, slot byte and position
// together; every lookup also names the state it looks for.
class Twb_GroundItem : public TMapObject {
 public:
  // States.
  static constexpr uint8_t kLying = 0;
  static constexpr uint8_t kPickPending = 1;  // the player's pick-up is asked for; not drawn
  static constexpr uint8_t kOwnDrop = 16;     // the player's drop is asked for
  static constexpr uint8_t kStallBase = 20;   // from it on: stall goods, state - 20 the stall slot

  TMapObjectKind MapKind() const override { return TMapObjectKind::GroundItem; }
  // Slot 0 of a stall lies in state 20 itself: it is as much the stall's as the others.
  bool IsStallGoods() const { return FState >= kStallBase; }

  // The map view's draw of the entry (picture, name label, hover) and the name alone
  // when it is the object under the mouse (GroundItemDraw.cpp).
  void Draw(int32_t ViewX, int32_t ViewY);
  void DrawName(int32_t ViewX, int32_t ViewY) const;

  uint16_t FX = 0, FY = 0;  // map pixels
  uint8_t FSlot = 0;        // the third identifying value, sent back with pick-up requests
  uint8_t FState = kLying;
  uint8_t FHeld = 0;   // 1 while the mouse drags it
  int32_t FOwner = 0;  // the stall keeper of stall goods
  uint16_t FItem = 0;
  uint16_t FValue = 0;
};

class Twb_GdItemManager {
 public:
  static constexpr int32_t kSlots = 10'000;

  // A lying item (state 0): appended at the top while no slot below it is free,
  // else in the first free slot below the top. The slot index, or -1 (with a log
  // line) when every slot is taken.
  int32_t AddItem(uint16_t Item, uint16_t Value, uint16_t X, uint16_t Y, uint8_t Slot);
  // The same with a state and owner: owner -1 is the player's own drop (state 16, no
  // owner); stall goods come with state 20 + stall slot and their keeper.
  int32_t AddPlaced(uint16_t Item, uint16_t Value, uint8_t State, int32_t Owner, uint8_t Slot, uint16_t X,
                    uint16_t Y);
  // Someone's drop reached the ground. The player's own drop that waits with these
  // five values is confirmed (state 0) instead of a second entry being added.
  int32_t AddDropped(int32_t CharacterId, uint16_t Item, uint8_t Slot, uint16_t X, uint16_t Y, uint16_t Value);

  // Before a full list of the map arrives: every entry goes except stall goods while
  // the stall pictures are loaded; a pending pick-up gives its reservation in the bag
  // back and a pending own drop returns to the bag.
  void ReplaceAll();
  // Every entry goes, with nothing settled in the bag (the world is left).
  void Clear();
  // Frees the entry. When the cursor holds it, the player learns that someone else
  // was quicker ("物品已被别人捡走"). Indices outside 0..top-1 and empty slots are
  // ignored.
  void RemoveAt(int32_t Index);
  // Someone picked the item up: a lying match goes; else the player's pending
  // pick-up of it goes with its bag reservation. False when neither was found (the
  // caller tries the flying reward items).
  bool RemoveTaken(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y);
  // The same for the server's removal message, with nothing handed on.
  bool RemoveAny(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y);
  // The server granted the player's pick-up: the pending entry goes (the caller
  // settles the bag).
  bool ConfirmPickUp(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y);
  // The server refused it: the pending entry lies again (the caller releases the bag).
  bool RefusePickUp(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y);
  // The player asked to pick up a lying entry: it becomes pending and the bag
  // reserves an entry for it. Entries in another state are left alone.
  void MarkPickPending(Twb_GroundItem& Entry);
  // The player's drop was refused: the first waiting own drop with these values goes.
  bool RemoveOwnDrop(uint16_t Item, uint16_t Value, uint8_t Slot);
  // A stall closed (stall slot -1: every goods entry of the keeper) or one of its
  // goods was sold (stall slot 0..255).
  void RemoveStallGoods(int32_t Owner, int32_t StallSlot);
  // The player clicked stall goods: the keeper's stall is asked for, unless it is the
  // player's own.
  void OpenStall(int32_t Owner, int32_t StallSlot);

  // The first entry below the top with all six values; -1 when none. Removal messages
  // name one entry each, so this runs through an index of item, value and position
  // rather than through the slots.
  int32_t FindMatching(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Slot, uint16_t X, uint16_t Y) const;
  int32_t IndexOfStallSlot(int32_t Owner, int32_t StallSlot) const;
  int32_t IndexOf(const Twb_GroundItem* Entry) const;

  // Enters every drawn entry near the view into the map view's draw list.
  void CollectDrawOrders(int32_t ViewX, int32_t ViewY) const;

  // Null for an empty slot or an index outside the table.
  Twb_GroundItem* GetItem(int32_t Index) const;
  int32_t Count() const { return FCount; }
  int32_t Top() const { return FTop; }

 private:
  static uint64_t Key(uint16_t Item, uint16_t Value, uint16_t X, uint16_t Y) {
    return uint64_t{Item} << 48 | uint64_t{Value} << 32 | uint64_t{X} << 16 | Y;
  }
  void Index(int32_t Slot);
  void Unindex(int32_t Slot);
  // Empties the slot and lowers the top past trailing empty slots.
  void Free(int32_t Index);

  std::array<std::unique_ptr<Twb_GroundItem>, kSlots> FItems;
  int32_t FCount = 0;  // slots in use
  int32_t FTop = 0;    // one past the highest slot in use
  // The slots in use by item, value and position, each list in slot order.
  std::unordered_map<uint64_t, std::vector<int32_t>> FIndex;
};
