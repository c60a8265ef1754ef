#pragma once
// The item pictures: the 36 x 36 icon of every item, the 36 x 36 and 27 x 27 pictures
// of an item as worn (with a hit test for the mouse), and the 120 x 120 picture of
// the description windows. Pictures come from the item archives by keys made from
// the item's record: "bm" / "jg" and the record's picture number in five digits, and
// the record's worn-picture key. Icons and worn pictures live in two rings of decoded
// pictures; the last 120 x 120 picture stays decoded on a surface of its own.
//
// One instance (wb_ItemPicDB) exists in the game stage only; every surface
// finalisation frees it and the next initialisation makes a new one.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Jpeg.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Surface.h"

class Twb_MrgFile;

// Ring sizes by the machine's video class, set by the stage controller before it
// creates the cache: 40/100 for classes 0 and 1, 80/200 for class 2.
extern int wb_EquipSlotCount;
extern int wb_IconSlotCount;
// Sets both counts for a video class; true when that class keeps its own icon sheet.
bool SetItemPictureSlotCounts(int VideoClass);

class Twb_DXSurItemDB {
 public:
  static constexpr int MaxIconSlots = 200;
  static constexpr int MaxEquipSlots = 80;

  // BackBuffer: where icons and 120 x 120 pictures are drawn; null means the
  // game's back buffer (engine/util/BackBuffer.h).
  explicit Twb_DXSurItemDB(bool HasIconSheet, TDirectDrawSurface* BackBuffer = nullptr);
  ~Twb_DXSurItemDB();
  Twb_DXSurItemDB(const Twb_DXSurItemDB&) = delete;
  Twb_DXSurItemDB& operator=(const Twb_DXSurItemDB&) = delete;

  // Opens the main archive from Path and the addition archives "pic\add.mrg",
  // "pic\add2.mrg" .. "pic\add10.mrg" of the data folder.
  void OpenArchives(const std::string& Path);

  void DrawItemIcon(int X, int Y, uint16_t ItemNo, bool Transparent);
  void CopyItemIconToShared(uint16_t ItemNo);
  void DrawItemPicture(int X, int Y, uint16_t ItemNo);
  // Decodes the item's 120 x 120 picture into Pic (which keeps its pixels when the
  // item has none).
  void LoadItemPicture(uint16_t ItemNo, Twb_PlainPic& Pic);
  void DrawPlainPicRect(int X, int Y, const Twb_PlainPic& Pic, const TRect& SrcRect);
  // Draw the worn picture into the screen picture; true when the mouse is outside it or
  // on a transparent pixel.
  bool DrawEquipPicturePick(int MouseX, int MouseY, int X, int Y, uint16_t ItemNo);
  bool DrawEquipPictureSmallPick(int MouseX, int MouseY, int X, int Y, uint16_t ItemNo);
  void DrawEquipPictureCentred(int X, int Y, uint16_t ItemNo);
  // The shadow of a worn picture already in the ring: Kind 1 for 36 x 36, 2 for 27 x 27.
  void DrawEquipShadow(int X, int Y, uint16_t ItemNo, int Kind);

  int FindIconSlot(uint16_t ItemNo) const;
  int FindEquipSlot(uint16_t ItemNo) const;
  void LoadIcon(int Slot, uint16_t ItemNo);
  void LoadEquipPictures(int Slot, uint16_t ItemNo);
  void CopyIconToSheet(int Slot);
  // The entry index of Key and its archive (0 main, 1 "add", 2..10 "addN"); -1 when
  // no archive holds it. Higher additions win.
  int FindEntry(const std::string& Key, int& Archive) const;

  // State the tests and the cursor read.
  uint16_t SlotItem(int Slot) const { return Icons[Slot].Item; }
  uint16_t EquipSlotItem(int Slot) const { return Equips[Slot].Item; }
  const Twb_PlainPic* IconPicture(int Slot) const { return Icons[Slot].Icon.get(); }
  const Twb_PlainPic* EquipPicture36(int Slot) const { return Equips[Slot].Pic36.get(); }
  const Twb_PlainPic* EquipPicture27(int Slot) const { return Equips[Slot].Pic27.get(); }
  uint16_t GetLastPictureItem() const { return LastPictureItem; }
  const TDirectDrawSurface& GetPictureSurface() const { return PictureSurface; }
  // How many entries were decoded so far (icons, worn pictures, 120 x 120 pictures).
  int DecodeCount() const { return FDecodes; }

 private:
  struct TIconSlot {
    uint16_t Item = 0;
    std::unique_ptr<Twb_PlainPic> Icon;
  };
  struct TEquipSlot {
    uint16_t Item = 0;
    std::unique_ptr<Twb_PlainPic> Pic36;
    std::unique_ptr<Twb_PlainPic> Pic27;
    uint8_t ShadowKind = 0;
    std::unique_ptr<Twb_PlainPic> Shadow;
  };

  TDirectDrawSurface* BackBuffer() const;
  Twb_MrgFile* Archive(int Number) const;
  // Reads an entry of Key; false when no archive holds it.
  bool ReadKey(const std::string& Key, std::string& Bytes) const;
  // A raw 36 x 36 entry of Key into Pic; anything else leaves Pic transparent.
  void LoadSquare36(const std::string& Key, Twb_PlainPic& Pic);
  bool DecodePicture(uint16_t ItemNo, Twb_PlainPic& Pic);
  int ChooseIconSlot(uint16_t ItemNo);
  int ChooseEquipSlot(uint16_t ItemNo);
  TRect SheetCell(int Slot) const;

  std::unique_ptr<Twb_MrgFile> ItemsMrg;
  std::unique_ptr<Twb_MrgFile> AddMrg;
  std::unique_ptr<TIJL_JpgToBmp> Jpeg;
  uint16_t LastPictureItem = 0;
  Twb_PlainPic PicturePic;
  TDirectDrawSurface PictureSurface;
  std::unique_ptr<TDirectDrawSurface> IconSheet;
  bool HasIconSheet = false;
  int IconCursor = -1;
  int EquipCursor = -1;
  std::array<std::unique_ptr<Twb_MrgFile>, 9> AddMrgN;  // additions 2 .. 10
  std::array<TIconSlot, MaxIconSlots> Icons;
  std::array<TEquipSlot, MaxEquipSlots> Equips;

  int FIconSlots;
  int FEquipSlots;
  TDirectDrawSurface* FBackBuffer;
  int FDecodes = 0;
};

// The item picture cache of the game stage; null outside it.
extern Twb_DXSurItemDB* wb_ItemPicDB;

// Draws the icon under the cursor (the left 36 x 36 of wb_SharedIconSurface, keyed) on
// the presented frame at X, Y in client coordinates; the cursor passes the mouse
// position minus 18 so the icon is centred on it.
void DrawHeldItemIcon(int X, int Y);
void DrawHeldItemIcon(int X, int Y, TDirectDrawSurface& Screen);
