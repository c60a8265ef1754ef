#pragma once
// The children on the map, in 2,800 slots: the own child among them, its details
// from the server's own-child record, and its storage. A character's following child
// has the id of the character plus 30,000,000. Created and freed with the game
// stage's world; on a change of map only the own child stays.
//
// Slots: a new child takes the first empty slot (the high-water mark FCount rises
// when that is the one at the mark); a removal frees the child, empties its slot and
// lowers the mark over the empty slots below it. A child that leaves by its own frame
// step is freed after the frame's loop, never inside its step.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/Ozm_ChildMan.h"
#include "world/Ozm_ChildRecords.h"
#include "world/WorldState.h"

class Twb_Mem8bit;
class Twb_MrgFile;
class TPayloadReader;

// One slot of the own child's storage.
struct TChildStorageSlot {
  uint16_t ItemNo = 0;  // 0 free
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Mark = 0;
};

// What the own child record carries besides the object's own fields; kept for the
// child windows.
struct TOwnChildDetails {
  static constexpr size_t kRecordSize = 1777;
  static constexpr size_t kSettingsSize = 24;
  uint16_t Word0 = 0;
  uint32_t Value3 = 0, Value7 = 0;
  int32_t ChildId = 0;
  int32_t ParentId1 = 0, ParentId2 = 0, GuardianId = 0;
  uint8_t Byte27 = 0;
  std::string Bytes31;  // 7 bytes
  uint16_t MapNo = 0;
  std::string ParentName1, ParentName2;  // of the first and second parent id
  uint32_t Birthday = 0;
  struct TSlot {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
  };
  std::array<TSlot, 9> Equipment{};
  std::string BagEntries;  // 308 entries of 5 bytes, as the record carries them
  std::string Settings;    // 24 bytes
  std::array<uint16_t, 10> SkillResources{};
  std::array<uint16_t, 10> BattlePickUps{};
  uint8_t Switch1 = 0, Switch2 = 0;
  uint32_t Kept1750 = 0;
  int32_t RestoreLimit = 0;
};

// The ship manager shows no sea view yet: children walk on land.
inline bool SeaViewShown() { return false; }

class TOzm_ChildManager {
 public:
  static constexpr int32_t kSlots = 2800;
  static constexpr int32_t kChildIdOffset = ::kChildIdOffset;
  static constexpr int32_t kStorageSections = 4;
  static constexpr int32_t kStorageSlots = 310;
  // The own child's walk grids: 16-pixel cells on the tile map, 20 in an element
  // scene, diamond cells of a house or headquarters.
  static constexpr int32_t kTileCols = 51, kTileRows = 39;
  static constexpr int32_t kSceneCols = 41, kSceneRows = 31;
  static constexpr int32_t kLayoutCells = 28;

  TOzm_ChildManager();
  ~TOzm_ChildManager();
  TOzm_ChildManager(const TOzm_ChildManager&) = delete;
  TOzm_ChildManager& operator=(const TOzm_ChildManager&) = delete;

  // ---- The table ----
  int32_t IndexOfId(int32_t Id) const;
  // Null for an index outside 0..FCount-1 or an empty slot.
  TOzm_ChildMan* GetByIndex(int32_t Index) const;
  TOzm_ChildMan* FindById(int32_t Id) const { return GetByIndex(IndexOfId(Id)); }
  // The first empty slot; -1 when all are used.
  int32_t FirstFreeSlot() const;
  // A new child of this id; its slot, or -1 when the id is present or the table full.
  int32_t AddChild(int32_t Id);
  // Frees the child of the id (the own child's storage is emptied with it); ids the
  // table does not hold are ignored. During the frame's loop the child is only marked
  // and freed once the loop ends.
  void RemoveChild(int32_t ChildId);
  // Every child but the own one leaves; FCount becomes the own child's slot + 1.
  void ClearOthers();
  // A new child takes the record whole; a present one only its state, figure and face.
  void ApplyMapRecord(const TChildMapRecord& Record);
  // Map records to the end of the data (a record cut short ends the list); the
  // travelling ones are left to their lines.
  void LoadMapRecords(TPayloadReader& R);
  // The own child record, whole (1,777 bytes) or not at all.
  void LoadOwnChild(TPayloadReader& R);
  void SetChildName(int32_t Id, const std::string& Name);
  // The boat mark of the child of the character (its id + the child offset); nothing
  // when the character has no child here.
  void SetMark(int32_t CharacterId, uint8_t Mark);
  // The walking speed of the parent's child; travelling children keep their pace.
  void SetChildSpeed(int32_t ParentId, int32_t Speed);
  void ClearStorage();

  // ---- The own child's bag and equipment (Ozm_ChildBag.cpp) ----
  // The bag is FStorage: four sections by item kind, as the player's bag; the marks 16
  // and 18 are set by the child windows on entries about to leave it. Items that the
  // item table does not know, or whose kind has no section, are ignored throughout.
  // Section 1..4 of an item; 0 when it has none.
  static int SectionOfItem(uint16_t Item);
  void ClearBag() { ClearStorage(); }
  // The 308 five-byte entries of the own child record.
  void LoadBag(std::string_view Entries);
  void AddItem(uint16_t Item, uint16_t Value, uint8_t Tag);
  // Four-byte entries (item, count): count copies, value 0 and the item's own tag.
  void AddItemCounts(TPayloadReader& R);
  // Count pieces of an item the server grants, with the item table's tag.
  void AddGrantedItem(uint16_t Item, uint16_t Count);
  // Kind 1: item, value and tag equal; kind 2: item equal, mark 16; kind 3: item,
  // value and tag equal, mark 18. Tools and seeds leave by their lowest tag whatever
  // the kind.
  void RemoveItem(int Kind, uint16_t Item, uint8_t Tag, uint16_t Value);
  // Five-byte entries (item, value, tag), each removed as kind 2.
  void RemoveItems(TPayloadReader& R);
  void CompactBag();
  void MarkItem(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Tag);
  void ChangeItemTag(uint16_t Item, uint16_t Value, uint8_t NewTag, uint8_t OldTag);
  // Index in the section (1..4) of the item's entry of the lowest tag, ties the lowest
  // index; -1 when the section holds none.
  int32_t IndexOfLowestTag(int Section, uint16_t Item) const;
  int32_t CountEntries(int Kind, uint16_t Item, uint8_t Tag, uint16_t Value) const;
  int32_t CountItem(uint16_t Item, uint8_t Tag) const;
  // Bag entries plus the equipment slots 1..8 in use.
  int32_t CountItems() const;
  int32_t GetBagWeight() const;
  // Equipment slots 1, 3 and 6 are the child object's visible slots 1..3.
  void SetVisibleEquipment(int32_t ChildId, uint16_t Item, int32_t Slot, uint8_t Tag, uint16_t Value);
  void EquipOwnChild(int32_t ChildId, uint16_t Item, int32_t Slot, uint8_t Tag, uint16_t Value);
  void UnequipOwnChild(int32_t ChildId, uint16_t Item, int32_t Slot, uint8_t Tag, uint16_t Value);
  void SetSettingsBlock(std::string_view Data);
  // In battle the child feeds its parent restoring items of section 3 while the
  // attribute stays within Limit; true when at least one was used (one request of
  // sub-code 27 per piece).
  bool UseRestoreItems(uint16_t Attribute, int32_t Current, int32_t Limit);
  // The parent's attribute 27 took a new value: in most battles, with the child on the
  // map and the value within the child's restore limit, the child restores it.
  void OnParentAttribute27(int32_t Current);

  // ---- Child work (Ozm_ChildWork.cpp) ----
  // The player chose work skill Skill (1 wood, 2 fishing, 3 mining, 4 farming) for
  // the own child: the tile map looks for work places under the mouse and the next
  // click on the map is StartWork.
  void BeginWork(uint8_t Skill);
  // The click on a work place: checks tool (and seed), distance and zone, then asks
  // the server to start; every refusal but a click outside any zone ends the choice.
  void StartWork();
  // The child-work choice is dropped (the cursor's cancel).
  void CancelWork();
  // The tool (skills 1..3) or the seed (4) to work with; -1 none, -2 seeds but no
  // farm tool.
  int32_t FindWorkTool() const;
  // The screen point lies within the reach of Item from the own child.
  bool InWorkRange(int32_t ScreenX, int32_t ScreenY, int32_t Item) const;

  // ---- The frame (Ozm_ChildManager.cpp) ----
  void Tick();
  // The whirlwind of the child in the slot: 1 appear and start walking, 2 arrive
  // beside the parent, 3 vanish.
  void StartWind(int32_t Slot, uint8_t Mode);
  // An 8-bit picture of an archive entry, black transparent; empty when absent.
  static void LoadEffectPicture(Twb_MrgFile& Archive, std::unique_ptr<Twb_Mem8bit>& Picture,
                                const std::string& EntryName);

  // ---- Travel (Ozm_ChildTravel.cpp) ----
  // The travel region of the current map (1000 for the cities of region 1 and so on);
  // kept in the scene controller, worked out on first need. 9804 counts as 7000.
  static int32_t RegionValue();
  static void SetRegionByMap();

  // ---- Following (Ozm_ChildFollow.cpp) ----
  void FollowParent(int32_t ChildId, int32_t X, int32_t Y, int32_t Direction);
  void FollowOwnCharacter(int32_t X, int32_t Y, int32_t Direction);
  void WalkOwnChildNearInScene(int32_t X, int32_t Y, int32_t Direction);
  void JumpWithParent(int32_t ParentId, int32_t ToX, int32_t ToY);
  int32_t PlaceNearParent(int32_t ChildId, int32_t Slot);
  void RideCartWithParent(int32_t CharacterIndex, int32_t Cart);
  // The following child of the character ParentId rides the vehicle Cart (0: none)
  // where it stands.
  void SetChildCart(int32_t ParentId, int32_t Cart);
  void SetAboardShip(int32_t ParentId, int32_t Value);
  void SetDeckPosition(int32_t ParentId, int32_t X, int32_t Y);
  void MoveOnDeck(int32_t Kind, int32_t ParentId, int32_t X, int32_t Y, int32_t Direction);
  void WalkOwnChildTo(int32_t X, int32_t Y);
  void WalkOwnChildInScene(int32_t X, int32_t Y);
  void WalkOwnChildInBuilding(int32_t X, int32_t Y);
  void WalkOwnChildNear(int32_t X, int32_t Y, int32_t Direction);
  void WalkOwnChildDirect(int32_t X, int32_t Y, int32_t Direction);
  void WalkOwnChildNearInBuilding(int32_t X, int32_t Y, int32_t Direction);
  // A placed object stands on the tile-map cell.
  bool IsPlacedObjectAt(int32_t Col, int32_t Row) const;
  // The own child's next turn point once it stands (from the frame).
  void StepOwnPathWalk();

  // ---- Drawing (Ozm_ChildDraw.cpp) ----
  void AddToDrawList(int32_t ViewX, int32_t ViewY);
  void AddToDrawListOnShip(int32_t ParentId);

  // The own child's path walk: the next turn, the goal and the grid origin.
  int32_t FWalkStep = -1;
  int32_t FWalkGoalX = 0, FWalkGoalY = 0;
  int32_t FGridLeft = 0, FGridTop = 0;
  // The waypoints of a walk in a house or headquarters.
  std::vector<std::pair<int32_t, int32_t>> FWaypoints;
  std::unique_ptr<Twb_Mem8bit> FWindPicture, FWhirlPicture;
  std::array<std::unique_ptr<TOzm_ChildMan>, kSlots> FChildren;
  TOzm_ChildMan* FOwnChild = nullptr;
  int32_t FCount = 0;
  uint8_t FWorkSkill = 0;
  // The own child's storage, four sections; filled by the child's messages.
  std::array<std::array<TChildStorageSlot, kStorageSlots>, kStorageSections> FStorage{};
  std::array<uint16_t, 3> FLegs{};
  uint8_t FLeg = 0;
  TOwnChildDetails FOwn;

 private:
  void FreeSlot(int32_t Slot);
  void SweepLeaving();
  bool FTicking = false;
  int32_t FLeaving = 0;  // children marked to leave during the loop
};

// The free point near (X, Y) at distance D in the order of Direction, or (X, Y).
void ChildSpotNear(int32_t X, int32_t Y, int32_t D, int32_t Direction, int32_t& OutX, int32_t& OutY);

// The own role's child, null when it has none or outside the game.
inline TOzm_ChildMan* OwnChild() { return SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild : nullptr; }
