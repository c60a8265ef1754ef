#pragma once
// The record of the server's champion: the character that leads the champion
// organisation and the statue that stands for it on the map. Created at start-up,
// filled by the server's champion message. The character plates show "群雄之首"
// before the champion's name; the NPC table places the statue.
#include <cstdint>
#include <string>

class Twb_RankUnion {
 public:
  static constexpr size_t kNameLimit = 16;
  // The statue pictures of kinds 1 and 2.
  static constexpr uint32_t kStatuePicture1 = 41387;
  static constexpr uint32_t kStatuePicture2 = 41390;

  // Reads the message from its first byte: i32 organisation (0 or less: no champion
  // and the record is cleared), then i32 character id, u8 statue kind and the name
  // (u16 length, bytes; its first 16 kept). Fields beyond the payload read as 0. The
  // organisation's name is looked up in the organisation table; the statue on the map
  // follows the kind.
  void Parse(const std::string& payload);

  int32_t FOrgId = 0;
  uint32_t FReserved = 0;
  int32_t FChampionId = 0;
  uint32_t FStatueKind = 0;  // 1 or 2: a statue; any other value: none
  std::string FChampionName;
  std::string FOrgName;
  uint32_t FStatuePicture = 0;  // the statue placed now, 0 when none
  // Where the map's union statue stands and the figure it took when the map's NPCs
  // were loaded (0: none).
  int32_t FStatueX = 0, FStatueY = 0;
  uint16_t FStatueFigure = 0;
};

// Made by the main form at start-up, there to the end of the program.
inline Twb_RankUnion* wb_RankUnion = nullptr;
