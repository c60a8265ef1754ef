// The composer's three caches of unpacked frames: lookup and load of one direction of
// a layout entry, and the trim that brings a cache back under its byte budget.
#include <algorithm>

#include "engine/Lzss.h"
#include "engine/MrgFile.h"
#include "engine/util/EngineLog.h"
#include "platform/Bytes.h"
#include "platform/SysUtils.h"
#include "world/MainRole.h"

namespace {
// An entry opens with a 4-byte record count and 512 bytes of palette, 256 colours of 16 bits each.
// The frame records start at byte 516.
constexpr int64_t kHeaderSize = 4 + 512;
// One record holds two signed 16-bit offsets, a 16-bit width and height, and the 32-bit end of the
// frame's packed bytes.
constexpr int64_t kRecordSize = 12;
constexpr int64_t kMaxUnpackRatio = 9;
}  // namespace

// The result is false in every case, so ReadLayout can log and fail in one statement. The set is
// keyed by archive and entry without the reason, so a second, different fault in the same entry is
// not logged.
bool Tmainrole::Refuse(const TEntryRef& entry, const std::string& why) {
  // A damaged entry is asked for every frame; one line tells enough.
  if (FRefused.insert(entry.Archive->FileName() + "|" + entry.Name).second)
    EngineLogError("layout " + entry.Name + " in " + entry.Archive->FileName() + " refused: " + why);
  return false;
}

// Sizes and offsets are checked before the packed bytes are read and the pixels allocated.
// FrameCount, Pixels and BlockSize are set only at the very end, but Frames, Starts and Palette
// may already be overwritten when this returns false, so the caller passes locals and not a live
// slot.
template <int MaxFrames>
bool Tmainrole::ReadLayout(const TEntryRef& entry, int Direction, TLayoutFrames<MaxFrames>& Out,
                           uint16_t* Palette) {
  Twb_MrgFile& a = *entry.Archive;
  const int64_t size = a.GetSize(entry.Index);
  uint8_t head[4];
  if (size < kHeaderSize || a.ReadAt(entry.Index, head, 4, 0) != 4) return Refuse(entry, "no header");
  const uint32_t n = LoadU32(head);
  if (n > kMaxRecords) return Refuse(entry, Format("%u frame records, more than %d", n, kMaxRecords));
  // The records are split evenly over eight directions. With 80 records a direction has 10 frames;
  // with fewer than 8 it has none, and the load then succeeds with an empty layout.
  const int frames = static_cast<int>(n / 8);
  if (frames > MaxFrames)
    return Refuse(entry, Format("%d frames a direction, more than %d", frames, MaxFrames));
  // The packed bytes follow all n records, including a remainder that belongs to no direction. For
  // 80 records they begin at 516 + 960 = 1476.
  const int64_t dataStart = kHeaderSize + kRecordSize * n;
  if (dataStart > size) return Refuse(entry, "frame records past the end of the entry");
  if (Palette) {
    uint8_t colours[512];
    if (a.ReadAt(entry.Index, colours, 512, 4) != 512) return Refuse(entry, "short palette");
    for (int c = 0; c < 256; ++c) Palette[c] = LoadU16(colours + 2 * c);
  }

  // The records of this direction and the one before it, whose end is where the
  // direction's packed bytes begin.
  const int first = Direction * frames;
  // Direction 3 of 10 frames has first = 30, from = 29 and count = 11. Direction 0 has no earlier
  // record, so its own records are read alone.
  const int from = first > 0 ? first - 1 : 0;
  const int count = first + frames - from;
  // The extra record is room for the one that precedes the direction.
  uint8_t records[(MaxFrames + 1) * kRecordSize];
  if (count > 0 && a.ReadAt(entry.Index, records, static_cast<int>(count * kRecordSize),
                            static_cast<int>(kHeaderSize + kRecordSize * from)) != count * kRecordSize)
    return Refuse(entry, "short frame records");
  const uint8_t* own = records + (first - from) * kRecordSize;
  // End offsets count from the start of the packed bytes, and a frame begins where the one before
  // it ends. Byte 8 of the first record read is therefore the start of this direction.
  const uint32_t begin = first > 0 ? LoadU32(records + 8) : 0;
  uint32_t at = begin;
  int64_t block = 0;
  for (int f = 0; f < frames; ++f) {
    const uint8_t* r = own + f * kRecordSize;
    TLayoutFrame& fr = Out.Frames[f];
    fr.OffsetX = static_cast<int16_t>(LoadU16(r));
    fr.OffsetY = static_cast<int16_t>(LoadU16(r + 2));
    fr.Width = LoadU16(r + 4);
    fr.Height = LoadU16(r + 6);
    fr.EndOffset = LoadU32(r + 8);
    if (fr.Width > kWorkSize || fr.Height > kWorkSize)
      return Refuse(entry, Format("frame of %u x %u pixels, more than %d a side", fr.Width, fr.Height, kWorkSize));
    // Ends may not go backwards, because the unsigned differences taken from them below would wrap
    // to huge lengths. Equal ends pass only for a frame without pixels, since the ratio test
    // refuses any area from 0 packed bytes.
    if (fr.EndOffset < at) return Refuse(entry, "packed frames out of order");
    // LZSS makes at most 144 bytes of 17, so a size beyond nine times the packed bytes
    // is refused before its pixels are allocated.
    if (int64_t{fr.Width} * fr.Height > kMaxUnpackRatio * (int64_t{fr.EndOffset} - at))
      return Refuse(entry, Format("frame %d of %u x %u pixels from %u packed bytes", first + f, fr.Width,
                                  fr.Height, fr.EndOffset - at));
    at = fr.EndOffset;
    Out.Starts[f] = static_cast<uint32_t>(block);
    block += int64_t{fr.Width} * fr.Height;
  }
  if (dataStart + at > size) return Refuse(entry, "packed frames past the end of the entry");

  // FPacked is a scratch buffer shared by all loads; its contents matter only until the frames
  // below are unpacked.
  FPacked.resize(at - begin);
  if (at > begin && a.ReadAt(entry.Index, FPacked.data(), static_cast<int>(at - begin),
                             static_cast<int>(dataStart + begin)) != static_cast<int>(at - begin))
    return Refuse(entry, "short packed frames");
  // One spare byte: a frame that unpacks to more than its size shows up as a longer
  // output instead of being cut silently.
  auto pixels = std::make_unique<uint8_t[]>(static_cast<size_t>(block + 1));
  uint32_t start = begin;
  for (int f = 0; f < frames; ++f) {
    const TLayoutFrame& fr = Out.Frames[f];
    const size_t want = size_t{fr.Width} * fr.Height;
    // The limit of want + 1 lets a frame spill one byte into the next frame's place, or into the
    // spare byte after the last. A spill gives got != want, so the whole layout is refused.
    const size_t got = LzssDecode(fr.EndOffset - start, FPacked.data() + (start - begin),
                                  pixels.get() + Out.Starts[f], want + 1);
    if (got != want)
      return Refuse(entry, Format("frame %d unpacks to %zu bytes, not %u x %u", first + f, got, fr.Width, fr.Height));
    start = fr.EndOffset;
  }
  Out.FrameCount = frames;
  Out.Pixels = std::move(pixels);
  Out.BlockSize = block;
  return true;
}

// Filled slots form an unbroken run from slot 0, so the search ends at the first empty one. The
// result is a slot number, or -1 when the entry is missing or refused; a failure is not
// remembered, and the next call resolves and reads again.
template <class Cache, class Key, class Resolve, class Fill>
int Tmainrole::Lookup(Cache& cache, const Key& key, int64_t budget, Resolve resolve, Fill fill) {
  constexpr int kSlots = Cache::kSlots;
  int used = 0;
  for (; used < kSlots && !cache.Slots[used].Key.Empty(); ++used)
    if (cache.Slots[used].Key == key) return used;
  // The first empty slot; with every slot filled, the one after the slot filled last.
  const int slot = used < kSlots ? used : (cache.Cursor + 1 >= used ? 0 : cache.Cursor + 1);
  cache.Cursor = slot;
  const TEntryRef entry = resolve();
  if (!entry.Archive || entry.Index < 0) return -1;
  using TSlot = typename decltype(cache.Slots)::value_type;
  TLayoutFrames<TSlot::kMaxFrames> frames;
  std::array<uint16_t, 256> palette{};
  if (!ReadLayout(entry, key.Direction, frames, palette.data())) return -1;
  // The old occupant goes only after the new layout has been read, so a failed load discards no
  // cached frames.
  FreeSlot(cache, slot);
  TSlot& s = cache.Slots[slot];
  // Only the layout part of the slot is assigned here; the palette is left to fill.
  static_cast<TLayoutFrames<TSlot::kMaxFrames>&>(s) = std::move(frames);
  s.Key = key;
  cache.Bytes += s.BlockSize;
  // This must come before Trim, which may move the entry to another slot.
  fill(slot, palette);
  if (cache.Bytes > budget) Trim(cache, budget);
  // Trim keeps Cursor on the new entry when it moves it, so `slot` may be out of date here.
  return cache.Cursor;
}

// An empty slot is skipped, so its size is not taken off Bytes twice. Memos that name the slot
// stay as they are and fail their key comparison later.
template <class Cache>
void Tmainrole::FreeSlot(Cache& cache, int Slot) {
  if (Slot < 0 || Slot >= Cache::kSlots) return;
  auto& s = cache.Slots[Slot];
  if (s.Key.Empty()) return;
  cache.Bytes -= s.BlockSize;
  s = {};
}

// Frees slots from the oldest on until the cache fits, and spares the cursor's slot. The budget is
// tested after each freed slot and not before the first; Lookup makes that first test itself.
// Survivors are closed up because Lookup stops at the first empty slot. Slot numbers can change
// here, so none may be kept across a load.
template <class Cache>
void Tmainrole::Trim(Cache& cache, int64_t budget) {
  auto& slots = cache.Slots;
  const int c = cache.Cursor;
  const int used = cache.Used();
  // Moves slots [from, to) down to `dest` onwards and empties what is left behind.
  const auto close = [&](int from, int to, int dest) {
    for (int i = from; i < to; ++i) slots[dest++] = std::move(slots[i]);
    for (int i = dest; i < to; ++i) slots[i] = {};
  };
  // The entries after the cursor are the oldest in the round-robin order.
  for (int i = c + 1; i < used; ++i) {
    FreeSlot(cache, i);
    if (cache.Bytes <= budget) {
      // With the cursor at 2 and six slots used, freeing 3 and 4 moves slot 5 to 3 and empties 4
      // and 5. The cursor's entry does not move.
      close(i + 1, used, c + 1);
      return;
    }
  }
  // Everything after the cursor is gone by now, so the cursor's slot is the last one filled.
  for (int k = 0; k < c; ++k) {
    FreeSlot(cache, k);
    if (cache.Bytes <= budget) {
      close(k + 1, c + 1, 0);
      // With the cursor at 5 and slots 0 and 1 freed, slots 2 to 5 become 0 to 3 and the cursor
      // becomes 3.
      cache.Cursor = c - k - 1;
      return;
    }
  }
  // The new entry alone is over the budget: it stays, alone, in slot 0.
  if (c != 0) {
    slots[0] = std::move(slots[c]);
    slots[c] = {};
  }
  cache.Cursor = 0;
}

void Tmainrole::FreeBodySlot(int Slot) { FreeSlot(FBodyCache, Slot); }
void Tmainrole::FreePartSlot(int Slot) { FreeSlot(FPartCache, Slot); }
void Tmainrole::FreeSpriteSlot(int Slot) { FreeSlot(FSpriteCache, Slot); }
void Tmainrole::TrimBodyCache() { Trim(FBodyCache, FBodyBudget); }
void Tmainrole::TrimPartCache() { Trim(FPartCache, FPartBudget); }
void Tmainrole::TrimSpriteCache() { Trim(FSpriteCache, FSpriteBudget); }

namespace {
// Different keys may share an index, so callers compare the full key on a hit and overwrite on a
// miss. Unsigned arithmetic lets the products wrap harmlessly. Figure 1, action 2, direction 3 and
// extra 0 give 33 * 8 + 3 = 267 before the modulo.
unsigned MemoIndex(unsigned Figure, unsigned Action, unsigned Direction, unsigned Extra, unsigned Size) {
  return ((Figure * 31 + Action) * 8 + Direction + Extra * 2654435761u) % Size;
}
}  // namespace

void Tmainrole::GetBodyLayout(int Figure, int Action, int Direction, bool Shadow, int& Slot) {
  Slot = -1;
  // The ranges are tested before the casts to 8 bits, which would otherwise turn figure 257 into
  // figure 1.
  if (Figure < 0 || Figure > 255 || Action < 0 || Action > 255 || Direction < 0 || Direction > 7) return;
  const TBodyKey key{static_cast<uint8_t>(Figure), static_cast<uint8_t>(Action), static_cast<uint8_t>(Direction),
                     static_cast<uint8_t>(Shadow ? 1 : 0)};
  TBodyMemo& memo = FBodyMemo[MemoIndex(key.Figure, key.Action, key.Direction, key.Shadow, kMemoSize)];
  // The slot's present key is compared as well as the memo's, because the slot may have been
  // refilled or moved since the memo was written.
  if (!key.Empty() && memo.Key == key && memo.Slot >= 0 && FBodyCache.Slots[memo.Slot].Key == key) {
    Slot = memo.Slot;
    return;
  }
  const TFigureInfo* info = FindFigure(Figure);
  if (!info) return;
  Slot = Lookup(
      FBodyCache, key, FBodyBudget,
      [&] {
        TEntryRef e;
        e.Archive = FigureArchive(*info, Action);
        e.Name = (Shadow ? info->ShadowStem : info->BodyStem) + std::to_string(Action);
        if (e.Archive) e.Index = e.Archive->IndexOf(e.Name);
        return e;
      },
      [&](int s, const std::array<uint16_t, 256>& palette) { FBodyCache.Slots[s].Palette = palette; });
  if (Slot >= 0) memo = {key, static_cast<int16_t>(Slot)};
}

// Slot is -1 when there is nothing to draw. Colour is not part of the cache key, so looks that
// differ only in colour share one slot, and the memo carries the colour beside it.
void Tmainrole::GetPartLayout(int Figure, int Action, int Direction, uint16_t ItemNumber, int& Slot, int& Colour) {
  Slot = -1;
  TPartMemo* memo = nullptr;
  if (Figure > 0 && Figure <= 255 && Action >= 0 && Action <= 255 && Direction >= 0 && Direction <= 7) {
    memo = &FPartMemo[MemoIndex(static_cast<unsigned>(Figure), static_cast<unsigned>(Action),
                                static_cast<unsigned>(Direction), ItemNumber, kMemoSize)];
    if (memo->Slot >= 0 && memo->Figure == Figure && memo->Action == Action && memo->Direction == Direction &&
        memo->Item == ItemNumber && FPartCache.Slots[memo->Slot].Key == memo->Key) {
      Slot = memo->Slot;
      Colour = memo->Colour;
      return;
    }
  }
  // The memo is looked up by the action the caller passed, so that one is kept before the exchange
  // below.
  const int asked = Action;
  std::string code;
  GetPartKey(ItemNumber, Figure, code, Colour);
  const TFigureInfo* info = FindFigure(Figure);
  if (!info || code.empty() || Action < 0 || Action > 255 || Direction < 0 || Direction > 7) return;
  // Figure 4 has the standing and attacking pictures of the MB family the other way
  // round.
  if (Figure == 4 && code.find("MB") != std::string::npos && (Action == 2 || Action == 3)) Action = 5 - Action;
  TPartKey key{static_cast<uint8_t>(Figure), static_cast<uint8_t>(Action), static_cast<uint8_t>(Direction), {}};
  std::copy(code.begin(), code.end(), key.Code.begin());
  Slot = Lookup(
      FPartCache, key, FPartBudget,
      [&] {
        TEntryRef e;
        e.Archive = FigureArchive(*info, Action);
        e.Name = (info->PartStem + code).substr(0, 11) + ".cp" + std::to_string(Action);
        if (e.Archive) e.Index = e.Archive->IndexOf(e.Name);
        return e;
      },
      [&](int s, const std::array<uint16_t, 256>&) {
        FindPartPalette(s, (info->PalettePrefix + code).substr(0, 6));
      });
  if (Slot >= 0 && memo)
    *memo = {static_cast<uint8_t>(Figure), static_cast<uint8_t>(asked), static_cast<uint8_t>(Direction), ItemNumber,
             static_cast<int8_t>(Colour), static_cast<int16_t>(Slot), key};
}

// There is no memo here: each call searches the cache. An action outside 1 to 6 gives -1 without
// touching an archive.
void Tmainrole::GetSpriteLayout(uint32_t Code, int Action, int Direction, int& Slot) {
  Slot = -1;
  if (Code == 0 || Action < 1 || Action > 6 || Direction < 0 || Direction > 7) return;
  const TSpriteKey key{Code, static_cast<uint8_t>(Action), static_cast<uint8_t>(Direction)};
  Slot = Lookup(
      FSpriteCache, key, FSpriteBudget, [&] { return FindSpriteEntry(Code, Action); },
      [&](int s, const std::array<uint16_t, 256>& palette) { FSpriteCache.Slots[s].Palette = palette; });
}
