/*
 * Turns an item number into pixels on a surface or in the screen picture. The drawing methods for
 * icons and worn pictures first ask a ring for the item's slot, which on a miss builds a key from
 * the item record, searches the archives and decodes the entry into that slot. The 120 x 120
 * pictures take a separate path through the JPEG decoder and a cache of one. OpenArchives has to
 * run before pictures can be found, and the slot counts are read once, in the constructor.
 */
#include "engine/pictures/DXSurItemDB.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/pictures/SharedSurfaces.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/EngineLog.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"

int wb_EquipSlotCount = 40;
int wb_IconSlotCount = 100;
Twb_DXSurItemDB* wb_ItemPicDB = nullptr;

bool SetItemPictureSlotCounts(int VideoClass) {
  wb_EquipSlotCount = VideoClass >= 2 ? 80 : 40;
  wb_IconSlotCount = VideoClass >= 2 ? 200 : 100;
  return VideoClass >= 1;
}

namespace {

constexpr int kIcon = 36;
constexpr int kSmall = 27;
constexpr int kPicture = 120;

// The pixels and the key colour are both 0, so a new picture is wholly transparent until something
// is loaded into it.
std::unique_ptr<Twb_PlainPic> MakeKeyedPic(int size) {
  auto pic = std::make_unique<Twb_PlainPic>();
  pic->SetSize(size, size);
  for (int y = 0; y < size; ++y) std::memset(pic->Row(y), 0, static_cast<size_t>(size) * 2);
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  return pic;
}

void ClearPic(Twb_PlainPic& pic) {
  for (int y = 0; y < pic.Height; ++y) std::memset(pic.Row(y), 0, static_cast<size_t>(pic.Width) * 2);
}

// Copies rows of a memory picture into a locked surface rectangle, converting for a
// 15-bit display.
void CopyPicToLocked(const Twb_MemSur& pic, const TLockedRect& to) {
  const int w = std::min(pic.Width, to.Width);
  const int h = std::min(pic.Height, to.Height);
  for (int y = 0; y < h; ++y) {
    const uint16_t* src = pic.Row(y);
    // Pitch is in bytes, so the row address is worked out on a byte pointer before going back to
    // 16-bit pixels.
    auto* dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(to.Bits) + static_cast<ptrdiff_t>(y) * to.Pitch);
    if (wb_Is15BitDisplay)
      for (int x = 0; x < w; ++x) dst[x] = Rgb565To555(src[x]);
    else
      std::memcpy(dst, src, static_cast<size_t>(w) * 2);
  }
}

// "bm"/"jg" and the item record's picture number in five digits.
std::string PictureKey(const char* prefix, uint16_t ItemNo) {
  // Picture number 42 with prefix "bm" gives "bm00042".
  return Format("%s%.5d", prefix, static_cast<int>(GetItemRecord(ItemNo).PictureNo));
}

// Key-coloured copy of Rect of Src onto a locked target, clipped to the target; the
// rectangle's top-left pixel lands on (X, Y).
void BlitKeyedClipped(const Twb_MemSur& Src, TRect Rect, int X, int Y, TDirectDrawSurface& Target) {
  Rect = IntersectRect(Rect, TRect{0, 0, Src.Width, Src.Height});
  // The part of Rect whose pixels land inside the target.
  const int dx = X - Rect.Left, dy = Y - Rect.Top;
  // The target's bounds are moved into source coordinates, so one intersection clips all four
  // sides. For a 36-wide source at X = -10, dx is -10 and visible starts at column 10, which lands
  // on target column 0; at X = 780 on a target 800 wide only columns 0 to 19 remain.
  const TRect visible = IntersectRect(Rect, TRect{-dx, -dy, Target.Width() - dx, Target.Height() - dy});
  if (visible.IsEmpty() || !Src.Pixels) return;
  const TLockedRect locked = Target.Lock();
  if (!locked.Bits) return;
  if (wb_Is15BitDisplay)
    MmxBlitKeyed555(Src.Pixels, locked.Bits, visible, visible.Left + dx, visible.Top + dy, 0, Src.Pitch, locked.Pitch);
  else
    MmxBlitKeyed(Src.Pixels, locked.Bits, visible, visible.Left + dx, visible.Top + dy, 0, Src.Pitch, locked.Pitch);
  Target.Unlock();
}

}  // namespace

Twb_DXSurItemDB::Twb_DXSurItemDB(bool HasIconSheet_, TDirectDrawSurface* BackBuffer_)
    : HasIconSheet(HasIconSheet_),
      FIconSlots(std::clamp(wb_IconSlotCount, 1, MaxIconSlots)),
      FEquipSlots(std::clamp(wb_EquipSlotCount, 1, MaxEquipSlots)),
      FBackBuffer(BackBuffer_) {
  PicturePic.SetSize(kPicture, kPicture);
  ClearPic(PicturePic);
  PictureSurface.SetSize(kPicture, kPicture);
  if (HasIconSheet) {
    // Twenty icons to a row, with the row count rounded up: 100 slots give 5 rows and a sheet of
    // 720 x 180, 200 slots give 10 rows and 720 x 360. SheetCell relies on the same layout.
    IconSheet = std::make_unique<TDirectDrawSurface>(20 * kIcon, (FIconSlots + 19) / 20 * kIcon);
    IconSheet->TransparentColor = 0;
  }
  // Only the slots in use get pictures; the array entries past FIconSlots keep null ones, so slot
  // numbers must stay below the count. The worn-picture ring follows the same rule.
  for (int i = 0; i < FIconSlots; ++i) Icons[i].Icon = MakeKeyedPic(kIcon);
  for (int i = 0; i < FEquipSlots; ++i) {
    Equips[i].Pic36 = MakeKeyedPic(kIcon);
    Equips[i].Pic27 = MakeKeyedPic(kSmall);
  }
  Jpeg = std::make_unique<TIJL_JpgToBmp>();
}

// Defined here because the header only forward-declares Twb_MrgFile, and its unique_ptr members
// need the complete type to delete it.
Twb_DXSurItemDB::~Twb_DXSurItemDB() = default;

void Twb_DXSurItemDB::OpenArchives(const std::string& Path) {
  ItemsMrg = std::make_unique<Twb_MrgFile>(Path);
  // Most installations have only some of the additions; a missing one is no fault.
  auto addition = [](const std::string& path) {
    return FileExists(path) ? std::make_unique<Twb_MrgFile>(path) : nullptr;
  };
  // The names are appended directly, so wb_DataFolder has to end with a separator.
  AddMrg = addition(wb_DataFolder + "pic\\add.mrg");
  for (int n = 2; n <= 10; ++n) AddMrgN[n - 2] = addition(wb_DataFolder + Format("pic\\add%d.mrg", n));
}

TDirectDrawSurface* Twb_DXSurItemDB::BackBuffer() const { return FBackBuffer ? FBackBuffer : GameBackBuffer(); }

Twb_MrgFile* Twb_DXSurItemDB::Archive(int Number) const {
  if (Number == 0) return ItemsMrg.get();
  if (Number == 1) return AddMrg.get();
  if (Number >= 2 && Number <= 10) return AddMrgN[Number - 2].get();
  return nullptr;
}

// The first hit ends the search, so a key held by both addition 3 and the main archive gives
// Archive_ = 3. An index means nothing without its archive number, as each archive counts its own
// entries.
int Twb_DXSurItemDB::FindEntry(const std::string& Key, int& Archive_) const {
  for (int n = 10; n >= 0; --n) {  // additions 10 .. 2, then "add", then the main archive
    Twb_MrgFile* mrg = Archive(n);
    if (!mrg) continue;
    const int index = mrg->IndexOf(Key);
    if (index >= 0) {
      Archive_ = n;
      return index;
    }
  }
  Archive_ = -1;
  return -1;
}

// True means only that the key was found: an entry that is empty or cannot be read gives true with
// empty Bytes, so callers must check the content. Negative sizes are raised to 0 before the cast,
// which would otherwise make them huge.
bool Twb_DXSurItemDB::ReadKey(const std::string& Key, std::string& Bytes) const {
  int number = -1;
  const int index = FindEntry(Key, number);
  if (index < 0) return false;
  Twb_MrgFile* mrg = Archive(number);
  const int size = mrg->GetSize(index);
  Bytes.assign(static_cast<size_t>(std::max(size, 0)), '\0');
  const int got = size > 0 ? mrg->ReadEntry(index, Bytes.data()) : 0;
  Bytes.resize(static_cast<size_t>(std::max(got, 0)));
  return true;
}

void Twb_DXSurItemDB::LoadSquare36(const std::string& Key, Twb_PlainPic& Pic) {
  std::string bytes;
  // A slot that changes hands must not go on showing the previous item's picture.
  if (!ReadKey(Key, bytes)) {
    ClearPic(Pic);
    return;
  }
  ++FDecodes;
  uint32_t w = 0, h = 0;
  // The entry starts with its width and height, four bytes each. A shorter entry leaves both at 0
  // and is refused by the size check below.
  if (bytes.size() >= 8) {
    std::memcpy(&w, bytes.data(), 4);
    std::memcpy(&h, bytes.data() + 4, 4);
  }
  if (w != kIcon || h != kIcon) {
    EngineLogError("item picture " + Key + ": " + std::to_string(w) + " x " + std::to_string(h) +
                   ", not 36 x 36");
    ClearPic(Pic);
    return;
  }
  if (!Pic.LoadFromBytes(bytes)) ClearPic(Pic);
}

// Item 0 marks an empty slot, so the result may be an empty slot as well as the item's own, and
// the caller has to compare Item. -1 means that the ring is full and the item is not in it.
int Twb_DXSurItemDB::FindIconSlot(uint16_t ItemNo) const {
  for (int s = 0; s < FIconSlots; ++s)
    if (Icons[s].Item == 0 || Icons[s].Item == ItemNo) return s;
  return -1;
}

int Twb_DXSurItemDB::FindEquipSlot(uint16_t ItemNo) const {
  for (int s = 0; s < FEquipSlots; ++s)
    if (Equips[s].Item == 0 || Equips[s].Item == ItemNo) return s;
  return -1;
}

// Replacement follows the order of loading, not of use, because a hit leaves the cursor alone.
// With 100 slots filled in turn the cursor stands at 99, so the next new item takes slot (99 + 1)
// % 100 = 0 and the one after it slot 1. Item 0 never counts as a hit, since it would match an
// empty slot.
int Twb_DXSurItemDB::ChooseIconSlot(uint16_t ItemNo) {
  int s = FindIconSlot(ItemNo);
  if (s >= 0 && Icons[s].Item == ItemNo && ItemNo != 0) return s;
  if (s < 0) {
    IconCursor = (IconCursor + 1) % FIconSlots;
    s = IconCursor;
  } else {
    IconCursor = s;
  }
  // The slot belongs to the item even if loading fails; its transparent picture then serves later
  // draws without another archive search.
  Icons[s].Item = ItemNo;
  LoadIcon(s, ItemNo);
  return s;
}

// Works as ChooseIconSlot does, with a cursor of its own. The slot's pictures belong to this item
// only until the ring comes round again, so callers use them at once.
int Twb_DXSurItemDB::ChooseEquipSlot(uint16_t ItemNo) {
  int s = FindEquipSlot(ItemNo);
  if (s >= 0 && Equips[s].Item == ItemNo && ItemNo != 0) return s;
  if (s < 0) {
    EquipCursor = (EquipCursor + 1) % FEquipSlots;
    s = EquipCursor;
  } else {
    EquipCursor = s;
  }
  Equips[s].Item = ItemNo;
  LoadEquipPictures(s, ItemNo);
  return s;
}

// Reloads the pixels only and does not record ItemNo in the slot; ChooseIconSlot does that. The
// sheet copy has to follow the load, because DrawItemIcon reads the sheet when there is one.
void Twb_DXSurItemDB::LoadIcon(int Slot, uint16_t ItemNo) {
  if (Slot < 0 || Slot >= FIconSlots) return;
  LoadSquare36(PictureKey("bm", ItemNo), *Icons[Slot].Icon);
  if (HasIconSheet) CopyIconToSheet(Slot);
}

void Twb_DXSurItemDB::LoadEquipPictures(int Slot, uint16_t ItemNo) {
  if (Slot < 0 || Slot >= FEquipSlots) return;
  TEquipSlot& e = Equips[Slot];
  e.ShadowKind = 0;  // a shadow of the slot's previous item is no shadow of this one
  LoadSquare36(GetItemRecord(ItemNo).EquipPictureKeyText(), *e.Pic36);
  // Three of every four rows and columns: rows and columns 3, 7, 11 ... drop out.
  for (int y = 0; y < kSmall; ++y) {
    // Row 2 comes from row 2, row 3 from row 4, and the last, row 26, from 26 + 8 = 34, so the
    // reads stay inside the 36 rows.
    const uint16_t* src = e.Pic36->Row(y + y / 3);
    uint16_t* dst = e.Pic27->Row(y);
    for (int x = 0; x < kSmall; ++x) dst[x] = src[x + x / 3];
  }
}

TRect Twb_DXSurItemDB::SheetCell(int Slot) const {
  // Slot 47 is column 7 of row 2, so its cell starts at (252, 72).
  return Bounds(Slot % 20 * kIcon, Slot / 20 * kIcon, kIcon, kIcon);
}

void Twb_DXSurItemDB::CopyIconToSheet(int Slot) {
  if (!IconSheet || Slot < 0 || Slot >= FIconSlots) return;
  const TLockedRect cell = IconSheet->Lock(SheetCell(Slot));
  if (cell.Bits) CopyPicToLocked(*Icons[Slot].Icon, cell);
  IconSheet->Unlock();
}

void Twb_DXSurItemDB::DrawItemIcon(int X, int Y, uint16_t ItemNo, bool Transparent) {
  // The slot is chosen before the target is checked, so the icon is loaded even when there is no
  // back buffer.
  const int s = ChooseIconSlot(ItemNo);
  TDirectDrawSurface* back = BackBuffer();
  if (!back) return;
  if (IconSheet) {
    back->Draw(X, Y, SheetCell(s), *IconSheet, Transparent);
    return;
  }
  // From memory the key copy always skips colour 0, whatever Transparent says.
  BlitKeyedClipped(*Icons[s].Icon, TRect{0, 0, kIcon, kIcon}, X, Y, *back);
}

// The copy is opaque, so the colour 0 pixels of the new icon also overwrite what the previous one
// left. DrawHeldItemIcon applies the transparency later.
void Twb_DXSurItemDB::CopyItemIconToShared(uint16_t ItemNo) {
  const int s = ChooseIconSlot(ItemNo);
  if (!wb_SharedIconSurface) return;
  if (IconSheet) {
    wb_SharedIconSurface->Draw(0, 0, SheetCell(s), *IconSheet, false);
    return;
  }
  const TLockedRect to = wb_SharedIconSurface->Lock(TRect{0, 0, kIcon, kIcon});
  if (to.Bits) CopyPicToLocked(*Icons[s].Icon, to);
  wb_SharedIconSurface->Unlock();
}

bool Twb_DXSurItemDB::DecodePicture(uint16_t ItemNo, Twb_PlainPic& Pic) {
  const std::string key = PictureKey("jg", ItemNo);
  std::string bytes;
  if (!ReadKey(key, bytes)) return false;
  ++FDecodes;
  if (!Jpeg->Open(bytes)) return false;
  const int stride = TIJL_JpgToBmp::RowBytes(kPicture);
  if (wb_JpegBuffer.size() < static_cast<size_t>(stride) * kPicture) wb_JpegBuffer.resize(800 * 600 * 3);
  // Larger pictures are accepted, but only their top-left 120 x 120 is decoded. Pic is not touched
  // before the decoder has succeeded, which lets it keep its old pixels on the failures up to
  // there.
  if (Jpeg->Width < kPicture || Jpeg->Height < kPicture) {
    EngineLogError("item picture " + key + ": " + std::to_string(Jpeg->Width) + " x " +
                   std::to_string(Jpeg->Height) + ", smaller than 120 x 120");
    return false;
  }
  if (!Jpeg->Decode(wb_JpegBuffer, TRect{0, 0, kPicture, kPicture})) return false;
  if (Pic.Width != kPicture || Pic.Height != kPicture) Pic.SetSize(kPicture, kPicture);
  return Pic.LoadFrom24Bit(std::span<const uint8_t>(wb_JpegBuffer.data(), static_cast<size_t>(stride) * kPicture),
                           stride);
}

void Twb_DXSurItemDB::DrawItemPicture(int X, int Y, uint16_t ItemNo) {
  if (ItemNo != LastPictureItem) {
    DecodePicture(ItemNo, PicturePic);  // without a picture the previous one stays
    const TLockedRect to = PictureSurface.Lock();
    if (to.Bits) CopyPicToLocked(PicturePic, to);
    PictureSurface.Unlock();
    // Set even when decoding failed, so that an item without a picture is not searched for again
    // on each draw.
    LastPictureItem = ItemNo;
  }
  if (TDirectDrawSurface* back = BackBuffer()) back->Draw(X, Y, PictureSurface, false);
}

// Goes round the cache of one: PicturePic and LastPictureItem stay as they are, and each call
// decodes again.
void Twb_DXSurItemDB::LoadItemPicture(uint16_t ItemNo, Twb_PlainPic& Pic) { DecodePicture(ItemNo, Pic); }

void Twb_DXSurItemDB::DrawPlainPicRect(int X, int Y, const Twb_PlainPic& Pic, const TRect& SrcRect) {
  if (TDirectDrawSurface* back = BackBuffer()) BlitKeyedClipped(Pic, SrcRect, X, Y, *back);
}

bool Twb_DXSurItemDB::DrawEquipPicturePick(int MouseX, int MouseY, int X, int Y, uint16_t ItemNo) {
  const Twb_PlainPic& pic = *Equips[ChooseEquipSlot(ItemNo)].Pic36;
  if (wb_ScreenPic) wb_ScreenPic->Draw(X, Y, pic, 1);
  // The mouse position is made relative to the picture: a mouse at 110 over a picture at 100 tests
  // column 10. The test needs only the decoded pixels, so it answers even without a screen
  // picture.
  return pic.IsTransparentAt(MouseX - X, MouseY - Y, 0);
}

bool Twb_DXSurItemDB::DrawEquipPictureSmallPick(int MouseX, int MouseY, int X, int Y, uint16_t ItemNo) {
  const Twb_PlainPic& pic = *Equips[ChooseEquipSlot(ItemNo)].Pic27;
  if (wb_ScreenPic) wb_ScreenPic->Draw(X, Y, pic, 1);
  return pic.IsTransparentAt(MouseX - X, MouseY - Y, 0);
}

void Twb_DXSurItemDB::DrawEquipPictureCentred(int X, int Y, uint16_t ItemNo) {
  const Twb_PlainPic& pic = *Equips[ChooseEquipSlot(ItemNo)].Pic36;
  if (wb_ScreenPic) wb_ScreenPic->Draw(X - kIcon / 2, Y - kIcon / 2, pic, 1);
}

void Twb_DXSurItemDB::DrawEquipShadow(int X, int Y, uint16_t ItemNo, int Kind) {
  if (Kind != 1 && Kind != 2) return;
  const int s = FindEquipSlot(ItemNo);
  if (s < 0 || Equips[s].Item == 0) return;  // drawn only for items already in the ring
  TEquipSlot& e = Equips[s];
  // A slot has room for one shadow, so asking for the other kind rebuilds it at the other size.
  // ShadowKind changes only when the mask was made; after a failure the next call tries again.
  if (e.ShadowKind != Kind) {
    if (!e.Shadow) {
      e.Shadow = std::make_unique<Twb_PlainPic>();
      e.Shadow->SetKeyFlags(1);
      e.Shadow->SetKeyColor(0);
    }
    const int size = Kind == 1 ? kIcon : kSmall;
    if (e.Shadow->Width != size || e.Shadow->Height != size) e.Shadow->SetSize(size, size);
    if (Twb_PlainPic::MakeShadowMask(Kind == 1 ? *e.Pic36 : *e.Pic27, *e.Shadow)) e.ShadowKind = static_cast<uint8_t>(Kind);
  }
  if (e.ShadowKind == Kind && wb_ScreenPic) wb_ScreenPic->Draw(X, Y, *e.Shadow, 1);
}

// Shows whatever CopyItemIconToShared last put on the shared surface, so that call has to come
// first.
void DrawHeldItemIcon(int X, int Y, TDirectDrawSurface& Screen) {
  if (!wb_SharedIconSurface) return;
  Screen.Draw(X, Y, TRect{0, 0, kIcon, kIcon}, *wb_SharedIconSurface, true);
}

void DrawHeldItemIcon(int X, int Y) {
  if (TDirectDrawSurface* back = GameBackBuffer()) DrawHeldItemIcon(X, Y, *back);
}
