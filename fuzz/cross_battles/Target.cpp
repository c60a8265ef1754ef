// The cross-server battle and ranking records of any length and content: a battle
// record read only from 153 bytes or more, a ranking row only from 59, each text within
// its field and equal to the bytes it was read from, and a run of ranking rows holding
// only the whole rows that fit the bytes, the count and the limit.
//
// Input: a count byte, then the records' bytes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/FuzzTarget.h"
#include "features/contests/CrossBattle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  TCrossBattleRecord battle;
  const bool read = ReadCrossBattleRecord(bytes, battle);
  FUZZ_CHECK(read == (bytes.size() >= TCrossBattleRecord::kBytes));
  if (read) {
    FUZZ_CHECK(battle.Creator.size() <= 15 && battle.GameName.size() <= 16);
    FUZZ_CHECK(bytes.substr(7, battle.Creator.size()) == battle.Creator);
    FUZZ_CHECK(bytes.substr(23, battle.GameName.size()) == battle.GameName);
    FUZZ_CHECK(battle.Slot(16)->Closed == static_cast<uint8_t>(bytes[152]));
  }

  const size_t limit = count % 7;
  const std::vector<TCrossRankRecord> rows = ReadCrossRankRecords(bytes, count, limit);
  const size_t whole = bytes.size() / TCrossRankRecord::kBytes;
  FUZZ_CHECK(rows.size() == std::min({count, limit, whole}));
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string_view row = bytes.substr(k * TCrossRankRecord::kBytes, TCrossRankRecord::kBytes);
    FUZZ_CHECK(rows[k].Server.size() <= 15 && rows[k].Name.size() <= 16);
    FUZZ_CHECK(row.substr(7, rows[k].Server.size()) == rows[k].Server);
    FUZZ_CHECK(row.substr(27, rows[k].Name.size()) == rows[k].Name);
  }
  return 0;
}
