#pragma once
// The characters on the current map, the own one included, in 2,800 slots. Message
// handlers add characters by id when they learn of them, look them up by id on every
// message about them and remove them when they leave; windows look them up by id
// (IndexOfId, then GetByIndex, checking -1 and null).
//
// Slots below Count may be holes; every slot from Count on is free. Adding takes the
// lowest free slot, and removing trims Count back to the last occupied slot, so the
// used range that the per-frame passes walk stays short.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class Twb_Man;
class Tcs_Pet;
class Twb_Mem8bit;
class Twb_Player;
struct TRingPoints;

class Twb_ManManager {
 public:
  static constexpr int32_t kSlots = 2800;
  // The greatest number of ids CollectNearbyIds writes, and the room its callers give.
  static constexpr size_t kNearbyRoom = 256;

  Twb_ManManager();
  ~Twb_ManManager();
  Twb_ManManager(const Twb_ManManager&) = delete;
  Twb_ManManager& operator=(const Twb_ManManager&) = delete;

  // The first slot in the used range whose character has this id; -1 when none.
  int32_t IndexOfId(int32_t Id) const;
  // The character; null outside the used range and for a hole.
  Twb_Man* GetByIndex(int32_t Index) const;
  // Where a character of this id belongs: (false, its slot) when one is present;
  // else (true, the lowest free slot); (false, -1) when the table is full. The id is
  // looked for over the whole used range before a hole is taken, so that a hole below
  // a character never gets a second character of the same id.
  std::pair<bool, int32_t> FindSlot(int32_t Id) const;
  // The slot of the id: the character present, or a new one bound to its known
  // player in the lowest free slot; -1 and nothing made when the table is full.
  int32_t AddMan(int32_t Id);
  // Frees the character of the id (its child leaves with it); nothing when absent.
  void RemoveMan(int32_t Id);
  // ---- Map change (ManMapChange.cpp) ----
  // What the own character takes to the next map: its speed, training level, carts,
  // pet and martial-art effect, and (kept by KeepOwnHorse before the clearing) its
  // horse.
  struct TCarriedOwn {
    int32_t Speed = 0;
    int32_t TrainLevel = 0;
    int32_t CartKind = 0;
    int32_t NamedCartKind = 0;
    int32_t PetKind = 0;
    uint8_t KongFuShown = 0;
    int32_t KongFuDX = 0, KongFuDY = 0;
    uint32_t KongFuExtra = 0;
    uint8_t KongFuVariant = 0;
    int32_t KongFuNo = 0;
    uint32_t KongFuStart = 0, KongFuDuration = 0;
    uint8_t HorseKept = 0;  // the horse below is restored once
    int32_t HorseKind = 0;
    std::string HorseName;  // at most 10 bytes
    int32_t HorseStamina = 0, HorseStaminaMax = 0;
    uint8_t HorseRoleKind = 0;  // the role's horse byte (kind + 1)
    uint8_t Riding = 0;
  };
  TCarriedOwn FCarriedOwn;
  // The own character's horse, when one follows, goes along to the next map: its
  // kind, name, stamina, the role's horse byte and the riding state are kept for
  // PlaceOwnMan. Nothing without a horse.
  void KeepOwnHorse();
  // Keeps the own character's carried-over state (its horse only when the handler
  // kept it), then frees every character: the table is empty and there is no own
  // character until PlaceOwnMan.
  void SaveOwnAndClear();
  // The own character again, for the role's id at (X, Y), with the role's figures,
  // values and equipment looks and the carried-over state.
  void PlaceOwnMan(uint16_t X, uint16_t Y);
  // The own character's direction while it walks a leg; -1 in any other state or
  // without own character.
  int32_t GetOwnWalkDirection() const;
  // The names of the sect and organisation tables; empty for ids they do not hold.
  std::string GetSectName(uint16_t SectId) const;
  std::string GetOrgName(uint16_t OrgId) const;
  // Give every character's player record and every known player the current sect
  // (organisation) name of its id.
  void RefreshSectNames();
  void RefreshOrgNames();
  // A name made safe to show: double-byte codes that are no Big5 characters, or are
  // listed as forbidden, and the NUL and blank bytes become filter symbols. Empty for
  // a name that ends inside a character.
  static std::string NormaliseName(std::string_view Name);
  // The ids of the characters around the own one, at most 250 in a battle, a small
  // game or the ship building (those within 400 pixels across and 300 up and down on
  // the own map), else at most 251 from this frame's draw list. Characters riding a
  // scheduled cart are left out. Returns how many ids were written.
  uint8_t CollectNearbyIds(std::array<int32_t, kNearbyRoom>& Ids) const;
  // Enters into the map view's draw list every visible character of the own map that
  // stands near the view at (ViewX, ViewY): on the tile map from 45 pixels left of
  // the screen to 45 right of it and down to 30 below it, elsewhere 60 and 60. A
  // passenger of another player's ship is left out. The sort line is the foot line,
  // moved for a couple in the embrace.
  void AddVisibleToDrawList(int32_t ViewX, int32_t ViewY) const;

  // ---- Per-frame update ----
  // The animation phases shared by the characters' overlays: a counter and the
  // wb_NowTime of its last step each.
  struct TPhase {
    int32_t Counter = 0;
    uint32_t Time = 0;
  };
  enum { kPhaseA, kPhaseB, kPhaseC, kPhaseD, kPhaseE, kPhaseF, kPhaseCount };
  std::array<TPhase, kPhaseCount> FPhases{};
  // Steps the phases whose interval has passed, then every character's own step, each
  // in a guard of its own so that one faulty character does not stop the others.
  void Tick();
  // The phase steps alone.
  void StepPhases();

  // ---- Walking the own character (ManManagerWalk.cpp) ----
  // A goal point becomes a path searched on cells around the own character, cut into
  // straight legs at its turns: the first leg starts at once, each later one when the
  // own character stands again, and every leg's end is reported to the stage.
  // Clicks on the tile map (16-pixel cells, 51 x 39 from the view origin) and in an
  // element scene (20-pixel cells, 41 x 31).
  void WalkToOnTileMap(int32_t X, int32_t Y);
  void WalkToInScene(int32_t X, int32_t Y);
  // The group leader's follow orders: the window centred on start and goal.
  void FollowToOnTileMap(int32_t X, int32_t Y);
  void FollowToInScene(int32_t X, int32_t Y);
  // Clicks and follow orders in a headquarters or a house.
  void WalkToInBuilding(int32_t X, int32_t Y);
  void FollowToInBuilding(int32_t X, int32_t Y) { WalkToInBuilding(X, Y); }
  // Starts the next leg while the own character stands and legs remain; run each
  // frame after every character was advanced.
  void StartNextLeg();
  // Whether another character can be reached on foot from the own one.
  bool CanReach(int32_t Id) const;
  bool CanReachMan(const Twb_Man* Man) const;
  // The leap range step of a leap skill of this kind and level; 0 outside its bands.
  static uint8_t LeapRangeOf(int32_t Kind, int32_t Level);
  // The own leap skill's range step; 0 shows the notice that the skill is too low.
  uint8_t GetLeapRange() const;
  // While leap mode is armed: works the range out once, disarming without one, and
  // marks the free cells within it (ViewX, ViewY: the view origin).
  void DrawLeapArea(int32_t ViewX, int32_t ViewY);
  // A leap of the own character to the clicked point, when it is free and in range.
  void LeapTo(int32_t X, int32_t Y);
  // A stall stands on the 16-pixel cell.
  bool IsStallCell(int32_t Col, int32_t Row) const;

  int32_t FLegIndex = -1;  // next turn or waypoint to walk to; -1 none
  int32_t FWalkTarget = -1;  // slot of the character the own figure walks to; -1 none
  int32_t FFinalGoalX = 0, FFinalGoalY = 0;
  int32_t FOriginCol = 0, FOriginRow = 0;  // search window of the legs
  uint8_t FLeapArmed = 0;
  uint8_t FLeapRange = 0;  // cells; 0 until worked out

 private:
  enum class TGrid { TileMap, Scene };
  void GridWalk(int32_t X, int32_t Y, TGrid Grid, bool Follow);
  void StartLeg(int32_t X, int32_t Y, bool Report, bool InBuilding = false);
  bool SearchReach(const Twb_Man& Other, bool KeepOffBorder) const;

 public:
  // ---- End of walking ----

  // ---- Marks and the couple embrace (ManManagerMarks.cpp) ----
  // The year and skill marks show on a character a thrown projectile hits; the aura
  // mark stays until stopped; in the embrace a couple floats on a ring of eight points
  // while hearts rise above them. The starts by slot index do nothing for an empty
  // slot; the starts by id nothing for an absent id.
  void StartYearMark(int32_t Index);
  void StartSkillMark(int32_t Index);
  void StartAuraEffect(int32_t Id);
  void StopAuraEffect(int32_t Index);
  void StartHearts(int32_t Index);
  void StopHearts(int32_t Index);
  void StartCoupleEmbrace(int32_t IdA, int32_t IdB);
  void EndCoupleEmbrace(int32_t IdA, int32_t IdB);
  // The ring of radius 30 around (X, Y), 16-bit points, into the character's FRing.
  void SetHeartRing(int32_t Index, uint16_t X, uint16_t Y);
  static TRingPoints RingPoints(uint16_t X, uint16_t Y);
  // The kind of the projectile last launched, which a year or skill mark copies.
  uint8_t FEffectVariant = 0;
  // The marks' pictures, loaded on first use and kept (an empty picture when the key
  // is missing): year kinds 1 and 2, skill variants 1..4, the aura, the two hearts
  // (upper, lower).
  std::array<std::unique_ptr<Twb_Mem8bit>, 2> FYearPics;
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> FSkillPics;
  std::unique_ptr<Twb_Mem8bit> FAuraPic;
  std::array<std::unique_ptr<Twb_Mem8bit>, 2> FHeartPics;
  // The head markers' interface picture numbers, by activity kind (-1 none), and the
  // top organisation's emblem (-1 none); taken from the picture cache on first use.
  std::array<int32_t, 16> FHeadMarkerPics{};
  static constexpr size_t kBattleMarker = 2;  // "fgt001", also the fighting hunters' icon
  int32_t FTopOrgPic = -1;
  bool FHeadMarkerPicsTaken = false;
  void TakeHeadMarkerPictures();

  // ---- Figure overlays and head icons (ManOverlays.cpp, ManVariants.cpp) ----
  // The seven overlay animations every character may show: picture ("Flash01".."07"
  // of "pic\TolFlash01.mrg", loaded on first use), strip orientation (1 side by
  // side, else stacked), frame size, frame duration (negative: every frame) and count.
  struct TOverlayDef {
    std::unique_ptr<Twb_Mem8bit> Picture;
    uint8_t SideBySide = 1;
    int32_t Width = 0, Height = 0;
    int32_t FrameMs = 100;
    uint8_t Frames = 0;
  };
  std::array<TOverlayDef, 7> FOverlayDefs;
  // The head icons 1-6 ("God_bmp1".."6" of "pic\EP15.mrg"), loaded on first use.
  std::array<std::unique_ptr<Twb_Mem8bit>, 6> FHeadIconPics;
  void LoadOverlayPictures();
  void LoadHeadIconPictures();
  // The battle's hit numbers draw from fourteen digit strips, one per colour index
  // 1..14 ("610".."623" of "pic\FlashPic01.mrg", or of "pic\FlashPic02.mrg" where the
  // first lacks the key): each 15 pixels wide, in 15-pixel cells of the plus sign, the
  // minus sign and the digits 0..9. Loaded on first use and kept; null for an index
  // outside 1..14 and for a strip that neither archive holds.
  static constexpr int32_t kDigitStrips = 14, kDigitCell = 15;
  const Twb_Mem8bit* DigitStrip(int32_t Colour);
  std::array<std::unique_ptr<Twb_Mem8bit>, kDigitStrips> FDigitStrips;
  bool FDigitStripsTried = false;
  // Every character whose teleport effect runs stops it (a battle begins).
  void StopTeleportEffects();

  int32_t FCount = 0;      // end of the used range
  int32_t FLiveCount = 0;  // characters added less characters removed
  // The own character, one of the slots; null before the world is entered and
  // between a map change's clearing and placing.
  Twb_Man* FOwnMan = nullptr;

 private:
  // Ids are looked up many times per message and per frame. The table holds at most
  // one character per id (AddMan looks before it adds), so an index from id to slot
  // answers what a walk over the used range would: open addressing with linear
  // probing, entries slot + 1 (0 empty), at most a third full.
  static constexpr size_t kIndexSize = 8192;
  static size_t Home(int32_t Id) { return (static_cast<uint32_t>(Id) * 2654435769u) >> 19; }
  void IndexAdd(int32_t Slot);
  // The player records of the characters, then every known player.
  void ForEachPlayerRecord(const std::function<void(Twb_Player&)>& Visit) const;
  void IndexRemove(int32_t Slot);

  std::array<std::unique_ptr<Twb_Man>, kSlots> FSlots;
  // The id each occupied slot's character was added with.
  std::array<int32_t, kSlots> FSlotIds{};
  std::array<uint16_t, kIndexSize> FIdIndex{};
};

// Created and freed with the world by the scene controller; null outside the game.
inline Twb_ManManager* wb_ManManager = nullptr;

// The own role's figure, null outside the game or before it is placed.
inline Twb_Man* OwnMan() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }
// The own figure's id, 0 while there is none.
int32_t OwnManId();
// The own figure's id, else the own role's, else 0.
int32_t OwnFigureOrRoleId();
// Whether the own figure is in a group.
bool OwnInGroup();
// Whether the own figure is in a party.
bool OwnInParty();
// The own figure's pet, null when it has none.
Tcs_Pet* OwnPet();
// The world map the own figure is on, 0 while there is none.
int32_t OwnManMapNo();
// Whether man is the own figure (a null man is, while the own figure is not placed).
inline bool IsOwnMan(const Twb_Man* man) { return wb_ManManager && wb_ManManager->FOwnMan == man; }
// The same, but a null man never is.
inline bool IsPlacedOwnMan(const Twb_Man* man) { return man && IsOwnMan(man); }
// The figure of a character id, null when it is not on the map.
inline Twb_Man* ManOfId(int32_t id) { return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr; }
