#pragma once
// The tile world map of scene kind 0: one map at a time, loaded by its id from the map
// archives, with its ground (48-pixel tiles composed from large ground textures), its
// coast and mountain layers, four lists of map components, a 16-pixel walk mask and a
// 48-pixel sea mask. It answers the walk and sea tests of every moving figure, draws
// itself in the passes the map view interleaves with the figures, and tells the scene
// controller the battle ground of a point and where a blocked arrival is rescued to.
//
// Coordinates: map pixel (x, y) lies in tile (x div 48, y div 48) and walk cell
// (x div 16, y div 16). Maps are at most 640 x 480 tiles; every table has that size,
// is allocated once with the object, and a map file that does not fit is refused.
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Jpeg.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/CacheArray.h"
#include "platform/Types.h"
#include "world/LinkedGlobal.h"
#include "world/WalkGrounds.h"

class TFep_Draw;
class Twb_MrgFile;

// The indices of the standing objects (object list 2) near the view, in list order.
using TFep_ComArray = std::vector<int32_t>;

// A component definition: which picture a map component shows and how.
class TFep_Com {
 public:
  int32_t Number = -1;  // the component number this slot was loaded for
  std::string Name;     // the picture entry in the component archives, at most 20 bytes
  int32_t Width = 0;    // picture width
  int32_t Height = 0;   // frame height: animated frames are stacked vertically
  int32_t HotX = 0;     // drawn at the tile's top-left corner minus the hot spot
  int32_t HotY = 0;
  uint8_t ByteA = 255;
  int8_t FrameCount = -1;  // -1: a still picture; 1..127 frames
  int8_t SpeedAdjust = 0;
  uint8_t ByteD = 0;
  uint32_t Value = 0;
  TRect Source{};            // the current frame's rectangle in the picture
  uint8_t DrawnByWork = 0;   // the work-state drawing replaced the picture this draw

  // Draws the component with its picture's top-left corner at screen (X, Y); Slot
  // chooses the animation state. True when it was found under the mouse.
  bool Draw(TFep_Draw& Map, int32_t X, int32_t Y, int32_t Slot);
  // Advances the animation state of Slot and points Source at its frame.
  void Animate(TFep_Draw& Map, int32_t Slot);
  // The work places (components 3544..3571) as the work zones see them: a farm plot's
  // growth and crop, a felled tree, exhausted ore, an emptied fishing spot. May draw
  // a replacement and set DrawnByWork (Fep_DrawWork.cpp).
  void DrawWorkState(TFep_Draw& Map, int32_t X, int32_t Y);
  // The work and child-work hover tests against the mouse; true on a hit.
  bool HoverTest(TFep_Draw& Map, int32_t X, int32_t Y, const Twb_Mem8bit* Picture);
};

// One cell of the tile ring: the tile's composed picture for each water phase.
class TFep_CahPic : public Twb_CahPic {
 public:
  TFep_CahPic();
  // Index is the phase shown (0..2); States[p] is set once picture p is composed.
  std::array<Twb_PlainPic, 3> Pics;
};

// An entry of an object list: a component placed on a tile.
struct TFep_MapObject {
  uint32_t Com = 0;
  int32_t Col = 0;
  int32_t Row = 0;
};

class TFep_Draw : public TTileGround {
 public:
  static constexpr int32_t kMaxCols = 640;  // tiles
  static constexpr int32_t kMaxRows = 480;
  static constexpr int32_t kLayerBytes = 5;
  static constexpr int32_t kColumnBytes = kMaxRows * kLayerBytes;  // 2400
  // One bit per 16-pixel cell, eight columns to a byte: byte (cx div 8) x kMaskRows
  // + cy holds cells cx div 8 x 8 .. +7 of row cy, the leftmost in the highest bit.
  // A set bit is a blocked cell. One byte column and one row more than the largest
  // map needs.
  static constexpr int32_t kMaskRows = 1441;
  static constexpr int32_t kMaskColumns = 241;
  static constexpr int32_t kWalkMaskBytes = kMaskRows * kMaskColumns;  // 347,281
  // One bit per tile, eight columns to a byte: byte (tc div 8) x 480 + tr, the
  // leftmost tile in the lowest bit (the opposite order of the walk mask). Set: sea.
  static constexpr int32_t kSeaMaskBytes = 80 * kMaxRows;  // 38,400
  static constexpr int32_t kListSize = 3600;
  static constexpr int32_t kComCount = 3600;
  static constexpr int32_t kTextureCount = 35;
  static constexpr int32_t kPicCacheSize = 50;
  static constexpr int32_t kRingCols = 20;
  static constexpr int32_t kRingRows = 15;
  static constexpr int32_t kTextureWidth = 480;
  static constexpr int32_t kTextureHeight = 384;
  static constexpr int32_t kFarmSlots = 18;
  static constexpr int32_t kCropSlots = 29;

  // Builds everything, opens every archive under the data folder, loads the fixed
  // pictures ("Mask3", "Mt1", the default texture, the farm and crop pictures) and
  // the component table, and fills the rescue tables. No map is loaded: 0 x 0 tiles.
  TFep_Draw();
  ~TFep_Draw() override;
  TFep_Draw(const TFep_Draw&) = delete;
  TFep_Draw& operator=(const TFep_Draw&) = delete;

  // ---- Loading ----
  // Loads map Id (a decimal text such as "9114"). A map no archive holds, or one
  // refused as damaged, leaves an empty 0 x 0 map on which nothing is walkable.
  void LoadMap(const std::string& Id);
  // The sea-base map's own sea mask, "dat\9857.sbk", in place of the loaded one.
  void LoadFixedSeaMask();
  // Frees the ground texture pictures, the default one included; the map must not be
  // drawn until the next LoadMap.
  void FreeGroundTextures();
  void SetPictureBudget(int32_t Bytes) { FPictureBudget = Bytes; }
  // Reads the component definitions of "pic\Comt2.Pos" and "Pic\S02.pak" into their
  // slots, in the index's order (run at creation). A record pointing outside the table
  // is refused with a log line.
  void LoadComponentTable();
  // Slot of a component number, -1 for none.
  static int32_t ComponentSlot(int64_t Number);

  // ---- Walk and sea tests ----
  // Walk test of the 16-pixel cell (Cx, Cy): blocked outside the map, else its bit.
  bool IsBlocked(int32_t Cx, int32_t Cy) const override;
  // Sets or clears the cell under the map pixel (X, Y) (X div 16 and Y div 16 toward
  // zero); nothing for a cell outside the map or pixels below -15.
  void SetBlocked(int32_t X, int32_t Y, bool Blocked);
  // Sets or clears the ship-blocking bit of the 48-pixel tile (Tx, Ty); nothing for a
  // tile outside three times the loaded map's size in tiles or outside the mask.
  void SetShipBlocked(int32_t Tx, int32_t Ty, bool Blocked);
  // Sea test of the map pixel (X, Y). Left of and above the tile area is sea; just
  // left of it (tile columns -7..-1) is sea when any of the row's first eight tiles
  // is; beyond its right or bottom edge is no sea.
  bool IsSea(int32_t X, int32_t Y) const override;

  // ---- Drawing (onto wb_ScreenPic) ----
  // Ground, coast, mountains and ground objects of the view whose top-left is map
  // pixel (ViewX, ViewY); StandingList gets the standing objects near the view.
  void DrawMap(int32_t ViewX, int32_t ViewY, TFep_ComArray& StandingList);
  // Whether the ground of a view that stays where it was is kept as one composed layer
  // and copied whole (the tile pictures are copied one by one otherwise): off, every
  // frame copies the tiles, which is what the layer holds.
  static inline bool KeepGroundLayer = true;
  // Whether a layer of the ground is kept for the view drawn last.
  bool GroundLayerKept() const { return FGroundKept; }
  // Standing object Entry of list 2, between the figures; Slot is its place in the
  // map view's draw list.
  void DrawStandingObject(int32_t ViewX, int32_t ViewY, int32_t Entry, int32_t Slot);
  // Lists 3 and 4, after the figures, in the view of the last draw.
  void DrawOverObjects();
  void DrawTopObjects();
  // Back to the first frame of a map: the next DrawMap rebuilds the whole ring.
  void ResetView();

  // ---- Battle ground and rescue points ----
  // Battle ground code of the own character's point (X, Y) for its Mode byte, kept
  // in FFightGround.
  void ComputeFightGround(uint16_t X, uint16_t Y, uint8_t Mode);
  // On maps 1000..6000, a point lying in one of the map's regions moves to that
  // region's rescue tile; other maps and points stay.
  void RescuePoint(int32_t MapId, int32_t& X, int32_t& Y) const;

  // ---- Layer access ----
  // Layer k of tile (c, r); 0 outside the 640 x 480 grid.
  uint8_t Layer(int32_t c, int32_t r, int32_t k) const;
  void SetLayer(int32_t c, int32_t r, int32_t k, uint8_t v);
  // The ground texture picture drawn for a ground code in the current phase.
  const Twb_PlainPic* TexturePicture(int32_t Code) const;

  // ---- The record ----
  int32_t FPictureBudget = 0;  // bytes of the component picture cache
  bool FTimedPhase = false;    // water phase steps every 1,200 ms ("Coast2" maps)
  bool FFlowMode = false;      // flowing ground: "MazRoad" mountains, scrolling textures
  std::vector<uint8_t> FSeaMask;
  std::array<std::vector<TFep_MapObject>, 4> FObjects;  // 3600 entries each
  std::array<int32_t, 4> FObjectCount{};
  int32_t FWidth = 0;  // map size in 48-pixel tiles
  int32_t FHeight = 0;
  // View state of the last draw.
  int32_t FViewCol = 0, FViewRow = 0;  // tile of the view origin
  int32_t FSubX = 0, FSubY = 0;        // origin inside that tile
  int32_t FCullCols = 0, FCullRows = 0;
  int32_t FViewWidth = 800, FViewHeight = 512;
  int32_t FLastViewCol = -1, FLastViewRow = -1;
  int32_t FPhase = 0;         // water phase 0..2
  int32_t FFrameCounter = 0;  // 0..99
  uint32_t FPhaseTime = 0;
  uint16_t FFightGround = 10000;
  // The crop picture number (0..39) of a crop item: farm slot h up to 11, crop slot
  // h - 12 above.
  static int32_t CropPicture(uint32_t Item);
  // FHoverWorkKind from FHoverCom: 4 farm, 1 trees, 3 mining, 2 fishing, else -1.
  void SetHoverWorkKind();
  // Hover and work state of the work places (the rest in TTileGround).
  int32_t FHoverCom = -1;
  int32_t FCurrentEntry = 0;
  // 640 x 480 tiles of five layer bytes, column first: tile (c, r) layer k is byte
  // c x 2400 + r x 5 + k. Layers: 0 ground code, 1 edge-mask column, 2 never composed,
  // 3 mountain code, 4 coast code.
  std::vector<uint8_t> FLayers;
  std::vector<TFep_Com> FComs;
  std::vector<uint8_t> FWalkMask;
  // Per ground texture (0..34) the index of its picture or -1; entry 35 is the count
  // of loaded textures, the index of the default picture.
  std::array<int32_t, kTextureCount + 1> FTextureSlot{};
  struct TPicCacheSlot {
    int32_t Com = -1;  // -1: free
    std::unique_ptr<Twb_Mem8bit> Pic;
  };
  std::array<TPicCacheSlot, kPicCacheSize> FPicCache;
  int32_t FPicCursor = 0;
  std::array<Twb_Mem8bit, kFarmSlots> FFarmPics;
  std::array<Twb_Mem8bit, kCropSlots> FCropPics;
  std::vector<std::unique_ptr<Twb_PlainPic>> FTextures;  // FTextureSlot's pictures, then the default
  std::unique_ptr<Twb_Mem8bit> FMountainPic;  // "Mt1" or "MazRoad"
  std::unique_ptr<Twb_Mem8bit> FCoastPic;     // "Coast" or "Coast2"
  std::unique_ptr<Twb_Mem8bit> FMaskPic;      // "Mask3": the edge masks
  Twb_PlainPic FScratch;     // 48 x 48, where one edge is blended
  Twb_CacheArray FRing;      // 20 x 15 cells around the view
  std::vector<std::unique_ptr<TFep_CahPic>> FRingPics;
  // The ground as the tiles left it over FGroundArea of a target of the layer's size,
  // for the view (FGroundViewX, FGroundViewY); FGroundKept false when it holds none.
  // The view of the last ground drawn: a layer is taken once a view is drawn twice, so
  // a walk that moves the view each frame copies nothing more.
  Twb_PlainPic FGroundLayer;
  TRect FGroundArea{};
  bool FGroundKept = false;
  int32_t FGroundViewX = 0, FGroundViewY = 0;
  int32_t FDrawnViewX = INT32_MIN, FDrawnViewY = INT32_MIN;
  int32_t FScrollX = 0, FScrollY = 0;
  int32_t FScrollSpeedX = 1, FScrollSpeedY = 1;
  // Per drawn-instance slot s: byte s its current frame, byte 1024 + s its speed.
  std::array<uint8_t, 2048> FAnimTable{};

 private:
  friend class TFep_Com;
  struct TRescueRegion {
    TRect Area;
    int16_t Col = 0, Row = 0;
  };
  using TRescueTable = std::array<TRescueRegion, 30>;

  void OpenArchives();
  void OpenSeaArchives();
  void LoadFarmPictures();
  void InitRescuePoints();
  void LoadSeaMask(const std::string& Id);
  // Reads and unpacks map Id into the record; false (logged) when no archive holds it
  // or it is refused.
  bool ReadMapFile(const std::string& Id);
  bool ParseMap(const std::string& Id, const std::vector<uint8_t>& Data);
  void ClearMap();
  void LoadGroundTextures();
  // A texture picture of 480 x 384 from a JPEG entry; blank when it cannot be read.
  std::unique_ptr<Twb_PlainPic> DecodeTexture(Twb_MrgFile* Archive, int Entry, const std::string& Name);
  // The first of the archives that holds Name, and its entry; null and -1 for none.
  static Twb_MrgFile* FindEntry(const std::vector<std::unique_ptr<Twb_MrgFile>>& Archives, const std::string& Name,
                                int& Entry);
  // A fresh atlas picture of the entry Name (empty when the archive lacks it) keyed on Key.
  static std::unique_ptr<Twb_Mem8bit> LoadAtlas(Twb_MrgFile& Archive, const std::string& Name, uint16_t Key);

  // Drawing.
  // Composes the cells of the view that need it; true when a cell's picture or the
  // phase it shows changed.
  bool ComposeTiles();
  // The ground tiles of the view onto Target, one by one or from the kept layer.
  void DrawGround(Twb_PlainPic& Target, int32_t ViewX, int32_t ViewY, bool TilesChanged);
  void DrawGroundTiles(Twb_PlainPic& Target, int32_t ViewX, int32_t ViewY) const;
  int32_t TextureSlot(int32_t Code) const;
  const Twb_PlainPic* TextureAt(int32_t Slot) const;
  TRect TextureOffset(int32_t c, int32_t r, int32_t Code) const;
  void BlendNeighbours(int32_t c, int32_t r, TFep_CahPic& Cell);
  void BlendNeighbour(int32_t c, int32_t r, int32_t MaskCol, int32_t MaskRow, int32_t Code, TFep_CahPic& Cell);
  void DrawCoast();
  void DrawMountains();
  void DrawFlowMountains();
  void DrawGroundObjects();
  void CollectStandingObjects(TFep_ComArray& List) const;
  void DrawObjectList(int32_t List);
  bool ObjectVisible(const TFep_MapObject& o) const;
  bool DrawObject(const TFep_MapObject& o, int32_t Slot);
  void SetView(int32_t ViewX, int32_t ViewY);
  void TrimPictureCache();
  Twb_PlainPic* Target() const;

  // Battle ground.
  int32_t FightGroundNearBuilding(int32_t tx, int32_t ty) const;

  std::vector<std::unique_ptr<Twb_MrgFile>> FComArchives;  // searched in this order
  std::vector<std::unique_ptr<Twb_MrgFile>> FMapArchives;  // 15 down to 5
  std::vector<std::unique_ptr<Twb_MrgFile>> FTextureArchives;  // Fep_J5, Fep_J4
  std::unique_ptr<Twb_MrgFile> FDefaultTextureArchive;        // Fep_J
  std::vector<std::unique_ptr<Twb_MrgFile>> FSpareTextureArchives;  // Fep_J2, Fep_J3
  std::unique_ptr<Twb_MrgFile> FWorkArchive;                  // crop pictures
  std::unique_ptr<Twb_MrgFile> FSeaArchive;                   // dat\SeaBK.mrg
  std::unique_ptr<Twb_MrgFile> FSeaArchive1;                  // dat\SeaBK1.mrg
  std::array<TRescueTable, 6> FRescue{};
  // One decoder for every texture: its row buffer is allocated once.
  TIJL_JpgToBmp FJpeg;
};

// Present from the world's creation to its release.
inline TLinkedGlobal<TFep_Draw, TTileGround, &wb_TileGround> wb_Draw;
