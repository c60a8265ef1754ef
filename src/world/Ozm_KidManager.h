#pragma once
// The kid roster: a compact record of every child the server has told the client
// about, on the current map or not (travelling children walk their lines even when
// nobody watches; the roster is what lets the client place them when the player
// arrives). Created and freed with the game stage's world.
//
// Slots: a new record takes the first empty slot below the high-water mark FCount,
// else the one at the mark, which rises; a removal empties its slot and lowers the
// mark over the empty slots below it. Lookups scan 0..FCount-1 and take the first.
#include <array>
#include <cstdint>
#include <string>

#include "world/Ozm_ChildRecords.h"
#include "world/WorldState.h"

class TPayloadReader;

struct TOzm_KidRecord {
  int32_t Id = 0;  // 0 marks an empty record
  uint8_t Figure = 0;
  uint8_t Face = 0;
  std::array<uint16_t, 3> Equip{};
  std::string Name;
  uint8_t State = 0;
  int16_t CropItem = 0;  // from the map record
  int16_t X = 0, Y = 0;  // from the map record: last known position
  uint16_t Line = 0;     // from the travel record
  uint8_t WalkedSeconds = 0;
  uint8_t Plot = 0;       // from the map record
  uint32_t StoredAt = 0;  // wb_NowTime when Line was stored
  uint16_t DisguiseSprite = 0;
};

class TOzm_KidManager {
 public:
  static constexpr int32_t kSlots = 2800;

  int32_t IndexOfId(int32_t Id) const;
  // Store a wire record (found by id, else in a new slot); the index, -1 when the
  // roster is full. Fields the record does not carry keep their values.
  int32_t SetTravelRecord(const TChildTravelRecord& Record);
  int32_t SetMapRecord(const TChildMapRecord& Record);
  // The map record of a child from the roster (plot and disguise 0); the index, or
  // -1 when absent.
  int32_t GetMapRecord(int32_t Id, TChildMapRecord& Out) const;
  void Remove(int32_t Id);
  void SetState(int32_t Id, uint8_t State);
  // Puts the child of a known player arriving on the map beside its parent: only
  // when the player is known with a child, the roster holds the child and its state
  // is 0. CharacterIndex -1 looks the parent up in the character table.
  void ShowWithParent(int32_t ParentId, int32_t CharacterIndex);

  const TOzm_KidRecord* GetByIndex(int32_t Index) const;

  // ---- Travellers (Ozm_ChildTravel.cpp) ----
  // 35-byte travel records to the end of the data.
  void LoadTravellers(TPayloadReader& R);
  // The server moved a child onto another line or city route.
  void SetLine(int32_t Id, uint16_t LineCode);
  void PlaceTravellersOnMapEnter();
  // Creates the object of record Index where its walk has brought it.
  void PlaceOnRoute(int32_t Index, int32_t City);
  // Travelling records without news for more than 155,000 ms go (each frame).
  void ExpireTravellers();
  // A point of city row Row lies on the current map.
  static bool CityRouteOnThisMap(int32_t Row);
  static constexpr uint32_t kTravelExpiryMs = 155'000;

  int32_t FCount = 0;
  std::array<TOzm_KidRecord, kSlots> FRecords{};

 private:
  int32_t TakeSlot(int32_t Id);
  // The record of the id (found, else in a new slot) with the fields both wire records
  // carry; null when the roster is full.
  TOzm_KidRecord* Store(const TChildCommon& From, int32_t& Index);
};
