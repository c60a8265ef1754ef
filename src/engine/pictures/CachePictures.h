#pragma once
// The decoded-picture cache: up to 300 decoded 8-bit run-length pictures, found
// again by a 32-bit key, kept in order of last use, the least recently used freed
// when their pixels pass a byte budget. The martial-art effects ask it for every
// frame picture they draw, so the common case (the same picture as last frame)
// costs one key comparison through the request's hint and a move to the front.
//
// The recency list lives in the slots' own fields (numbers 1..300, 0 = none), so
// keeping it allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/pictures/Mem8bit.h"

class Twb_MrgFile;

// One per picture a caller draws. The cache reads Key, Archive and Entry and keeps
// Hint, the slot where the picture was last found (0 before the first request).
struct PictureRequest {
  uint32_t Key = 0;
  Twb_MrgFile* Archive = nullptr;
  int32_t Entry = 0;
  int32_t Hint = 0;
};

class Twb_CachePictures {
 public:
  static constexpr int kSlotCount = 300;

  Twb_CachePictures() = default;
  Twb_CachePictures(const Twb_CachePictures&) = delete;
  Twb_CachePictures& operator=(const Twb_CachePictures&) = delete;

  // The picture of the request, decoded on a miss; it becomes the most recently used
  // and Request.Hint names its slot. The picture stays owned by the cache until it is
  // evicted, its slot reused or the cache cleared; it is never evicted by the call
  // that returns it, even when it alone passes the budget. An entry that cannot be
  // decoded (logged by the decoder) is cached as an empty picture, so a damaged entry
  // drawn every frame is not decoded and reported every frame. Never null.
  Twb_Mem8bit* GetPicture(PictureRequest& Request);

  void SetBudget(int32_t Bytes);
  // Frees least recently used pictures until the used bytes fit the budget.
  void EvictToBudget();
  // Frees every picture; the budget stays.
  void Clear();

  int32_t Budget() const { return FBudget; }
  int64_t UsedBytes() const { return FUsedBytes; }
  int Head() const { return FHead; }
  int Tail() const { return FTail; }
  // Slot Number's key and picture (null for a free slot); Number 1..300.
  uint32_t SlotKey(int Number) const { return FSlots[Number].Key; }
  const Twb_Mem8bit* SlotPicture(int Number) const { return FSlots[Number].Picture.get(); }
  int Count() const;

 private:
  struct DecodedPictureSlot {
    int32_t Newer = 0;  // next more recently used; 0 at the head
    int32_t Older = 0;  // next less recently used; 0 at the tail
    std::unique_ptr<Twb_Mem8bit> Picture;
    int64_t Size = 0;  // Width x 2 x Height
    uint32_t Key = 0;
  };

  int Find(const PictureRequest& Request) const;
  void Unlink(int Slot);
  void LinkAtHead(int Slot);
  // Evicts from the tail until the budget holds, never evicting Keep.
  void EvictKeeping(int Keep);
  static void Decode(std::unique_ptr<Twb_Mem8bit>& Picture, const PictureRequest& Request);

  int32_t FBudget = 0;
  int64_t FUsedBytes = 0;
  std::array<DecodedPictureSlot, kSlotCount + 1> FSlots;  // slot 0 unused
  int FHead = 0;
  int FTail = 0;
};

// The single instance: created with the first display start, kept to the end.
extern Twb_CachePictures* wb_PictureCache;

// 1-based position of the last Ch in the first 255 characters of S; 0 when none.
int LastCharPos(char Ch, std::string_view S);
