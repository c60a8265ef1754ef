#pragma once
// The ships of the sea maps and the installations of the sea headquarters: every
// player ship and NPC ship the server has reported, the ship the player is aboard,
// and the sea's pictures. One instance at a time: the ship messages make it
// (EnsureBoatManager), a change to a map off the sea frees it, and so does the
// world's release.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/ships/KRS_HitNumJump.h"
#include "features/ships/Ozm_AmmuFire.h"
#include "features/ships/Ozm_Ammunition.h"
#include "features/ships/Ozm_Boat.h"
#include "features/ships/Ozm_NpcBoat.h"
#include "features/ships/ShipTables.h"
#include "platform/Types.h"
#include "world/MapObject.h"
#include "hud/HudState.h"

class Twb_MrgFile;
class Twb_PlainPic;
class TShipEffects;

// One installation of the sea headquarters, as its 9-byte layout record gives it. It
// stands on the map's draw list; a battery keeps its own shells in flight and both
// kinds of its bursts (the muzzle flash, the impacts), which go with it.
class Twix_SeaZoneEqu final : public TMapObject {
 public:
  static constexpr uint8_t kMark = 10;
  static constexpr uint8_t kFort = 20;
  static constexpr uint8_t kBlockhouse = 30;
  static constexpr uint8_t kCannon = 40;
  static constexpr uint8_t kLargeMine = 50;
  static constexpr uint8_t kSmallMine = 60;
  static constexpr uint32_t kFramePeriodMs = 250;

  Twix_SeaZoneEqu();
  ~Twix_SeaZoneEqu() override;
  TMapObjectKind MapKind() const override { return TMapObjectKind::SeaZoneEqu; }

  // The kind's name, full durability and picture at full strength; gates,
  // blockhouses and batteries show the damage they take as a jumping number.
  void SetKind(uint8_t Kind);
  // 1 or 2: the gate guards that channel of the sea zone.
  void SetFortRegion(uint8_t Region) { FFortRegion = Region; }
  // Chooses and returns the picture for a durability (0: nothing drawn); the
  // durability itself is not stored.
  uint32_t PictureOfValue(uint32_t Durability);

  // The next of the eight frames once a period has passed since the last one.
  void Animate();
  // The shells fly a step (those down are freed) and finished bursts are freed.
  void TickEffects();
  // Only in the tile map scene: the picture (mines not at all while the own ship is
  // on side 2), then the jumping number while it shows.
  void Draw(int32_t ViewX, int32_t ViewY);
  // The bursts and shells, drawn with the sea's other effects.
  void DrawEffects(int32_t ViewX, int32_t ViewY);
  // A click on a blockhouse asks to take the own ship in, when it may enter.
  void Click();
  // A battery fires a flat shell from (StartX, StartY), its flash 15 pixels left and
  // 10 up of the start; other kinds do nothing.
  void FireFrom(int32_t StartX, int32_t StartY, int32_t TargetX, int32_t TargetY);
  // A burst of the type into slot 0 (the flash) or 1 (impacts and the end); a burst
  // still playing there goes.
  void AttachEffect(uint8_t Type, uint8_t Slot, int32_t X, int32_t Y);

  uint8_t FKind = 0;
  std::string FName;
  int32_t FFullDurability = 0;
  uint16_t FX = 0, FY = 0;
  uint32_t FDurability = 0;
  uint32_t FSprite = 0;  // the picture's sprite code
  int32_t FNumber = 0;  // 1.. in layout order
  uint8_t FFortRegion = 0;  // 0: not a gate at one of the two channels
  // Where its last shot went (a battery's shells land there).
  uint16_t FShotP = 0, FShotQ = 0;
  uint8_t FFrame = 0;
  uint32_t FLastFrameTime = 0;
  // Null for the kinds that show no number.
  std::unique_ptr<TKRS_HitNumJump> FNumberDisplay;
  std::vector<std::unique_ptr<TOzm_Ammunition>> FShots;
  std::array<std::unique_ptr<TOzm_AmmuFire>, 2> FEffects;
};

// The headquarters mark of the sea zone: the six corners of its area and the number
// display of the damage it takes. A ship manager holds one, made anew with each
// installation layout it reads.
class Twix_SeaZoneMark {
 public:
  static constexpr std::array<TPoint, 6> kCorners = {
      {{7344, 3600}, {7824, 3840}, {7824, 4032}, {7392, 4272}, {6912, 3984}, {6912, 3792}}};
  // Where the mark's damage number jumps.
  static constexpr TPoint kNumberPoint = {7312, 3814};

  std::array<TPoint, 6> FCorners = kCorners;
  TKRS_HitNumJump FNumberDisplay;
};

class TOzm_BoatManager final {
 public:
  static constexpr int32_t kShipSlots = 2400;
  static constexpr int32_t kNpcSlots = 50;
  static constexpr int32_t kInstallationSlots = 1000;
  // The NPC ships' sighting runs this often.
  static constexpr uint32_t kNpcCheckMs = 4000;
  // The sailed distance that the sea's encounters ask for, and where it stops.
  static constexpr float kSailedDistanceCap = 800.0f;

  TOzm_BoatManager();
  ~TOzm_BoatManager();
  TOzm_BoatManager(const TOzm_BoatManager&) = delete;
  TOzm_BoatManager& operator=(const TOzm_BoatManager&) = delete;

  // What a new manager reads: the two tables, the light and impact pictures of
  // "pic\BWFire.mrg", and the two ship archives it keeps open.
  void LoadResources();

  // ---- Slots and lookups (lookups by id scan every slot, loops stop at the bound) ----
  int32_t FindFreeBoatSlot() const;
  int32_t FindFreeNpcSlot() const;
  int32_t FindBoatIndex(uint32_t Id) const;
  int32_t FindNpcBoatIndex(uint32_t Id) const;
  // Null outside 0 to 2399 and for an empty slot.
  TOzm_Boat* GetBoat(int32_t Slot) const;
  TOzm_NpcBoat* GetNpcBoat(int32_t Slot) const;

  // ---- Ships ----
  // A known id keeps its place and name (the own ship takes the durabilities); a new
  // one takes the first empty slot. The slot, or -1 when the table is full.
  int32_t AddBoat(uint32_t Id, uint8_t Type, uint16_t Durability, uint16_t MaxDurability, int32_t X, int32_t Y,
                  const std::string& Name);
  // An NPC ship from its 14-byte record (id u32, durability u16, x u16, y u16,
  // controller u32); its kind is the id's last digit, 1 to 6 (any other raises
  // std::out_of_range). The slot, or -1 when the table is full.
  int32_t AddNpcBoat(std::string_view Record);
  // An NPC ship at full strength at its table's home point, with no controller.
  int32_t AddNpcBoatById(uint32_t Id);
  // A player ship of the id, else an NPC ship of the id, is freed.
  void RemoveBoat(uint32_t Id);
  // Sub-code 27: id u32, velocity x and y + 30000 (u16 each), 2 bytes unread, x, y,
  // target x, target y (u16 each), direction u8. False when the payload is short.
  bool OnBoatMove(std::string_view Payload);
  void SetBoatMoving(uint32_t Id, uint8_t Flag);
  void SetBoatDurability(uint32_t Id, uint16_t Durability);
  void SinkBoat(uint32_t Id, int32_t X, int32_t Y);
  void SetNpcTarget(uint32_t NpcId, uint32_t ControllerId);
  // The picture of a durability: normal above 30 %, damaged at 30 % or below, a
  // wreck for -1; a wreck stays one.
  void UpdateBoatPicture(TOzm_Boat& Boat, int32_t Durability, int32_t Maximum);
  void UpdateNpcBoatPicture(TOzm_NpcBoat& Boat, int32_t Durability, int32_t Maximum);

  // ---- The own ship and the stay at sea ----
  // A click on the bare sea: the captain steers there, and the sailed distance grows.
  void OnMapClick(int32_t X, int32_t Y);
  // The ship control's leave request of the sea's way out: false while one is out
  // already (until the captain steers again or a voyage starts) or no ship control
  // window exists; else it is marked out and true.
  bool TakeLeaveRequest();
  // Where the own figure walks in the cabin.
  void SendCabinWalkTarget(int32_t X, int32_t Y);
  // A click on the cabin's deck: the own figure walks straight there and the server
  // hears where.
  void WalkOnDeck(int32_t X, int32_t Y);
  // The player goes down to the own ship's cabin (types 1 to 6).
  void EnterDeck();
  // The cabin view ends: the sea map shows again around the own ship.
  void LeaveCabin();
  bool IsOverDeckHotspot() const;
  bool IsOwnShipMoving() const;
  // The player is the own ship's captain.
  bool IsCaptain() const;
  void OnEnterSeaScene();
  void LeaveSea();
  // Every ship but the one the player is aboard, and every NPC ship, is freed; the
  // slots they leave are empty and the counts and bounds follow.
  void ClearAllButOwn();
  void ClearCrewLinks();
  // The answer to "确定要出海吗？".
  void OnSetSailAnswer(bool Ok);

  // ---- The NPC ships' sighting ----
  void CheckNpcSighting();
  void UpdateNpcChase();
  void ReleaseNpcTarget(uint32_t ShipId);
  static TRect WanderBox(int32_t X, int32_t Y);
  TRect NpcArea(int32_t TableIndex, int32_t NpcSlot) const;

  // ---- Queries ----
  // The 4-byte ids of the ships within 500 pixels across and 400 up and down of
  // the point: the player ships but the own one, then the NPC ships.
  std::string CollectHitShips(int32_t X, int32_t Y) const;
  // Every player ship there, the own one included.
  std::string CollectHitPlayerShips(int32_t X, int32_t Y) const;
  bool IsNearView(int32_t X, int32_t Y) const;
  // The deck fires of a burning own ship, by its kind (the ship effects draw them).
  void StartDeckFires();
  void FreeDeckFires();
  void StopRain();
  // A light picture 1 to 11; null when it was not loaded.
  const Twb_PlainPic* Picture(int32_t Number) const;

  // The sea battle's projectiles, bursts, deck fires, rain and shake (ShipEffects.h).
  TShipEffects& Effects() { return *FEffects; }
  // The ship archives kept open: 0 "pic\OzmShip.mrg", 1 "pic\OzmShip01.mrg"; null
  // when not loaded.
  Twb_MrgFile* ShipArchive(int32_t Which) const { return Which == 0 ? FShipArchive.get() : Which == 1 ? FShipArchive01.get() : nullptr; }
  // The scene's sea-rain event: the rain starts around the own ship.
  void StartRain();

  // ---- What the scene asks of the ships (the module answers the scene's events) ----
  // Once per frame, whatever the scene kind.
  void Tick();
  bool Raining() const { return FRain; }
  // After the map objects: the sea battle's bursts and the rain; in the cabin view the
  // burning deck's fires; with the ship control window's drawing the shots in flight.
  void DrawEffects(int32_t ViewX, int32_t ViewY);
  void DrawDeckFires(int32_t ViewX, int32_t ViewY);
  void DrawShots();
  // A tile map has been entered; while aboard a ship under way: OnEnterSeaScene.
  void OnSceneEntered();
  // The player stands in the own ship's cabin: the map view draws its interior.
  bool CabinView() const { return FCabinView; }
  // The type 1 to 8 of the ship the player is aboard; 0 none.
  uint8_t OwnShipType() const { return FOwnShip ? FOwnShip->FType : 0; }
  // The sea's encounters aboard the own ship: false while the distance sailed since
  // the last one is below Need; else the distance starts again (a type-7 ship keeps
  // it) and true.
  bool TakeSailedDistance(float Need);
  // The ships near the view enter the map view's draw order; the characters aboard
  // the own ship enter the cabin's.
  void AddToDrawOrder(int32_t ViewX, int32_t ViewY);
  void AddPassengersToDrawOrder(int32_t ViewX, int32_t ViewY);
  // A ship of the draw order draws itself; false when the object is none of the ships.
  bool Draw(TMapObject& Object, int32_t ViewX, int32_t ViewY);
  // The name of the ship under the mouse; nothing when the hover is no ship.
  void DrawHoverName(TObject* Hover, int32_t ViewX, int32_t ViewY);

  int32_t FOwnShipId = 0;
  bool FCabinView = false;
  int32_t FShipCount = 0, FNpcCount = 0;
  int32_t FShipBound = 0, FNpcBound = 0;
  std::array<std::unique_ptr<TOzm_Boat>, kShipSlots> FShips;
  std::array<std::unique_ptr<TOzm_NpcBoat>, kNpcSlots> FNpcBoats;
  bool FPutToSea = false;
  bool FBurning = false, FDeckFiresCreated = false;
  bool FRain = false;
  TRect FRainArea;
  std::string FSeaZoneName;
  uint32_t FLastNpcCheck = 0;
  TOzm_Boat* FOwnShip = nullptr;
  std::string FCaptainName;
  float FSailedDistance = 0;

  // The forts stand at these first coordinates, guarding regions 1 and 2.
  static constexpr uint16_t kFortRegionX[2] = {5344, 4816};

  // Builds the installation table from a layout: u16 count, then count records {u8
  // kind, u16 x, u16 y, u32 durability}. A count of 0 keeps the table; the records
  // past the 1000th and a record cut short are not taken. The installations a new
  // layout replaces are freed. A layout read (count above 0) brings a new mark; false
  // when the layout was not read.
  bool LoadInstallations(std::string_view Layout);
  // Rewrites the ship-blocking tiles of a gate's channel (1, 2) with a barrier mask
  // (0 broken, 1 barred, 2 the passage) and keeps the mask.
  void PaintFortZone(uint8_t Region, uint8_t Mask);
  // The installation of a number 1..1000; null for another number or an empty slot.
  Twix_SeaZoneEqu* Installation(uint16_t Number) const;
  // Every installation steps its frame, its shells and its bursts.
  void TickInstallations();
  // The installations near the view enter the map view's draw order.
  void AddInstallationsToDrawOrder(int32_t ViewX, int32_t ViewY);

  // The shared part table, read on its first use (ShipItemTable).
  void LoadShipItems() { (void)ShipItemTable(); }
  // The index of the last part record of the code in the shared table; -1 when none.
  int32_t FindShipItem(uint8_t Code) const { return ShipItemTable().FindLast(Code); }
  // The NPC ship table from "dat\SerShip.Dat" (empty when it is missing).
  void LoadNpcShipTable() { FNpcShips.LoadFile(); }
  // The index 0 to 499 of the NPC ship's record; -1 when none.
  int32_t FindNpcRoute(uint32_t Id) const { return FNpcShips.FindRoute(Id); }

  std::array<std::unique_ptr<Twix_SeaZoneEqu>, kInstallationSlots> FInstallations;
  int32_t FInstallationCount = 0;
  // The own ship's side byte.
  uint8_t FOwnSide = 0;
  // Set while the player steers the own ship (a battle then is a sea battle).
  uint8_t FOwnShipControl = 0;
  // The barrier mask each gate channel has (regions 1 and 2).
  std::array<uint8_t, 2> FFortZoneSide{};
  // Never null.
  std::unique_ptr<Twix_SeaZoneMark> FMark = std::make_unique<Twix_SeaZoneMark>();
  TNpcShipTable FNpcShips;

 private:
  void RecountShipBound();
  void RecountNpcBound();
  void FreeShipSlot(int32_t Slot);
  void EnterDeckScene(int32_t Scene);
  // The own figure and the crew on the map stand on the deck (their deck points
  // place and move them) or back on the sea.
  void StandOnDeck(bool OnDeck);

  std::array<std::unique_ptr<Twb_PlainPic>, 11> FPictures;
  std::unique_ptr<Twb_MrgFile> FShipArchive, FShipArchive01;
  std::unique_ptr<TShipEffects> FEffects;
};

// Null while the ship system is not loaded.
inline TOzm_BoatManager* wb_BoatManager = nullptr;
// The manager, made with its resources when there is none; it is the scene's ships
// while it lives.
TOzm_BoatManager& EnsureBoatManager();
// Frees the manager the global holds (nothing when none).
void FreeBoatManager();
// The ship control window's state while the player is aboard: made when there is
// none (SessionSlot(&THudState::wb_CtrlBoat)), freed when the ship is left or the world is.
class TOzm_CtrlBoat;
TOzm_CtrlBoat& EnsureShipControl();
void FreeShipControl();
// The own character's aboard-ship id (0 none): the own role's, kept with the ships'
// state of the stay in the world; 0 outside the world.
int32_t RoleAboardShipId();
void SetRoleAboardShipId(int32_t Id);
// The kept layout read into the installation table (when there is a manager and the
// layout names any); a layout read tells the command panel that the sea zone is laid
// out.
void ReadKeptSeaZoneLayout();
