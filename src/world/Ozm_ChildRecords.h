#pragma once
// The wire records that describe a child: the map record (a child standing on a map)
// and the travel record (a child walking its travel line), both little-endian, and
// their readers. A reader takes a whole record or nothing: a list that ends inside a
// record ends there.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TPayloadReader;

// A child's id is its parent character's id plus this; every lookup between a child
// and its parent uses the rule, both ways.
inline constexpr int32_t kChildIdOffset = 30'000'000;
inline int32_t ChildIdOf(int32_t ParentId) {
  return static_cast<int32_t>(static_cast<uint32_t>(ParentId) + static_cast<uint32_t>(kChildIdOffset));
}
inline int32_t ParentIdOf(int32_t ChildId) {
  return static_cast<int32_t>(static_cast<uint32_t>(ChildId) - static_cast<uint32_t>(kChildIdOffset));
}

// Children travelling (5, 6) walk their own lines and neither follow nor are placed.
inline bool IsTravelState(uint8_t State) { return State == 5 || State == 6; }

// What the two records share, in wire order: id, figure, face, three visible items,
// name (a length byte and 16 bytes), state.
struct TChildCommon {
  int32_t Id = 0;
  uint8_t Figure = 0;
  uint8_t Face = 0;  // 128 and above a girl
  std::array<uint16_t, 3> Equip{};  // item numbers run to 65535
  std::string Name;  // at most 16 bytes
  uint8_t State = 0;
};

struct TChildMapRecord : TChildCommon {
  static constexpr size_t kSize = 39;
  int16_t CropItem = 0;
  uint8_t Plot = 0;
  int16_t X = 0, Y = 0;
  uint16_t DisguiseNpc = 0;  // 0 none
};

struct TChildTravelRecord : TChildCommon {
  static constexpr size_t kSize = 35;
  uint16_t Line = 0;
  uint8_t WalkedSeconds = 0;
  uint16_t DisguiseSprite = 0;  // 0 none
};

// Read one whole record; the reader's error when fewer bytes are left.
TChildMapRecord ReadChildMapRecord(TPayloadReader& R);
TChildTravelRecord ReadChildTravelRecord(TPayloadReader& R);
