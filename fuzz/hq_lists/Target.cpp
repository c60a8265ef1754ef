// The headquarters lists of server message 181 of any length and content: the attack
// schedule (sub-code 9), the booking window's offer (11) and the peak ranking (34).
// Every schedule time is empty or a "yyyy/mm/dd , hh:mm:ss" text; the booking reads
// at most eight pairs; the ranking keeps only values below 2^31 and stops at the first
// that is not.
//
// Input: the first byte picks the reader, the rest is its payload.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/AttackBooking.h"
#include "features/orgs/HeadquartersLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint8_t which = in.Byte();
  const std::string payload = in.Rest();
  switch (which % 3) {
    case 0:
      for (const std::string& t : ReadAttackSchedule(payload)) {
        FUZZ_CHECK(t.empty() || t.size() == 21);
        FUZZ_CHECK(t.empty() || (t[4] == '/' && t[7] == '/' && t.compare(10, 3, " , ") == 0));
      }
      break;
    case 1: {
      const TAttackBookings b = ReadAttackBookings(payload);
      const size_t pairs = payload.size() < 2 ? 0 : (payload.size() - 2) / 2;
      for (size_t i = pairs; i < b.Slot.size(); ++i) FUZZ_CHECK(b.Slot[i] == 0 && b.Headquarters[i] == 0);
      FUZZ_CHECK(!DayText(b.Day).empty());
      break;
    }
    default: {
      const TPeakRanking r = ReadPeakRanking(payload);
      size_t read = 0;
      for (const TPeakRanking::TEntry& e : r.Entries) {
        FUZZ_CHECK(e.OrgId < 0x80000000u && e.Score < 0x80000000u);
        read += e.OrgId != 0 || e.Score != 0 ? 1 : 0;
      }
      FUZZ_CHECK(read * 8 <= payload.size());
      break;
    }
  }
  return 0;
}
