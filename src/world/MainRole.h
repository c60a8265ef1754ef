#pragma once
// The sprite composer: the one object that knows the character archives under "role".
// It opens them all at start-up, reads the colour palettes of the equipment parts,
// keeps the table that turns an item number into the name of its part picture, and
// holds three caches of unpacked frames (figure bodies and shadows, equipment parts,
// creature sprites), each bounded by a byte budget that the first display start sets
// right after creating it. It draws player figures from a body and three equipment
// looks, at full size, at three-quarter size and into a window surface.
//
// Layout entries (".cp"), little-endian: u32 N frame records (N / 8 frames per
// direction, in direction order), 256 RGB565 colours, N records of 12 bytes (i16
// offset x, i16 offset y, u16 width, u16 height, u32 end of the frame's packed bytes
// counted from the start of the packed data), then the packed data, each frame packed
// on its own with LZSS.
//
// Palette files (".pal"): records of 3,079 bytes without header: a name of at most 6
// characters (length byte, 6 bytes), then six colour variants of 256 RGB565 colours.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "world/Zaumem8bit.h"

class TObject;
class Twb_MrgFile;
class Twb_PlainPic;
class TDirectDrawSurface;

// One frame record of a layout entry.
struct TLayoutFrame {
  int16_t OffsetX = 0;  // the frame's top-left corner relative to the drawing point
  int16_t OffsetY = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint32_t EndOffset = 0;
};

// The frames of one direction of a layout entry, unpacked into one pixel block.
template <int MaxFrames>
struct TLayoutFrames {
  static constexpr int kMaxFrames = MaxFrames;
  int FrameCount = 0;
  std::array<TLayoutFrame, MaxFrames> Frames{};
  std::array<uint32_t, MaxFrames> Starts{};  // where each frame's indexes begin in Pixels
  std::unique_ptr<uint8_t[]> Pixels;
  int64_t BlockSize = 0;  // width x height summed over the frames
  const uint8_t* FramePixels(int f) const { return Pixels.get() + Starts[f]; }
};

struct TBodyKey {
  uint8_t Figure = 0;  // 0: the slot is empty
  uint8_t Action = 0;
  uint8_t Direction = 0;
  uint8_t Shadow = 0;
  bool Empty() const { return Figure == 0; }
  bool operator==(const TBodyKey&) const = default;
};
struct TBodySlot : TLayoutFrames<15> {
  TBodyKey Key;
  std::array<uint16_t, 256> Palette{};  // the entry's own colours
};

struct TPartKey {
  uint8_t Figure = 0;  // 0: the slot is empty
  uint8_t Action = 0;
  uint8_t Direction = 0;
  std::array<char, 4> Code{};  // the part code, e.g. MA01
  bool Empty() const { return Figure == 0; }
  bool operator==(const TPartKey&) const = default;
};
struct TPartSlot : TLayoutFrames<15> {
  TPartKey Key;
  int32_t PaletteIndex = 0;  // record of the palette table
};

struct TSpriteKey {
  uint32_t Code = 0;  // 0: the slot is empty
  uint8_t Action = 0;
  uint8_t Direction = 0;
  bool Empty() const { return Code == 0; }
  bool operator==(const TSpriteKey&) const = default;
};
struct TSpriteSlot : TLayoutFrames<20> {
  TSpriteKey Key;
  std::array<uint16_t, 256> Palette{};
};

// A cache: filled slots always at the front, the slot filled last, the unpacked bytes
// held.
template <class Slot, int SlotCount>
struct TLayoutCache {
  static constexpr int kSlots = SlotCount;
  std::vector<Slot> Slots = std::vector<Slot>(SlotCount);
  int32_t Cursor = 0;
  int64_t Bytes = 0;
  // The number of filled slots.
  int Used() const {
    int n = 0;
    while (n < SlotCount && !Slots[n].Key.Empty()) ++n;
    return n;
  }
};

// One record of the palette table: six colour variants of a part on one figure.
struct TPartPalette {
  std::string Name;  // upper case, e.g. G1MA01
  std::array<std::array<uint16_t, 256>, 6> Variants{};
};

// The two part keys of an item (length-prefixed, at most 6 characters, upper case).
struct TPartKeyPair {
  uint8_t Female[7] = {};
  uint8_t Male[7] = {};
};

// The archives and names of a figure code with body pictures of its own.
struct TFigureInfo {
  uint8_t Code;
  const char* Archive;
  const char* BodyStem;
  const char* ShadowStem;
  const char* PartStem;
  const char* PalettePrefix;
};

class Tmainrole {
 public:
  static constexpr int kBodySlots = 400;
  static constexpr int kPartSlots = 300;
  static constexpr int kSpriteSlots = 300;
  static constexpr int kPaletteRecords = 561;
  static constexpr int kPaletteRecordSize = 3079;
  static constexpr int kWorkSize = 700;  // no frame is wider or taller
  static constexpr int kMaxRecords = 201;
  static constexpr uint16_t kDefaultLook = 65535;  // item whose key is the default look MA0101

  // Builds the colour-effect tables and the work picture, reads the palette files,
  // builds the part key table from the item table and opens the 65 archives. A
  // required palette file ("role\girl.pal", "role\boy01.pal", "role\boy02.pal") that
  // cannot be read throws the file error (EStreamError).
  Tmainrole();
  ~Tmainrole();
  Tmainrole(const Tmainrole&) = delete;
  Tmainrole& operator=(const Tmainrole&) = delete;

  int32_t FBodyBudget = 0;    // figure bodies
  int32_t FPartBudget = 0;    // equipment parts of player figures
  int32_t FSpriteBudget = 0;  // creature sprites

  // ---- Lookups: the slot (valid until the next lookup in the same cache), loading the
  // entry when it is not cached; -1 when the entry does not exist or is refused. ----
  void GetBodyLayout(int Figure, int Action, int Direction, bool Shadow, int& Slot);
  // Colour: the variant 0-5 named by the item's part key (-1 when the key names none).
  void GetPartLayout(int Figure, int Action, int Direction, uint16_t ItemNumber, int& Slot, int& Colour);
  // Action 1-6.
  void GetSpriteLayout(uint32_t Code, int Action, int Direction, int& Slot);

  // The part code (first four characters of the key; empty without a key) and colour
  // variant of an item on a figure: the male key on figures 1-9 and 20-25, the female
  // key on the others, the family default on figures 5, 131, 20-25 and 146-151, the
  // other sex's key when the chosen one is empty.
  void GetPartKey(uint16_t ItemNumber, int Figure, std::string& PartCode, int& Colour) const;
  // Stores in a part slot the index of the palette record named Name (0 when none).
  void FindPartPalette(int Slot, const std::string& Name);
  // Fills the part key table from the item table; without "dat\item3.dat" shows its
  // full path and " not found!" and leaves the table empty.
  void BuildPartKeys();

  void FreeBodySlot(int Slot);
  void FreePartSlot(int Slot);
  void FreeSpriteSlot(int Slot);
  // Bring a cache back under its budget after a load; the entry at the cursor stays.
  void TrimBodyCache();
  void TrimPartCache();
  void TrimSpriteCache();

  // ---- Player figures ----
  // Draws a figure onto Target with its anchor at (X, Y): the underlay (WithUnder 1;
  // UnderMode 0 shadow, 1-3 markers, 4 marker 66002 lower, 5 shadow Lift pixels
  // lower), the body (unless NoBody) and, with WithParts, the three looks (item
  // numbers; look 1 of 0 is the default look, 65534 none; 0 is none for looks 2, 3).
  // Figures that stand for creatures (GetFigureSprite) are placed as their creature
  // sprite (an action 7 standing as 2); the window draw leaves them out.
  void DrawRole(int X, int Y, TObject* Hover, int Figure, int Action, int Direction, int Frame,
                const uint16_t Looks[3], Twb_PlainPic& Target, int Effect, bool NoBody, int WithUnder,
                bool WithParts, int UnderMode, int Lift);
  // The same at three-quarter size; any WithUnder but 0 draws the underlay (UnderMode
  // 0 shadow, 1-3 markers, 4 shadow Lift pixels lower).
  void DrawRoleReduced(int X, int Y, TObject* Hover, int Figure, int Action, int Direction, int Frame,
                       const uint16_t Looks[3], Twb_PlainPic& Target, int Effect, bool NoBody, int WithUnder,
                       bool WithParts, int UnderMode, int Lift);
  // At full size onto a window surface, without underlay, always with the looks,
  // inside ClipRect (Right equal to Left: no clipping).
  void DrawRoleInWindow(int X, int Y, TObject* Hover, int Figure, int Action, int Direction, int Frame,
                        const uint16_t Looks[3], TDirectDrawSurface& Target, const TRect& ClipRect, int Effect,
                        bool NoBody);
  // One frame of a creature sprite at full size, anchored at (X, Y), with the frame
  // cycle of its code and the fallbacks to walking and standing.
  void DrawSpriteFrame(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                       Twb_PlainPic& Target, int Effect, int Dither);
  // The same at three-quarter size: offsets scaled by 3/4, its own corrections.
  void DrawSpriteFrameReduced(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                              Twb_PlainPic& Target, int Effect, int Dither);
  // Places a creature, NPC, mount or object sprite standing at (X, Y): per-code
  // corrections, the placement rules, then the shadow or marker underneath (WithUnder;
  // UnderMode 1-3 markers 66002-66004, any other value the shadow, Lift moving the
  // creature shadow down) and the sprite itself (Visible 1). Only actions 1-3 draw.
  void DrawNpcSprite(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                     Twb_PlainPic& Target, int Effect, int Dither, int Visible, int WithUnder, int UnderMode,
                     int Lift);
  // The same at three-quarter size (tile maps and houses).
  void DrawNpcSpriteReduced(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                            Twb_PlainPic& Target, int Effect, int Dither, int Visible, int WithUnder,
                            int UnderMode, int Lift);
  // Full size onto a window surface inside ClipRect (Right equal to Left: no clipping),
  // placed as the three-quarter map sprites are, with no shadow or marker.
  void DrawNpcSpriteInWindow(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                             TDirectDrawSurface& Target, const TRect& ClipRect, int Effect);
  // The carts' draw: a full-size sprite, frame taken mod 8, a facing outside 0..7 as
  // 4, nothing for actions other than 1..3; sprites of the 10000 series get their
  // shadow.
  void DrawSpriteWithShadow(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                            Twb_PlainPic& Target);
  // Replaces a figure code that stands for a creature by its sprite code.
  static void GetFigureSprite(int& Figure);

  // ---- State, read by the tests and the drawing ----
  const TBodySlot& BodySlot(int Slot) const { return FBodyCache.Slots[Slot]; }
  const TPartSlot& PartSlot(int Slot) const { return FPartCache.Slots[Slot]; }
  const TSpriteSlot& SpriteSlot(int Slot) const { return FSpriteCache.Slots[Slot]; }
  int BodyCursor() const { return FBodyCache.Cursor; }
  int PartCursor() const { return FPartCache.Cursor; }
  int64_t BodyBytes() const { return FBodyCache.Bytes; }
  int64_t PartBytes() const { return FPartCache.Bytes; }
  int BodySlotsUsed() const { return FBodyCache.Used(); }
  int PartSlotsUsed() const { return FPartCache.Used(); }
  int SpriteSlotsUsed() const { return FSpriteCache.Used(); }
  int PaletteCount() const { return FPaletteCount; }
  const TPartPalette& Palette(int Index) const { return FPalettes[Index]; }
  const TPartKeyPair& PartKeys(uint16_t ItemNumber) const { return FPartKeys[ItemNumber]; }
  Tzaumem8bit& WorkPicture() { return FWork; }

  // The names of a figure code with bodies of its own; null for any other code.
  static const TFigureInfo* FindFigure(int Figure);

 private:
  struct TEntryRef {
    Twb_MrgFile* Archive = nullptr;
    int Index = -1;
    std::string Name;
  };
  // The lookup and load shared by the caches: Resolve names the entry (asked only when
  // the key is not cached), Fill completes a freshly loaded slot from the entry's palette.
  template <class Cache, class Key, class Resolve, class Fill>
  int Lookup(Cache& cache, const Key& key, int64_t budget, Resolve resolve, Fill fill);
  template <class Cache>
  void Trim(Cache& cache, int64_t budget);
  template <class Cache>
  void FreeSlot(Cache& cache, int Slot);
  // Reads and unpacks one direction of a layout entry into Out (and its palette into
  // Palette when given); false, logged once per entry, for an entry outside the format.
  template <int MaxFrames>
  bool ReadLayout(const TEntryRef& entry, int Direction, TLayoutFrames<MaxFrames>& Out, uint16_t* Palette);
  bool Refuse(const TEntryRef& entry, const std::string& why);
  Twb_MrgFile* FigureArchive(const TFigureInfo& info, int Action) const;
  TEntryRef FindSpriteEntry(uint32_t Code, int Action) const;

  void ReadPalettes();
  void OpenArchives();

  // Steps shared by the three figure draws.
  struct TFigurePose;
  struct TLayer;
  // The action, direction and look adjustments; false for a code that is not a drawn
  // player figure.
  static bool MakePose(TFigurePose& p, int Figure, int Action, int Direction, int Frame, const uint16_t Looks[3]);
  // The frame, pixels and palette of a layer (0 body or its shadow, 1-3 the looks);
  // false when the layer is left out.
  bool LayerFrame(int Layer, const TFigurePose& p, bool Shadow, TLayer& out);
  // The vertical offset of the figure's own body frame, which places the markers.
  int BodyOffsetY(const TFigurePose& p);
  // Expands a layer's frame placed at the anchor plus its offsets (scaled at
  // three-quarter size); (x, y) is where it goes.
  bool ExpandLayer(const TLayer& l, int X, int Y, bool Reduced, int Dither, int Effect, int& x, int& y);
  // Body and looks in the figure's layer order, each expanded and handed to Put(x, y).
  template <class Put>
  void DrawLayers(const TFigurePose& p, int X, int Y, bool Reduced, int Effect, bool NoBody, bool WithParts, Put put);
  void DrawShadow(const TFigurePose& p, int X, int Y, bool Reduced, TObject* Hover, Twb_PlainPic& Target, int Effect);
  // The frame drawers and the placing drawers at either size.
  void DrawFrame(bool Reduced, int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                 Twb_PlainPic& Target, int Effect, int Dither);
  void PlaceSprite(bool Reduced, int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                   Twb_PlainPic& Target, int Effect, int Dither, int Visible, int WithUnder, int UnderMode,
                   int Lift);

  // What the last lookups found, by what was asked: a figure asks for the same few
  // entries frame after frame, and the memo spares the scan of the slots and the part
  // key's strings. An entry counts only while its slot still holds its key (slots move
  // when a cache is trimmed); the part memo is cleared with the part key table.
  struct TBodyMemo {
    TBodyKey Key;
    int16_t Slot = -1;
  };
  struct TPartMemo {
    uint8_t Figure = 0, Action = 0, Direction = 0;
    uint16_t Item = 0;
    int8_t Colour = -1;
    int16_t Slot = -1;
    TPartKey Key;  // with the action the lookup used
  };
  static constexpr int kMemoSize = 1024;
  std::vector<TBodyMemo> FBodyMemo = std::vector<TBodyMemo>(kMemoSize);
  std::vector<TPartMemo> FPartMemo = std::vector<TPartMemo>(kMemoSize);

  TLayoutCache<TBodySlot, kBodySlots> FBodyCache;
  TLayoutCache<TPartSlot, kPartSlots> FPartCache;
  TLayoutCache<TSpriteSlot, kSpriteSlots> FSpriteCache;
  std::vector<TPartPalette> FPalettes;
  int FPaletteCount = 0;
  std::vector<TPartKeyPair> FPartKeys;  // by item number
  Tzaumem8bit FWork;
  std::vector<std::unique_ptr<Twb_MrgFile>> FFigureArchives;  // in the order of Figures()
  std::unique_ptr<Twb_MrgFile> FRidingArchive;
  std::vector<std::unique_ptr<Twb_MrgFile>> FSpriteArchives;
  std::vector<uint8_t> FPacked;  // the packed bytes of the direction being loaded
  std::set<std::string> FRefused;  // entries already reported as outside the format
};

extern Tmainrole* wb_MainRole;

// The default part key of a key's family: MA, MB, MC -> MA0100; PA-PD -> PA0100;
// WA-WF -> W?0100; any other key unchanged.
std::string DefaultPartKey(const std::string& Key);
// The decimal text of a sprite code with at least four digits (7 -> 0007).
std::string FormatSpriteCode(uint32_t Code);
// The layer order (0 body, 1-3 looks) of a figure: body, look 2, look 1, look 3 for
// figures 3-9 and 128-135, body and the looks in order for the others. Order is not
// changed for a direction outside 0-7.
void GetPartOrder(int Figure, int Direction, int Order[4]);

// The placement rules of creature and object sprites by code: may move the anchor
// (offsets scaled by 3/4 unless FullSize), force the action, the direction and the
// frame, and change the code of the animated sequences. True when the sprite may have
// no shadow.
bool AdjustSpritePlacement(int& X, int& Y, uint32_t& Code, bool FullSize, int& Frame, int& Direction, int& Action);
// The frame a sprite of this code and action shows for a running frame counter.
int SpriteFrameCycle(int Code, int Action, int Frame);
