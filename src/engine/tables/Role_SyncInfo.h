#pragma once
// The two lists the server sends on request, kept beside the effect table: the
// point-exchange list (items bought with leisure points, each with its cost) and the
// point mall's catalogue (categories, their series and the items offered in each).
// The own role's TRole_SyncInfo parses the server's messages into them, remembers
// that each has arrived and builds the two requests that ask for them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
// 27 bytes; the lists set two fields, the other bytes stay 0.
struct ExchangeEntry {
  uint8_t Reserved0[2];
  uint16_t ItemNo;
  uint8_t Reserved1[21];
  uint16_t PointCost;  // points one item costs
};
// 17 bytes; the catalogue sets two fields.
struct MallEntry {
  uint16_t ItemNo;      // 0: an empty entry
  uint16_t ShownValue;  // the price in game points of one unit, shown under the item
  uint8_t SingleUnit;   // 1: the basket may hold the item once; the catalogue never sets it
  uint8_t Reserved[12];
};
#pragma pack(pop)
static_assert(sizeof(ExchangeEntry) == 27 && sizeof(MallEntry) == 17, "record sizes of the lists");

struct TTol_Series {
  std::string Name;  // at most 30 bytes
  std::vector<MallEntry> Entries;
};

struct TTol_Bracket {
  std::string Name;  // at most 30 bytes
  std::vector<TTol_Series> Series;
};

// One bulletin of the point mall's first page, read by the mall from its text file: a
// title of at most 60 bytes and its text lines of at most 39 bytes each.
struct TTol_Bulletin {
  std::string Title;
  std::vector<std::string> Lines;
};

extern std::vector<ExchangeEntry> ExchangeList;
extern std::vector<TTol_Bracket> MallCatalogue;
extern std::vector<TTol_Bulletin> MallBulletins;

int32_t ExchangeCount();

class TRole_SyncInfo {
 public:
  static constexpr size_t kNameLimit = 30;

  // Clears both flags.
  void Reset() {
    ExchangeReceived = 0;
    CatalogueReceived = 0;
  }

  // u16 count, then {u16 item, u16 cost} per entry. An empty payload changes nothing;
  // otherwise the list is replaced and ExchangeReceived set.
  void ParseExchangeList(std::string_view payload);
  // u8 categories; each a name (u16 length, bytes; cut to 30 bytes, never inside a
  // double-byte character) and u16 series; each
  // series a name and u16 entries; each entry {u16 item, u16 shown value}. An empty
  // payload changes nothing; otherwise the catalogue is replaced with everything it
  // holds and CatalogueReceived set.
  void ParseMallCatalogue(std::string_view payload);
  // C1 06 01 and C1 06 02; built only, the caller sends them.
  static std::string BuildExchangeRequest();
  static std::string BuildMallCatalogueRequest();

  uint8_t ExchangeReceived = 0;
  uint8_t CatalogueReceived = 0;
};
