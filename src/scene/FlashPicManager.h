#pragma once
// The light-overlay definitions of "dat\SingleFlashPic.dat": a count, then records of
// 283 bytes. Made with the game stage's world, which reads the file at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tables/ShortString.h"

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

class TFlashPicManager {
 public:
  // Reads the records of the data folder's "dat\SingleFlashPic.dat". Nothing when the
  // file does not exist; a count the file's size cannot hold is refused with an
  // error-log line and leaves no records.
  void LoadFromFile();
  void LoadFromFile(const std::string& path);

  std::vector<TFlashPicRecord> FRecords;  // file order
};

// Present from the world's creation to its release.
inline TFlashPicManager* wb_FlashPicManager = nullptr;
