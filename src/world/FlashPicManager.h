#pragma once
// The light-overlay definitions of "dat\SingleFlashPic.dat": a count, then records of
// 283 bytes. Made with the game stage's world, which reads the file at once. The
// picture strip of the record with key k is loaded on its first start into slot
// k - 1 and stays loaded with the manager.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/tables/ShortString.h"
#include "world/WorldState.h"

#pragma pack(push, 1)
struct TFlashPicRecord {
  int32_t Key;  // the overlay number the server uses, 1..N
  uint8_t Enabled;
  uint8_t FileName[51];   // archive, relative to the data folder
  uint8_t EntryName[51];  // picture entry in that archive
  uint8_t Kind;           // 1 picture strip; 2 and 3 have no picture
  uint8_t Unread108[6];
  uint16_t LoopFrame;
  uint16_t FrameDelay;  // ms
  uint8_t FrameSizeSource;
  int32_t FrameWidth;
  int32_t FrameHeight;
  uint8_t AnchorMode;
  int32_t AnchorX;
  int32_t AnchorY;
  uint8_t BattleMode;
  int32_t BattleX;
  int32_t BattleY;
  uint8_t TileMode;
  int32_t TileX;
  int32_t TileY;
  uint8_t DisplayName[129];

  std::string FileNameText() const { return ShortStr(FileName); }
  std::string EntryNameText() const { return ShortStr(EntryName); }
  std::string DisplayNameText() const { return ShortStr(DisplayName); }
};
#pragma pack(pop)
static_assert(sizeof(TFlashPicRecord) == 283);

// One loaded strip: frames side by side (kind 1) or stacked (kind 2).
struct TSingleFlashPicMem {
  TFlashPicRecord FRecord{};
  Twb_Mem8bit FPicture;
  int32_t FFrameW = 0, FFrameH = 0;
  int32_t FFrameCount = 0;
  uint8_t FStripKind = 0;
};

class TFlashPicManager {
 public:
  // Reads the records of the data folder's "dat\SingleFlashPic.dat". Nothing when the
  // file does not exist; a count the file's size cannot hold is refused with an
  // error-log line and leaves no records.
  void LoadFromFile();
  void LoadFromFile(const std::string& path);

  // The first record with the key; null when none.
  const TFlashPicRecord* FindRecord(int32_t Key) const;
  // The slot of the key's strip: already loaded, or loaded now for a picture record;
  // -1 for keys without a record, records without a picture, and strips that cannot
  // be loaded.
  int32_t GetOverlay(int32_t Key);
  // The slot whose loaded strip belongs to the key; -1 when none.
  int32_t FindLoaded(int32_t Key) const;
  // Loads the strip of a picture record into slot Key - 1. A key outside 1..N, a
  // missing entry, a picture without pixels or without frame height, a frame of no
  // width or height and a frame larger than the picture leave the slot empty (-1).
  int32_t LoadStrip(int32_t Key);
  // The strip in a slot; null for an empty slot or one outside the table.
  const TSingleFlashPicMem* Strip(int32_t Slot) const;

  std::vector<TFlashPicRecord> FRecords;  // file order
  std::vector<std::unique_ptr<TSingleFlashPicMem>> FSlots;
};
