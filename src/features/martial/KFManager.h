#pragma once
// The martial-arts manager: the client's one store of martial-art data, created once
// by the first display start. So far it holds the art name table and answers the
// names of the standard arts and their moves.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
// One record of the art name table, as the file holds it.
struct TKFNameRec {
  int32_t Id;         // standard art id (4 digits)
  uint8_t Name[31];   // length byte + 30 GBK bytes
};
#pragma pack(pop)
static_assert(sizeof(TKFNameRec) == 35);

class TSC_KFManager {
 public:
  // Loads the tables below the engine's data folder.
  TSC_KFManager();

  // Reads the art name table from File (client-style name). A missing file leaves
  // the table empty without a word; a file shorter than its count keeps the whole
  // records it holds and says so in the error log.
  void LoadArtNames(const std::string& File);

  // The name of a standard art (4 digits) or of one of its moves (6 digits: the art
  // is the code / 100); empty when the table has no such art. The special moves of
  // arts 5500 .. 5529 and the self-made arts (5 and 7 digits) have no names here yet.
  std::string GetArtName(int32_t Id, int32_t FighterSlot) const;

  // The self-made arts in use: an art id above 10000 and its four step bytes (a step
  // above 80 is a large one). The server's messages fill them.
  struct TSelfMadeArt {
    uint16_t Id = 0;
    std::array<uint8_t, 4> Steps{};
  };
  std::vector<TSelfMadeArt> SelfMadeArts;

  // The name table: NameCount records and one zero record after them.
  std::vector<TKFNameRec> Names{TKFNameRec{}};
  uint16_t NameCount = 0;
};

extern TSC_KFManager* wb_KFManager;
