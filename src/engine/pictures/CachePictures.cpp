/*
 * Keeps decoded pictures in numbered slots joined by a recency list. A miss in GetPicture claims a
 * free slot or the tail, decodes into it, adds its bytes and then evicts from the tail; a hit only
 * moves its slot to the head. FUsedBytes must stay the sum of the Size fields, so evicting or
 * reloading a slot subtracts its Size, and Clear zeroes the total.
 */
#include "engine/pictures/CachePictures.h"

#include "engine/MrgFile.h"
#include "engine/util/EngineLog.h"

Twb_CachePictures* wb_PictureCache = nullptr;

namespace {
bool ValidSlot(int n) { return n >= 1 && n <= Twb_CachePictures::kSlotCount; }
// Two bytes are counted for each pixel, so 100 x 80 costs 16000. Widening before the
// multiplication keeps large sizes from overflowing an int.
int64_t PixelBytes(const Twb_Mem8bit& p) {
  return static_cast<int64_t>(p.Width) * 2 * static_cast<int64_t>(p.Height);
}
}  // namespace

int Twb_CachePictures::Count() const {
  int n = 0;
  for (int i = 1; i <= kSlotCount; ++i)
    if (FSlots[i].Picture) ++n;
  return n;
}

int Twb_CachePictures::Find(const PictureRequest& Request) const {
  // A hint can be stale, since its slot may have been evicted or reused, so the key is compared
  // again. The picture test matters too: a freed slot has key 0, which would match a request for
  // key 0.
  if (ValidSlot(Request.Hint) && FSlots[Request.Hint].Picture &&
      FSlots[Request.Hint].Key == Request.Key)
    return Request.Hint;
  for (int s = FHead; s != 0; s = FSlots[s].Older)
    if (FSlots[s].Key == Request.Key) return s;
  return 0;
}

void Twb_CachePictures::Unlink(int Slot) {
  DecodedPictureSlot& a = FSlots[Slot];
  if (a.Newer != 0)
    FSlots[a.Newer].Older = a.Older;
  else
    FHead = a.Older;
  if (a.Older != 0)
    FSlots[a.Older].Newer = a.Newer;
  else
    FTail = a.Newer;
  a.Newer = a.Older = 0;
}

void Twb_CachePictures::LinkAtHead(int Slot) {
  DecodedPictureSlot& a = FSlots[Slot];
  a.Newer = 0;
  a.Older = FHead;
  if (FHead != 0)
    FSlots[FHead].Newer = Slot;
  else
    FTail = Slot;
  FHead = Slot;
}

void Twb_CachePictures::Decode(std::unique_ptr<Twb_Mem8bit>& Picture,
                               const PictureRequest& Request) {
  if (Request.Archive != nullptr) {
    Request.Archive->Seek(Request.Entry, 0);
    if (Picture->LoadFromMrg(*Request.Archive, Request.Entry)) return;
  } else {
    EngineLogError("decoded picture requested without an archive");
  }
  // The decoder leaves a picture unchanged when it refuses an entry; a reused slot
  // must not go on showing the picture of its previous key.
  Picture = std::make_unique<Twb_Mem8bit>();
}

Twb_Mem8bit* Twb_CachePictures::GetPicture(PictureRequest& Request) {
  if (const int a = Find(Request); a != 0) {
    if (a != FHead) {
      Unlink(a);
      LinkAtHead(a);
    }
    Request.Hint = a;
    return FSlots[a].Picture.get();
  }

  int slot = 0;
  for (int i = 1; i <= kSlotCount && slot == 0; ++i)
    if (!FSlots[i].Picture) slot = i;
  if (slot == 0) {
    // Every slot is taken: the least recently used one is reloaded in place.
    slot = FTail;
    Unlink(slot);
    FUsedBytes -= FSlots[slot].Size;
    FSlots[slot].Size = 0;
  } else {
    FSlots[slot].Picture = std::make_unique<Twb_Mem8bit>();
  }
  DecodedPictureSlot& s = FSlots[slot];
  LinkAtHead(slot);
  s.Key = Request.Key;
  Decode(s.Picture, Request);
  s.Size = PixelBytes(*s.Picture);
  FUsedBytes += s.Size;
  // The new slot is already at the head, so when the tail reaches it no other picture is left to
  // evict.
  EvictKeeping(slot);
  Request.Hint = slot;
  return s.Picture.get();
}

void Twb_CachePictures::SetBudget(int32_t Bytes) {
  FBudget = Bytes;
  EvictToBudget();
}

void Twb_CachePictures::EvictToBudget() { EvictKeeping(0); }

void Twb_CachePictures::EvictKeeping(int Keep) {
  while (FUsedBytes > FBudget) {
    if (FTail == 0) {
      EngineLogError("least used picture error !");
      return;
    }
    // The picture about to be returned stays, above the budget, until the next miss.
    if (FTail == Keep) return;
    // Unlink moves FTail, so the number is saved first for the two steps after it.
    const int t = FTail;
    Unlink(t);
    FUsedBytes -= FSlots[t].Size;
    FSlots[t] = DecodedPictureSlot{};
  }
}

void Twb_CachePictures::Clear() {
  for (auto& s : FSlots) s = DecodedPictureSlot{};
  FUsedBytes = 0;
  FHead = FTail = 0;
}

int LastCharPos(char Ch, std::string_view S) {
  // For '\\' in "pic\add.mrg" rfind gives index 3 and the result is 4.
  const std::string_view cut = S.substr(0, 255);
  const size_t p = cut.rfind(Ch);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
