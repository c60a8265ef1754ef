// The interface picture cache: numbering, key lookup, loading into the pool,
// compaction and use counts. The draws are in CachePicDBDraw.cpp, the full-screen
// pictures and portraits in CachePicDBNewinfo.cpp.
#include "engine/pictures/CachePicDB.h"

#include <cstring>
#include <limits>
#include <new>

#include "engine/Jpeg.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/EngineLog.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "platform/Surface.h"
#include "platform/SysUtils.h"
#include "platform/Bytes.h"

// Read once, by the constructor, so a change made later does not resize the pool. Zero or less
// gives a pool without room for pixels.
int32_t wb_PicPoolPixels = 1000000;
Twb_CachePicDB* wb_CachePicDB = nullptr;

namespace {

TQRStreamSource gQRStreamSource;
TPictureAgeHook gPictureAgeHook;
TPictureKeyObserver gPictureKeyObserver;

// Archives in numbering order.
enum : int {
  // These values index FArchives, and picture numbers are handed out in that order; moving an
  // archive renumbers the pictures of those around it.
  kMenu = 0,  // menu.mrg, then menu2 .. menu10 at 1..9
  kRtMenu1 = 10,
  kRtMenu2 = 11,
  kKCom = 12,
  kKCom4 = 13,
  kSmap = 14,
};
// Key lookup asks menu7 before menu6.
constexpr int kLookupOrder[Twb_CachePicDB::kArchiveCount] = {0, 1, 2, 3, 4, 6, 5, 7,
                                                             8, 9, 10, 11, 12, 13, 14};
// Numbers left for the archives: the two QR pictures take PictureCount + 1 and + 2.
constexpr int kMaxNumbered = Twb_CachePicDB::kMaxPictures - 3;

// Width, height and size of an interface picture header; false unless the size is
// exactly width x height x 2 and the pixels fit in Available bytes.
bool CheckHeader(const uint8_t* head, int64_t available, int32_t& w, int32_t& h, int32_t& size) {
  // The sum is done in 64 bits, and both sides are limited to 31 bits before they are multiplied,
  // so the product cannot wrap. A 10 x 4 picture must state 80 bytes.
  const uint64_t uw = LoadU32(head), uh = LoadU32(head + 4), us = LoadU32(head + 8);
  if (uw > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ||
      uh > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) || us != uw * uh * 2 ||
      us > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ||
      static_cast<int64_t>(us) > available)
    return false;
  w = static_cast<int32_t>(uw);
  h = static_cast<int32_t>(uh);
  size = static_cast<int32_t>(us);
  return true;
}

}  // namespace

void SetQRStreamSource(TQRStreamSource Source) { gQRStreamSource = std::move(Source); }
void SetPictureAgeHook(TPictureAgeHook Hook) { gPictureAgeHook = std::move(Hook); }
void SetPictureKeyObserver(TPictureKeyObserver Observer) { gPictureKeyObserver = std::move(Observer); }

Twb_CachePicDB::Twb_CachePicDB(const std::string& MainArchivePath)
    : FPictureTable(kMaxPictures), FSlotTable(kMaxPictures) {
  const int64_t pixels = wb_PicPoolPixels > 0 ? wb_PicPoolPixels : 0;
  // A failed allocation yields null here instead of an exception. The four-pixel stand-by below
  // then keeps FPool non-null, so offsets into it still have a base.
  FPool.reset(new (std::nothrow) uint16_t[static_cast<size_t>(pixels + 4)]);
  if (FPool) {
    FPoolCapacity = pixels * 2;
  } else {
    EngineLogError("no memory for the interface picture pool of " + IntToStr(static_cast<int>(pixels)) +
                   " pixels");
    FPool.reset(new uint16_t[4]);
  }

  auto open = [this](int index, const std::string& name) {
    FArchives[index].File = std::make_unique<Twb_MrgFile>(name);
  };
  // The opening order does not matter for numbering, which follows the array index. The loop
  // further down puts menu4 at index 3 and menu10 at 9.
  open(kMenu, MainArchivePath);
  open(1, "pic\\menu2.mrg");
  open(2, "pic\\menu3.mrg");
  open(kKCom, "pic\\KComMrg.mrg");
  open(kKCom4, "pic\\KComMrg4.mrg");
  FExpander = std::make_unique<Twb_Mem8bit>();
  for (int i = 4; i <= 10; ++i) open(i - 1, "pic\\menu" + IntToStr(i) + ".mrg");
  open(kRtMenu1, "pic\\rtmenu1.mrg");
  open(kRtMenu2, "pic\\rtmenu2.mrg");
  open(kSmap, "pic\\smap.mrg");
  // Entries of these two archives are decoded by FExpander in ReadSource; those of the others are
  // a 12-byte header followed by raw 16-bit pixels.
  FArchives[kKCom].EightBit = FArchives[kKCom4].EightBit = true;
  FJpeg = std::make_unique<TIJL_JpgToBmp>();
  OpenNewinfoArchives();

  FNewinfoNo = -1;
  FNewinfoPic = std::make_unique<Twb_PlainPic>();
  FNewinfoPic->SetSize(kNewinfoWidth, kNewinfoHeight);

  int32_t next = 0;
  for (TArchive& a : FArchives) {
    // Each archive starts where the one before ended: with 100 entries in the first and 50 in the
    // second, they own 0..99 and 100..149, and the third starts at 150.
    a.FirstNo = next;
    const int count = a.File->Count();
    a.Numbered = count;
    if (count > kMaxNumbered - next) {
      // Entries beyond the limit get no number, and IndexIn hides them from key lookup. Archives
      // after this one are left with no numbers at all.
      a.Numbered = kMaxNumbered - next;
      EngineLogError("too many interface pictures: " + ShownPath(a.File->FileName()) + " numbered up to entry " +
                     IntToStr(a.Numbered) + " of " + IntToStr(count));
    }
    next += a.Numbered;
  }
  FPictureCount = next;
  // FPictureCount itself names no picture. Since the archives stop at kMaxPictures - 3, the second
  // number is at most kMaxPictures - 1, the last index of FPictureTable.
  FQRPictureNo1 = FPictureCount + 1;
  FQRPictureNo2 = FPictureCount + 2;

  BuildPortraitTable();
}

Twb_CachePicDB::~Twb_CachePicDB() = default;

bool Twb_CachePicDB::NamesPicture(int PicNo) const {
  return (PicNo >= 0 && PicNo < FPictureCount) || PicNo == FQRPictureNo1 || PicNo == FQRPictureNo2;
}

int Twb_CachePicDB::IndexIn(int Archive, const std::string& Key) const {
  const TArchive& a = FArchives[Archive];
  const int i = a.File->IndexOf(Key);
  return i >= 0 && i < a.Numbered ? i : -1;
}

int Twb_CachePicDB::GetPictureNo(const std::string& Key) const {
  int no = -1;
  for (const int a : kLookupOrder)
    if (const int i = IndexIn(a, Key); i >= 0) {
      no = FArchives[a].FirstNo + i;
      break;
    }
  // The observer hears of misses too, with -1 as the number.
  if (gPictureKeyObserver) gPictureKeyObserver(Key, no);
  return no;
}

bool Twb_CachePicDB::InMemory(int PicNo) const {
  // A pool offset of 0 or more marks a loaded picture. NamesPicture comes first because it guards
  // the table index.
  return NamesPicture(PicNo) && FPictureTable[PicNo].Pixels >= 0;
}

bool Twb_CachePicDB::HasSurface(int PicNo) const {
  return InMemory(PicNo) && FSlotTable[FPictureTable[PicNo].Slot].Surface != nullptr;
}

bool Twb_CachePicDB::PictureSize(int PicNo, int& Width, int& Height) const {
  if (!InMemory(PicNo)) return false;
  const PictureSlot& slot = FSlotTable[FPictureTable[PicNo].Slot];
  Width = slot.Width;
  Height = slot.Height;
  return true;
}

int Twb_CachePicDB::UseCount(int PicNo) const {
  // -2 stands apart from -1, the lowest count a loaded picture can age to.
  return InMemory(PicNo) ? FSlotTable[FPictureTable[PicNo].Slot].UseCount : -2;
}

int32_t Twb_CachePicDB::PoolOffset(int PicNo) const {
  return InMemory(PicNo) ? FPictureTable[PicNo].Pixels : -1;
}

const uint16_t* Twb_CachePicDB::PixelsOf(int PicNo) const {
  // The picture must be in memory. Pixels is a byte offset, halved for the 16-bit pool; it is even
  // because sizes are multiples of two. A compaction can move the pixels, so the pointer must not
  // be kept across a load.
  return FPool.get() + FPictureTable[PicNo].Pixels / 2;
}

bool Twb_CachePicDB::ReadQRStream(int Which, int32_t& Width, int32_t& Height, int32_t& Size,
                                  std::vector<uint8_t>& Bytes) {
  TStream* stream = gQRStreamSource ? gQRStreamSource(Which) : nullptr;
  if (stream == nullptr) return false;
  // The stream is read from its start and left there, so a picture dropped from the
  // pool can be read again.
  stream->SetPosition(0);
  uint8_t head[12];
  bool ok = stream->Read(head, 12) == 12 && CheckHeader(head, stream->Size() - 12, Width, Height, Size);
  if (ok) {
    Bytes.resize(static_cast<size_t>(Size));
    ok = stream->Read(Bytes.data(), Size) == Size;
  }
  stream->SetPosition(0);
  if (!ok) EngineLogError("bad payment picture stream " + IntToStr(Which));
  return ok;
}

bool Twb_CachePicDB::ReadSource(int PicNo, int32_t& Width, int32_t& Height, int32_t& Size,
                                std::vector<uint8_t>& Bytes) {
  if (PicNo == FQRPictureNo1 || PicNo == FQRPictureNo2)
    return ReadQRStream(PicNo == FQRPictureNo1 ? 1 : 2, Width, Height, Size, Bytes);

  // Searching from the end also handles empty archives, which share their FirstNo with the next
  // one. With starts 0, 100, 100 and 150, picture 100 stops at the third, which holds it, and not
  // at the empty second.
  int a = kArchiveCount - 1;
  while (a > 0 && PicNo < FArchives[a].FirstNo) --a;
  TArchive& arc = FArchives[a];
  const int entry = PicNo - arc.FirstNo;
  if (arc.EightBit) {
    // The archive keeps a read position for each entry, so it is put back to the start before
    // every decode.
    arc.File->Seek(entry, 0);
    if (!FExpander->LoadFromMrg(*arc.File, entry)) return false;
    Width = FExpander->Width;
    Height = FExpander->Height;
    Size = Width * Height * 2;  // bounded by the decoder's own size limit
    Bytes.resize(static_cast<size_t>(Size));
    // A width of 0 may come with two billion rows: there is nothing to copy.
    if (Size == 0) return true;
    for (int y = 0; y < Height; ++y)
      std::memcpy(Bytes.data() + static_cast<size_t>(y) * Width * 2, FExpander->Row(y),
                  static_cast<size_t>(Width) * 2);
    return true;
  }
  uint8_t head[12];
  const int entrySize = arc.File->GetSize(entry);
  // A refused entry has size -1 and is caught by the first test, before anything is read.
  if (entrySize < 12 || arc.File->ReadAt(entry, head, 12, 0) != 12 ||
      !CheckHeader(head, entrySize - 12, Width, Height, Size)) {
    EngineLogError("bad interface picture " + IntToStr(entry) + " in " + ShownPath(arc.File->FileName()));
    return false;
  }
  Bytes.resize(static_cast<size_t>(Size));
  return arc.File->ReadAt(entry, Bytes.data(), Size, 12) == Size;
}

bool Twb_CachePicDB::LoadPicture(int PicNo) {
  if (!NamesPicture(PicNo)) return false;
  PictureEntry& e = FPictureTable[PicNo];
  if (e.Pixels >= 0) return true;
  if ((e.Flags & kBroken) != 0 || FSlotCount >= kMaxPictures) return false;

  int32_t w = 0, h = 0, size = 0;
  std::vector<uint8_t> bytes;
  if (!ReadSource(PicNo, w, h, size, bytes)) {
    // Archives do not change while the client runs: a damaged entry is reported once.
    if (PicNo < FPictureCount) e.Flags |= kBroken;
    return false;
  }
  // A picture of no pixels is 0 x 0, whatever rows or columns its header counts, so
  // that no draw walks them.
  if (size == 0) w = h = 0;
  // This may compact the pool and so move other pictures and change their slots. The reference e
  // stays good, as the picture table is not resized.
  const int32_t at = AllocPixels(size);
  if (at < 0) {
    if ((e.Flags & kNoRoomLogged) == 0)
      EngineLogError("interface picture " + IntToStr(PicNo) + " of " + IntToStr(size) +
                     " bytes does not fit the picture pool");
    // The flag silences the log but does not stop later attempts, since room can appear once other
    // pictures have aged.
    e.Flags |= kNoRoomLogged;
    return false;
  }
  if (size > 0) std::memcpy(reinterpret_cast<uint8_t*>(FPool.get()) + at, bytes.data(), bytes.size());
  ++FLoadCount;

  // Slots are appended in the same order as their pixels in the pool. CompactPool depends on this
  // when it slides the pixels down.
  const int s = FSlotCount++;
  PictureSlot& slot = FSlotTable[s];
  slot.Surface.reset();
  slot.PictureNo = PicNo;
  slot.Width = w;
  slot.Height = h;
  // From 2 the count takes three agings to reach -1, where CompactPool may drop the picture.
  slot.UseCount = 2;
  e.Slot = s;
  e.Size = size;
  e.Pixels = at;
  FPoolUsed += size;
  return true;
}

// Returns the byte offset of the free tail, or -1. Nothing is reserved: LoadPicture advances
// FPoolUsed itself, and a second call before that would return the same offset.
int32_t Twb_CachePicDB::AllocPixels(int32_t Size) {
  if (Size < 0) return -1;
  if (Size > FPoolCapacity - FPoolUsed) CompactPool();
  if (Size > FPoolCapacity - FPoolUsed) return -1;
  return static_cast<int32_t>(FPoolUsed);
}

// Drops the pictures whose count is -1 and closes the gaps in one pass over the slots. For sizes
// 100, 40 and 60 with the middle one idle, the third moves from offset 140 to 100 and from slot 2
// to 1, and FPoolUsed ends at 160. Slot numbers and offsets taken earlier are stale afterwards.
void Twb_CachePicDB::CompactPool() {
  uint8_t* pool = reinterpret_cast<uint8_t*>(FPool.get());
  FPoolUsed = 0;
  int64_t freed = 0;
  int target = -1;
  for (int s = 0; s < FSlotCount; ++s) {
    PictureSlot& slot = FSlotTable[s];
    PictureEntry& e = FPictureTable[slot.PictureNo];
    if (slot.UseCount == -1) {
      if (slot.Surface) {
        slot.Surface.reset();
        FSurfaceBytes -= static_cast<int64_t>(slot.Width) * slot.Height * 2;
      }
      e.Pixels = -1;
      freed += e.Size;
      if (target < 0) target = s;
      continue;
    }
    FPoolUsed += e.Size;
    if (target < 0) continue;
    const int32_t moved = static_cast<int32_t>(e.Pixels - freed);
    // Memmove, because the old and new ranges overlap when the gap is smaller than the picture.
    if (e.Size > 0) std::memmove(pool + moved, pool + e.Pixels, static_cast<size_t>(e.Size));
    e.Pixels = moved;
    e.Slot = target;
    // The move takes the surface along, so FSurfaceBytes does not change. The target lies below s,
    // so no slot still to be visited is overwritten.
    FSlotTable[target] = std::move(slot);
    ++target;
  }
  if (target >= 0) {
    // Clears the vacated tail, where dropped and moved-out slots still hold old values.
    for (int s = target; s < FSlotCount; ++s) FSlotTable[s] = PictureSlot{};
    FSlotCount = target;
  }
}

// Loads the picture when needed and returns its slot, or -1. The slot number holds until the next
// compaction.
int Twb_CachePicDB::Prepare(int PicNo) {
  if (!NamesPicture(PicNo)) return -1;
  PictureEntry& e = FPictureTable[PicNo];
  if (e.Pixels < 0) return LoadPicture(PicNo) ? e.Slot : -1;
  int32_t& count = FSlotTable[e.Slot].UseCount;
  // An idle picture goes straight back to 2, as after a load; a plain increment would leave one at
  // -1 with 0, still idle for ReleaseIdleSurfaces.
  if (count <= 0)
    count = 2;
  else if (count < std::numeric_limits<int32_t>::max())
    ++count;
  return e.Slot;
}

void Twb_CachePicDB::AgeUseCounts() {
  for (int s = 0; s < FSlotCount; ++s) {
    PictureSlot& slot = FSlotTable[s];
    // Ageing stops at -1, the value CompactPool looks for. The pixels stay in the pool until room
    // is short, so Prepare can revive such a picture without reading its archive.
    if (FPictureTable[slot.PictureNo].Pixels >= 0 && slot.UseCount > -1) --slot.UseCount;
  }
  AgeNewinfo();
  if (gPictureAgeHook) gPictureAgeHook();
}

void Twb_CachePicDB::ReleaseIdleSurfaces() {
  for (int s = 0; s < FSlotCount; ++s) {
    PictureSlot& slot = FSlotTable[s];
    // Surfaces go at 0, one ageing before the pixels may be dropped; the picture itself stays in
    // memory.
    if (slot.Surface && slot.UseCount <= 0) {
      slot.Surface.reset();
      FSurfaceBytes -= static_cast<int64_t>(slot.Width) * slot.Height * 2;
    }
  }
  if (FNewinfoSurface && FNewinfoUse <= 0) {
    FNewinfoSurface.reset();
    FSurfaceBytes -= kNewinfoBytes;
  }
}

// Colour 0 counts as transparent. A point outside the picture, or a picture not in memory, gives
// false as well, and nothing is loaded to find out.
bool Twb_CachePicDB::IsOpaqueAt(int PicNo, int X, int Y) const { return GetPixel(PicNo, X, Y) != 0; }

uint16_t Twb_CachePicDB::GetPixel(int PicNo, int X, int Y) const {
  if (!InMemory(PicNo)) return 0;
  const PictureSlot& slot = FSlotTable[FPictureTable[PicNo].Slot];
  if (X < 0 || Y < 0 || X >= slot.Width || Y >= slot.Height) return 0;
  return PixelsOf(PicNo)[static_cast<size_t>(Y) * slot.Width + X];
}
