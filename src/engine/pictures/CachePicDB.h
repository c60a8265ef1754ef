#pragma once
// The interface picture cache: every window, button, panel, icon and frame of the
// interface gets its pictures here. Callers turn a key ("cls002") into a picture
// number once with GetPictureNo and draw by number every frame.
//
// Fifteen interface archives share one run of picture numbers. A picture's pixels
// are read on its first draw into one pixel pool allocated at construction; a picture
// in use gets a surface of its own so that later draws are plain surface blits. Use
// counts record how recently each picture was drawn; idle surfaces are given up when
// a new one would pass the surface budget, idle pixels when a load does not fit the
// pool, which is then compacted (blocks move down, so it never fragments).
//
// The same object draws the 800 x 600 full-screen pictures of the two "newinfo"
// archives (numbered apart), holds the portrait table, and serves the two payment QR
// pictures that the top-up feature prepares in memory streams.
//
// One instance, wb_CachePicDB, made by the main form in every surface initialisation
// and freed in every surface finalisation; the next one numbers the same archives
// again, so numbers kept by windows stay valid.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/SharedSurfaces.h"
#include "platform/Types.h"

class Twb_MrgFile;
class Twb_Mem8bit;
class Twb_PlainPic;
class TDirectDrawSurface;
class TIJL_JpgToBmp;
class TStream;

// Set by the main form before the cache is made: the pool's capacity in pixels.
extern int32_t wb_PicPoolPixels;

// Where the cache reads the payment QR pictures (Which 1 or 2): a stream holding u32
// width, u32 height, u32 byte size and the RGB565 pixels. The payment-picture manager
// installs this for its lifetime; without it the QR numbers draw nothing.
using TQRStreamSource = std::function<TStream*(int Which)>;
void SetQRStreamSource(TQRStreamSource Source);
// Run by AgeUseCounts after the cache's own ageing: the picture-code challenge window
// installs its own picture ageing while it exists and removes it when it closes.
using TPictureAgeHook = std::function<void()>;
void SetPictureAgeHook(TPictureAgeHook Hook);
// Told every key looked up with GetPictureNo and the number found (-1 when none), so
// that a run can list the pictures its windows ask for; none by default.
using TPictureKeyObserver = std::function<void(const std::string& Key, int PicNo)>;
void SetPictureKeyObserver(TPictureKeyObserver Observer);

// One draw of an interface picture onto a surface: the part Src of the picture
// (Whole: all of it) with its top-left corner at (X, Y), or stretched over Dest.
struct TPictureDrawn {
  const TDirectDrawSurface* Surface;
  int PicNo;
  int X, Y;
  TRect Src;
  bool Whole;
  bool Stretched;
  TRect Dest;
};

class Twb_CachePicDB {
 public:
  // Told of every picture drawn onto a surface before it is drawn; null, the default,
  // tells nobody. The probes of what a frame shows use it to find the picture behind a
  // window's text.
  using TPictureTap = void (*)(const TPictureDrawn&);
  static TPictureTap PictureTap;

  static constexpr int kMaxPictures = 4500;  // numbers 0..4,499
  static constexpr int kArchiveCount = 15;
  static constexpr int kNewinfoWidth = 800;
  static constexpr int kNewinfoHeight = 600;
  static constexpr int32_t kNewinfoBytes = kNewinfoWidth * kNewinfoHeight * 2;

  // Opens the archives (MainArchivePath is the first, "pic\menu.mrg" under the data
  // folder), numbers them, allocates the pool and builds the portrait table. A
  // missing archive contributes no numbers. Numbers must stay below 4,500: an archive
  // that would pass that is numbered only as far as it fits, with an error-log line.
  explicit Twb_CachePicDB(const std::string& MainArchivePath);
  ~Twb_CachePicDB();
  Twb_CachePicDB(const Twb_CachePicDB&) = delete;
  Twb_CachePicDB& operator=(const Twb_CachePicDB&) = delete;

  // Set by the main form right after construction (SurfaceBudgetForVideoClass).
  void SetSurfaceBudget(int32_t Bytes) { FSurfaceBudget = Bytes; }
  void SetMemDrawWhenFull(bool Value) { FMemDrawWhenFull = Value; }

  // The picture number of Key, -1 when no archive holds it. "menu7.mrg" is asked
  // before "menu6.mrg".
  int GetPictureNo(const std::string& Key) const;

  // The draws. A number that names no picture (-1, PictureCount, out of range), or a
  // picture that cannot be loaded, draws nothing. Transparent/Keyed skip colour 0.
  void DrawPicture(int PicNo, TDirectDrawSurface& Surface, int X, int Y, bool Transparent);
  void DrawPictureRect(int PicNo, TDirectDrawSurface& Surface, int X, int Y, const TRect& SrcRect,
                       bool Transparent);
  void DrawPictureStretched(int PicNo, TDirectDrawSurface& Surface, const TRect& DestRect,
                            const TRect& SrcRect, bool Transparent);
  // Into a memory picture (always RGB565, never converted, no surface involved).
  void DrawToPlainPic(int PicNo, Twb_PlainPic& Dest, int X, int Y, bool Keyed);
  void DrawToPlainPicRect(int PicNo, Twb_PlainPic& Dest, int X, int Y, const TRect& SrcRect,
                          bool Keyed);
  // The picture's top-left 36 x 36 pixels into wb_SharedIconSurface at (0, 0).
  void DrawIcon36(int PicNo);

  // Hit tests on the pixels in the pool; they neither load nor count a use, so a
  // picture not in memory answers false / 0, as does a point outside it.
  bool IsOpaqueAt(int PicNo, int X, int Y) const;
  uint16_t GetPixel(int PicNo, int X, int Y) const;
  // The width and height of a picture in memory; false, leaving both, for one that is not.
  bool PictureSize(int PicNo, int& Width, int& Height) const;

  // Once per drawn frame, after the stage and all windows.
  void AgeUseCounts();
  // Frees the surfaces of pictures not drawn lately (use count 0 or less).
  void ReleaseIdleSurfaces();
  // Reads the picture into the pool and gives it the next slot (use count 2). False,
  // the picture left not in memory, when it names nothing, its entry is damaged or
  // it does not fit the pool even after compaction.
  bool LoadPicture(int PicNo);
  // Byte offset in the pool for Size more bytes at PoolUsed, compacting once if they
  // do not fit; -1 when even then too little is free.
  int32_t AllocPixels(int32_t Size);
  // Drops the pictures whose use count is -1 and moves the others down.
  void CompactPool();

  // Full-screen pictures: numbers of their own, the first archive's entries first.
  int GetNewinfoNo(const std::string& Key) const;
  // Draws full-screen picture No over Surface from (0, 0); a number naming no entry
  // draws nothing. Decodes only when the number changes.
  void DrawNewinfo(int No, TDirectDrawSurface& Surface);

  // Sex 0..1, Group 0..4, Look 1..16; -1 for none and for arguments out of range.
  int GetPortraitPicture(int Sex, int Group, int Look) const;
  void BuildPortraitTable();

  // State, for the windows and the tests.
  int PictureCount() const { return FPictureCount; }
  int QRPictureNo1() const { return FQRPictureNo1; }
  int QRPictureNo2() const { return FQRPictureNo2; }
  int64_t SurfaceBytes() const { return FSurfaceBytes; }
  int32_t SurfaceBudget() const { return FSurfaceBudget; }
  bool MemDrawWhenFull() const { return FMemDrawWhenFull; }
  int64_t PoolUsed() const { return FPoolUsed; }
  int64_t PoolCapacity() const { return FPoolCapacity; }
  int SlotCount() const { return FSlotCount; }
  bool InMemory(int PicNo) const;
  bool HasSurface(int PicNo) const;
  // The use count of a picture in memory; -2 for one that is not.
  int UseCount(int PicNo) const;
  // Byte offset of the picture's pixels in the pool, -1 when not in memory.
  int32_t PoolOffset(int PicNo) const;
  // Pictures read from their source since construction.
  int LoadCount() const { return FLoadCount; }
  int NewinfoNo() const { return FNewinfoNo; }
  int NewinfoUse() const { return FNewinfoUse; }
  bool HasNewinfoSurface() const { return FNewinfoSurface != nullptr; }
  int NewinfoDecodes() const { return FNewinfoDecodes; }

 private:
  struct PictureEntry {
    int32_t Pixels = -1;  // byte offset in the pool; -1: not in memory
    int32_t Size = 0;
    int32_t Slot = 0;
    uint8_t Flags = 0;
  };
  struct PictureSlot {
    std::unique_ptr<TDirectDrawSurface> Surface;
    int32_t PictureNo = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t UseCount = 0;
  };
  struct TArchive {
    std::unique_ptr<Twb_MrgFile> File;
    int32_t FirstNo = 0;
    int32_t Numbered = 0;  // entries that got numbers
    bool EightBit = false;
  };
  // Where memory blits write: a locked surface or a memory picture.
  struct TPixelBlock {
    uint16_t* Bits = nullptr;
    int Pitch = 0;
    int Width = 0;
    int Height = 0;
    bool To555 = false;
  };
  enum : uint8_t { kBroken = 1, kNoRoomLogged = 2 };

  bool NamesPicture(int PicNo) const;
  // Loads the picture or counts a use; the slot number, -1 when there is no picture.
  int Prepare(int PicNo);
  enum class TRoute { Surface, Memory, None };
  // For a slot without a surface: a new surface, unless the budget is full and
  // MemDrawWhenFull sends the draw to memory; None when no surface can be made.
  TRoute MakeSurfaceOrRoute(PictureSlot& Slot);
  // The path every surface draw takes: load or count a use, make the surface when
  // the budget allows, then ViaSurface(surface), or ViaMemory(slot, locked block) of
  // the destination when the budget sends the draw to memory.
  template <class TViaSurface, class TViaMemory>
  void DrawThrough(int PicNo, TDirectDrawSurface& Surface, TViaSurface&& ViaSurface,
                   TViaMemory&& ViaMemory);
  static TPixelBlock LockedBlock(TDirectDrawSurface& Surface);
  const uint16_t* PixelsOf(int PicNo) const;
  bool ReadSource(int PicNo, int32_t& Width, int32_t& Height, int32_t& Size,
                  std::vector<uint8_t>& Bytes);
  bool ReadQRStream(int Which, int32_t& Width, int32_t& Height, int32_t& Size,
                    std::vector<uint8_t>& Bytes);
  int IndexIn(int Archive, const std::string& Key) const;
  // Copies the part SrcRect of a SrcWidth x SrcHeight picture (rows without gaps) into
  // the block with SrcRect's top-left corner at (X, Y), clipped to the block and to
  // the picture; colour 0 skipped when Keyed; converted when the block is 15-bit.
  static void BlitPixels(const uint16_t* Src, int SrcWidth, int SrcHeight, const TPixelBlock& Dest,
                         int X, int Y, const TRect& SrcRect, bool Keyed);
  void BlitToMemory(int Slot, const TPixelBlock& Dest, int X, int Y, bool Keyed) const;
  void BlitRectToMemory(int Slot, const TPixelBlock& Dest, int X, int Y, const TRect& SrcRect,
                        bool Keyed) const;
  void StretchToMemory(int Slot, const TPixelBlock& Dest, const TRect& DestRect,
                       const TRect& SrcRect, bool Keyed) const;
  void OpenNewinfoArchives();
  int NewinfoTotal() const;
  void DecodeNewinfo(int No);
  void CopyNewinfoInto(TDirectDrawSurface& Surface) const;
  void AgeNewinfo();

  int32_t FPortraitTable[2][5][17];  // [Sex][Group][Look], Look 1..16
  bool FMemDrawWhenFull = false;
  int64_t FSurfaceBytes = 0;
  int32_t FSurfaceBudget = 0;
  std::unique_ptr<TIJL_JpgToBmp> FJpeg;
  TArchive FArchives[kArchiveCount];  // in numbering order
  std::unique_ptr<Twb_MrgFile> FNewinfo[2];
  std::unique_ptr<Twb_Mem8bit> FExpander;
  int32_t FPictureCount = 0;
  int64_t FPoolUsed = 0;
  int64_t FPoolCapacity = 0;  // bytes
  std::unique_ptr<uint16_t[]> FPool;
  int FSlotCount = 0;
  std::unique_ptr<Twb_PlainPic> FNewinfoPic;
  std::unique_ptr<TDirectDrawSurface> FNewinfoSurface;
  int FNewinfoNo = -1;
  int FNewinfoUse = 0;
  int FNewinfoDecodes = 0;
  std::vector<PictureEntry> FPictureTable;
  std::vector<PictureSlot> FSlotTable;
  int32_t FQRPictureNo1 = -1;
  int32_t FQRPictureNo2 = -1;
  int FLoadCount = 0;
};

// The single instance; null outside the surface lifetime.
extern Twb_CachePicDB* wb_CachePicDB;
