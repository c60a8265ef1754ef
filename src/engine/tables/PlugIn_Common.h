#pragma once
// The places the play assistant can move the character to, from
// "dat\PlugIn_MoveMap.dat": a u32 record count, then packed 414-byte records. A group
// record becomes a top node of the assistant's tree, every other record a destination
// under the last group before it; a destination carries the three values of the move
// request.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct MoveMapRecord {
  uint8_t IsGroup;    // not 0: a group entry
  int32_t Index;      // the record's own position, set when the tree is built
  uint8_t Name[256];  // short string (GBK, or Big5 once loaded on a traditional system)
  int32_t Target1;    // sent as 16 bits
  int32_t Target2;
  int32_t Target3;
  uint8_t Unused[141];
};
#pragma pack(pop)
static_assert(sizeof(MoveMapRecord) == 414, "the records are 414 bytes in the file");

class TPlugIn_Common {
 public:
  // Reads the table. A missing file shows "PlugIn_MoveMap.dat Not Found" and leaves
  // the table empty (false). A file shorter than its count gives the records it holds
  // whole, with a log line. Names are converted for the system's display.
  bool Load(const std::string& path);

  std::vector<MoveMapRecord> Records;
};

// The four materials the assistant offers in another of its lists, in this order.
extern const std::array<const char*, 4> PlugInMaterialNames;

// Made and loaded by the play assistant when it is created.
extern TPlugIn_Common* wb_PlugInCommon;
