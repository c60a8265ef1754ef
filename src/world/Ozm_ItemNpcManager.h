#pragma once
// The objects players place on the map (campfires, the wish tree, sand castles,
// resource areas, stalls). One table, emptied at every map change. Its picture groups are loaded on demand; the ground items keep the goods
// shown in stalls only while the stalls' group is loaded.
//
// Slots follow the map objects' slot rule (SlotTable.h): a new object takes the first
// empty slot below the top, else the top; a removal lowers the top past the empty
// slots below it. Freeing an object leaves every reference to it (MapObject.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/Ozm_ItemNpc.h"
#include "world/WorldState.h"

class Twb_Mem8bit;
class TPayloadReader;

// What the next stall with advertisement shows, read by the message handler just
// before it is placed.
struct TStallAdStage {
  std::array<std::string, TOzm_ItemNpc::kAdLines> Lines;
  uint8_t LineCount = 0;
  uint16_t LineColour = 0xF800;
  std::string OwnerName;
};

class TOzm_ItemNpcManager {
 public:
  static constexpr int32_t kSlots = 2'500;

  TOzm_ItemNpcManager();
  ~TOzm_ItemNpcManager();

  // The picture group of kind 1, 3, 6, 21 or 22, once per map.
  void LoadPictures(uint8_t Kind);
  bool PicturesLoaded(uint8_t Kind) const;
  // Every object and every loaded picture goes.
  void Clear();

  // A new object in the first free slot, placed by the rules of its kind; -1 (nothing
  // created) when every slot is taken.
  int32_t Add(int32_t Id, uint8_t Kind, int32_t X, int32_t Y, uint8_t Variant, uint8_t Value);
  // The object with this id and kind goes; a finished sand castle stays until its
  // show ends. Unknown ids are ignored.
  void Remove(int32_t Id, uint8_t Kind);
  int32_t IndexOfId(int32_t Id, uint8_t Kind) const;
  TOzm_ItemNpc* GetByIndex(int32_t Slot) const;
  int32_t FindFreeSlot() const;
  int32_t Top() const { return FTop; }
  int32_t Count() const { return FCount; }

  // True when the map point lies on the footprint of any placed object.
  bool HasObjectAt(int32_t X, int32_t Y) const;
  // The same for the objects of one kind only.
  bool HasObjectAt(int32_t X, int32_t Y, uint8_t Kind) const;
  // True when the 16-pixel cell lies on a spot of a resource area.
  bool IsCellBlocked(int32_t CellX, int32_t CellY) const;

  // Per frame: every object's animation step.
  void Tick();
  void AddToDrawList(int32_t ViewX, int32_t ViewY);

  // Campfires.
  void SetCampfireFood(int32_t Id, uint8_t Food);
  void SetCampfireSize(int32_t Id, uint8_t Size);
  // Sand castles: the value changes (shown floating), the stage follows; a castle of
  // another organisation that reaches the threshold is finished at once.
  void UpdateValue(uint8_t Kind, int32_t Id, uint8_t Value, uint8_t Threshold);
  void FinishCastle(int32_t Id);

  // The grilling rule of the barbecue window (Ozm_Barbecue.cpp): which items a
  // campfire takes, and the request that puts one on the grill ("此物品不能烤" and
  // nothing sent for the others).
  static bool IsGrillable(uint16_t Item);
  static void RequestGrill(int32_t CampfireId, uint16_t Item, uint16_t Value, uint8_t Tag);

  // Resource areas and stalls.
  int32_t AddResourceArea(uint16_t ItemNo, int32_t OwnerId, uint16_t AreaId, uint16_t X, uint16_t Y);
  // Goods: (stall slot, item number) pairs; the first ten are laid on the ground.
  void PlaceStall(int32_t OwnerId, int32_t X, int32_t Y, uint8_t StallKind, uint8_t Value,
                  const std::string& Goods, const TStallAdStage* Ad);
  void RemoveStall(int32_t OwnerId);

  // The wish tree's lights, shared by every wish tree of the map: a random handful,
  // or a chase of three lights running up (direction 1) or down (2) the tree. Numbers
  // above 39 light nothing.
  void LightsRandomStep();
  void LightsChaseStep();
  bool LightLit(int32_t N) const;
  std::vector<int32_t> FLights;
  uint8_t FChase = 0;
  uint8_t FChaseDirection = 0;
  // The stalls' picture group (kind 22) is loaded.
  uint8_t FStallPicturesLoaded = 0;

  // The picture of an entry name (null when its group is not loaded or the archive
  // lacks it).
  Twb_Mem8bit* Picture(const std::string& Name) const;

 private:
  void Free(int32_t Slot);
  // The resource area's spot cells enter (Delta 1) or leave (-1) the blocked cells.
  void MarkSpots(const TOzm_ItemNpc& O, int32_t Delta);
  void PlaceByKind(TOzm_ItemNpc& O, int32_t X, int32_t Y);

  std::array<std::unique_ptr<TOzm_ItemNpc>, kSlots> FSlots;
  int32_t FCount = 0;
  int32_t FTop = 0;
  uint8_t FLoaded = 0;  // bit per group: 1 campfire, 2 wish tree, 4 castle, 8 area, 16 stall
  std::unordered_map<std::string, std::unique_ptr<Twb_Mem8bit>> FPictures;
  // Every cell on a spot of a resource area, with the number of spots covering it: the
  // path code asks cell by cell for a whole grid each search.
  std::unordered_map<uint32_t, uint16_t> FBlocked;
};

// The world's table with the pictures of Kind loaded; without a world, Unkept, which
// the message is read into and then dropped.
TOzm_ItemNpcManager& PlacedObjects(uint8_t Kind, TOzm_ItemNpcManager& Unkept);
// The map is left: every object on it and every picture group goes.
void ClearPlacedObjects();

// The server's messages: 184 sub-codes 20 to 25, 90 to 95, 162 and 163, and 189
// sub-codes 2, 26, 27, 46 and 47; the reader stands after the sub-code. False for a
// sub-code that is not the placed objects'.
bool HandlePlacedGameMessage(uint8_t Sub, TPayloadReader& R);
bool HandlePlacedServiceMessage(uint8_t Sub, TPayloadReader& R);
