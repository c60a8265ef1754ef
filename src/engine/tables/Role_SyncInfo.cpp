#include "engine/tables/Role_SyncInfo.h"

#include <algorithm>
#include <cstring>

#include "engine/util/EngineLog.h"
#include "engine/util/StrUtils.h"

std::vector<ExchangeEntry> ExchangeList;
std::vector<TTol_Bracket> MallCatalogue;
std::vector<TTol_Bulletin> MallBulletins;

int32_t ExchangeCount() { return static_cast<int32_t>(ExchangeList.size()); }

namespace {

// Little-endian fields from the front of a payload; a field beyond its end reads as 0
// (a text as what is there of it).
class TListReader {
 public:
  explicit TListReader(std::string_view data) : FData(data) {}

  uint8_t Byte() {
    if (FPos >= FData.size()) return 0;
    return static_cast<uint8_t>(FData[FPos++]);
  }
  uint16_t Word() {
    const uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | Byte() << 8);
  }
  std::string Text(size_t limit) {
    const size_t n = Word();
    const size_t take = std::min(n, Left());
    std::string s(FData.substr(FPos, take));
    FPos += take;
    // A long name is cut before a double-byte character it would split.
    return CutAtCharacter(s, limit);
  }
  size_t Left() const { return FPos < FData.size() ? FData.size() - FPos : 0; }

  // A count of records at least minBytes long each, cut to the whole records the rest
  // can still hold: a damaged count must not make thousands of empty records.
  size_t Count(size_t count, size_t minBytes, const char* what) {
    const size_t room = Left() / minBytes;
    if (count <= room) return count;
    EngineLogError(std::string("server list: ") + what + " announces " + std::to_string(count) + " but holds " +
                   std::to_string(room));
    return room;
  }

 private:
  std::string_view FData;
  size_t FPos = 0;
};

// A name (u16 length, at least 2 bytes) and a u16 count.
constexpr size_t kGroupBytes = 4;
// Two u16 fields.
constexpr size_t kEntryBytes = 4;

}  // namespace

void TRole_SyncInfo::ParseExchangeList(std::string_view payload) {
  if (payload.empty()) return;
  TListReader r(payload);
  const size_t n = r.Count(r.Word(), kEntryBytes, "exchange list");
  std::vector<ExchangeEntry> list(n);
  for (ExchangeEntry& e : list) {
    std::memset(&e, 0, sizeof e);
    e.ItemNo = r.Word();
    e.PointCost = r.Word();
  }
  ExchangeList = std::move(list);
  ExchangeReceived = 1;
}

void TRole_SyncInfo::ParseMallCatalogue(std::string_view payload) {
  if (payload.empty()) return;
  TListReader r(payload);
  std::vector<TTol_Bracket> catalogue(r.Count(r.Byte(), kGroupBytes, "mall categories"));
  for (TTol_Bracket& bracket : catalogue) {
    bracket.Name = r.Text(kNameLimit);
    bracket.Series.resize(r.Count(r.Word(), kGroupBytes, "mall series"));
    for (TTol_Series& series : bracket.Series) {
      series.Name = r.Text(kNameLimit);
      series.Entries.resize(r.Count(r.Word(), kEntryBytes, "mall entries"));
      for (MallEntry& e : series.Entries) {
        std::memset(&e, 0, sizeof e);
        e.ItemNo = r.Word();
        e.ShownValue = r.Word();
      }
    }
  }
  MallCatalogue = std::move(catalogue);
  CatalogueReceived = 1;
}

std::string TRole_SyncInfo::BuildExchangeRequest() { return std::string("\xC1\x06\x01", 3); }

std::string TRole_SyncInfo::BuildMallCatalogueRequest() { return std::string("\xC1\x06\x02", 3); }
