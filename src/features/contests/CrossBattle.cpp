/*
 * Turns the fixed-size wire records of battles and ranking rows into structs and finds the own
 * character's battle among those kept for the session. The readers check the record's size once,
 * up front, because the small byte helpers index the view without a check of their own. Numbers
 * are little-endian, and texts are a length byte followed by their bytes.
 */
#include "features/contests/CrossBattle.h"

#include <algorithm>

#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameSession.h"

namespace {

// Each byte passes through uint8_t before it is widened; a signed char of 0xFF would otherwise
// fill the upper bytes with ones. The bytes 10 27 00 00 (hex) give 10000.
uint32_t CrossU32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint8_t CrossU8(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }

// A length byte and the text in a field of Size bytes: a length past the field takes
// what the field holds.
std::string CrossText(std::string_view b, size_t at, size_t Size) {
  // One byte of the field is the length itself, so a 16-byte field yields at most 15 bytes of
  // text, even when its length byte says 200.
  const size_t n = std::min<size_t>(CrossU8(b, at), Size - 1);
  return std::string(b.substr(at + 1, n));
}

// The slots follow the limit byte at offset 40: 41 + 7 * 16 = 153, exactly the record's size, so a
// change to either constant or to the slot count must keep that sum.
constexpr size_t kSlotBase = 41, kSlotBytes = 7;

}  // namespace

bool ReadCrossBattleRecord(std::string_view b, TCrossBattleRecord& Out) {
  if (b.size() < TCrossBattleRecord::kBytes) return false;
  TCrossBattleRecord r;
  r.Spare = CrossU8(b, 0);
  r.Mode = CrossU8(b, 1);
  r.Id = CrossU32(b, 2);
  r.Creator = CrossText(b, 6, 16);
  r.GameName = CrossText(b, 22, 17);
  r.Count = CrossU8(b, 39);
  r.Limit = CrossU8(b, 40);
  for (size_t s = 0; s < r.Slots.size(); ++s) {
    const size_t at = kSlotBase + kSlotBytes * s;
    r.Slots[s] = {CrossU32(b, at), CrossU8(b, at + 4), CrossU8(b, at + 5), CrossU8(b, at + 6)};
  }
  Out = std::move(r);
  return true;
}

bool ReadCrossRankRecord(std::string_view b, TCrossRankRecord& Out) {
  if (b.size() < TCrossRankRecord::kBytes) return false;
  // Bytes 4, 5 and 51 to 58 of the record are not read.
  Out = {CrossU32(b, 0), CrossText(b, 6, 16), CrossU32(b, 22), CrossText(b, 26, 17), CrossU32(b, 43), CrossU32(b, 47)};
  return true;
}

std::vector<TCrossRankRecord> ReadCrossRankRecords(std::string_view Bytes, size_t Count, size_t Limit) {
  // 200 bytes with a count of 20 give 200 / 59 = 3 rows. Each row read below thus has its full 59
  // bytes, which is why the reader's result can be ignored.
  const size_t n = std::min({Count, Limit, Bytes.size() / TCrossRankRecord::kBytes});
  std::vector<TCrossRankRecord> rows(n);
  for (size_t k = 0; k < n; ++k) ReadCrossRankRecord(Bytes.substr(k * TCrossRankRecord::kBytes), rows[k]);
  return rows;
}

void TCrossBattleState::SetRanks(const std::vector<TCrossRankRecord>& Rows) {
  // Clearing first keeps the tail of a longer earlier list from showing behind a shorter new one.
  Ranks.fill({});
  std::copy_n(Rows.begin(), std::min(Rows.size(), Ranks.size()), Ranks.begin());
}

TCrossBattleState* CrossBattleState() { return SessionState<TCrossBattleState>(); }

std::string CreatorServer(std::string_view Creator) {
  const size_t paren = Creator.find('(');
  return std::string(paren == std::string_view::npos ? Creator.substr(0, 9) : Creator.substr(0, paren));
}

TCrossBattleRecord* OwnCrossBattle() {
  TCrossBattleState* s = CrossBattleState();
  const Twb_Man* own = OwnMan();
  // Battle gives null for a number outside 1..500, so a character with number 0 has no battle.
  return s && own ? s->Battle(own->FCrossBattleNo) : nullptr;
}

void RegisterCrossBattles(TGameModule& m) { m.State<TCrossBattleState>(); }
