// The number lottery's results replies of any length and content: the picks of a
// kind (151/38, the first byte the kind, the next two the count), the first-prize
// winners, the draws of the results window (151/36) and the prize pools (151/41).
// Only whole records are listed, a cut reply adds nothing to the winnings, names keep
// their 16 bytes and a pool record is read only whole.
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/minigames/LotteryListing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace number_lottery;
  if (size < 3 || size > 100000) return 0;
  const uint8_t kind = data[0];
  const uint16_t count = static_cast<uint16_t>(data[1] | data[2] << 8);
  const std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
  TLines plain, counted;
  TWinCounts totals{};
  ListPicks(kind, rest, count, nullptr, plain);
  ListPicks(kind, rest, count, &totals, counted);
  const size_t record = RecordBytes(kind);
  if (record == 0) {
    FUZZ_CHECK(plain.empty() && counted.empty());
  } else {
    const bool whole = size_t{count} * record <= rest.size();
    // A group pack of two full groups gives seventeen lines, the most of any record;
    // the header and the closing line besides.
    FUZZ_CHECK(plain.size() <= 2 + 17 * (rest.size() / record));
    FUZZ_CHECK(counted.size() == plain.size() + (whole ? 6 : 0));
    if (!whole) FUZZ_CHECK(totals == TWinCounts{});
  }
  const TPrizeWinners winners = ReadPrizeWinners(rest);
  for (const TPrizeWinner& w : winners) FUZZ_CHECK(w.Name.size() <= 16);
  TDraw draw{};
  for (size_t i = 0; i < draw.size() && i < rest.size(); ++i) draw[i] = static_cast<uint8_t>(rest[i]);
  TLines results;
  IssueResultLines(std::to_string(count), draw, ReadWinCounts(rest), winners, results);
  FUZZ_CHECK(results.size() >= 10 && results.size() <= 20);
  TPrizePools pools;
  const bool read = ReadPrizePools(rest, pools);
  FUZZ_CHECK(read == (rest.size() >= kPrizePoolBytes));
  if (read) {
    TLines summary;
    PrizeSummaryLines(pools, totals, (count & 1) != 0, summary);
    FUZZ_CHECK(!summary.empty());
  }
  return 0;
}
